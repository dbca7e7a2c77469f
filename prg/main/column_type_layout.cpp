#include "prg/main/column_type_layout.h"

namespace quorvel {

using namespace Qt::Literals::StringLiterals;

namespace {

CaptionedBox On(const QString& caption) { return {caption, true, BoxUse::Zero}; }
CaptionedBox Off() { return {QString(), false, BoxUse::Off}; }

}  // namespace

ColumnTypeLayout LayoutForColumnType(int ptn)
{
    const bool h = IsHSection(ptn);
    const bool round = IsRoundColumn(ptn);
    const bool diagonal = IsDiagonalBox(ptn);

    ColumnTypeLayout l;
    l.Dx = On(h ? u"H"_s : round ? u"φ"_s : diagonal ? u"Dx(=Dy)"_s : u"Dx"_s);
    // The diagonal box is square: Dy follows Dx and has no box of its own.
    l.Dy = diagonal ? CaptionedBox{QString(), true, BoxUse::Off} : On(h ? u"B"_s : round ? u"t"_s : u"Dy"_s);
    l.Tw = round ? Off() : On(h ? u"t1"_s : u"t"_s);
    l.Tf = h ? On(u"t2"_s) : Off();
    l.R = round ? Off() : On(u"r"_s);

    l.BxCaption = round ? u"RR"_s : u"Bx"_s;
    l.ByCaption = round ? u"a"_s : u"By"_s;

    if (round) {
        l.Dtx = {QString(), true, BoxUse::Off};
        l.Dty = {QString(), true, BoxUse::Off};
    } else if (diagonal) {
        l.Dtx = On(u"dtx"_s);
        l.Dty = On(u"dty"_s);
    } else {
        l.Dtx = On(u"dtx(=dty)"_s);
        l.Dty = {QString(), true, BoxUse::Off};
    }

    l.BoltCountTyped = round;
    l.BoltCountNote = round ? u"アンカーボルトの本数は8本以上"_s : QString();
    l.BoltCount = HasBoltsOnFaces(ptn) ? u"1"_s : HasEightBolts(ptn) ? u"3"_s : round ? u"0"_s : u"2"_s;

    l.RibsApply = !HasNoRibs(ptn);
    l.RibDefault = l.RibsApply ? 1 : 0;
    l.PolicyApplies = !round;
    l.YLoadsShown = diagonal;
    l.UnitLabelLeft = diagonal ? kUnitLeftWithY : kUnitLeftWithoutY;
    return l;
}

}  // namespace quorvel
