#include "prg/main/case_validation.h"

#include "platform/text/number_text.h"
#include "platform/text/val.h"
#include "prg/main/column_type_layout.h"
#include "prg/main/input_messages.h"

#include <cmath>

namespace quorvel {

using namespace Qt::Literals::StringLiterals;
namespace text = platform::text;

namespace {

using Failure = std::optional<ValidationFailure>;

ValidationFailure NotEntered(const QString& box, int ptn, int field = 0)
{
    return {input_messages::NotEntered(ValidationCaption(box, ptn)), box, field};
}

ValidationFailure Invalid(const QString& box, int ptn)
{
    return {input_messages::Invalid(ValidationCaption(box, ptn)), box, 0};
}

// Empty or zero is "not entered", below zero "invalid".
Failure Positive(const PanelTexts& boxes, const QString& box, int ptn)
{
    const QString t = boxes.Text(box);
    const double v = text::Val(t);
    if (t.isEmpty() || v == 0.0)
        return NotEntered(box, ptn);
    if (v < 0.0)
        return Invalid(box, ptn);
    return std::nullopt;
}

// Empty or zero (or, with orLess, below zero) is "not entered"; field is the focus target on pages 1 and 2.
Failure Entered(const PanelTexts& boxes, const QString& box, int field, bool orLess = false)
{
    const QString t = boxes.Text(box);
    const double v = text::Val(t);
    if (t.isEmpty() || v == 0.0 || (orLess && v < 0.0))
        return NotEntered(box, 0, field);
    return std::nullopt;
}

QString HalfText(const QString& sizeText) { return text::CStr(text::Val(sizeText) / 2.0); }

Failure CheckBoltCount(PanelTexts& boxes, int ptn)
{
    const QString box = u"Textntx"_s;
    // A bolt circle needs three bolts to stand; every other layout at least one per side.
    const int fewest = IsRoundColumn(ptn) ? 3 : 1;
    const QString t = boxes.Text(box);
    const double v = text::Val(t);
    if (t.isEmpty() || v == 0.0)
        return NotEntered(box, ptn);
    if (v < fewest)
        return ValidationFailure{input_messages::TooFewBolts(ValidationCaption(box, ptn), fewest), box, 0};
    return std::nullopt;
}

}  // namespace

QString ValidationCaption(const QString& box, int ptn)
{
    const bool h = IsHSection(ptn);
    const bool round = IsRoundColumn(ptn);
    if (box == u"TextNo")
        return u"[データNo]"_s;
    if (box == u"Text適用")
        return u"[適用]"_s;
    if (box == u"TextDx")
        return h ? u"柱サイズ[H(=Dx)]"_s : round ? u"柱直径[φ]"_s : u"柱サイズ[Dx]"_s;
    if (box == u"TextDy")
        return h ? u"柱サイズ[B(=Dy)]"_s : round ? u"厚[t]"_s : u"柱サイズ[Dy]"_s;
    if (box == u"TextTw")
        return h ? u"ウエブ厚[tw]"_s : u"厚[t]"_s;
    if (box == u"TextTf")
        return u"フランジ厚[tf]"_s;
    if (box == u"Textr")
        return u"[r]"_s;
    if (box == u"TextBx")
        return round ? u"ベースプレート直径[BPLφ]"_s : u"ベースプレートサイズ[Bx]"_s;
    if (box == u"TextBy")
        return round ? u"柱面からアンカーボルトの中心までの距離[BPLa]"_s : u"ベースプレートサイズ[By]"_s;
    if (box == u"Textt")
        return round ? u"ベースプレート厚[BPLt]"_s : u"ベースプレート厚[t]"_s;
    if (box == u"Textdtx")
        return IsDiagonalBox(ptn) ? u"アンカーボルト位置[dtx]"_s : u"アンカーボルト位置[dt]"_s;
    if (box == u"Textdty")
        return u"アンカーボルト位置[dty]"_s;
    if (box == u"Textφ")
        return u"アンカーボルト径[φ]"_s;
    if (box == u"TextABLb")
        return u"アンカーボルト長さ[lb]"_s;
    if (box == u"Textntx")
        return u"アンカーボルト本数[n]"_s;
    if (box == u"TextABYe0" || box == u"TextABYe")
        return u"アンカーボルトのヤング係数[E]"_s;
    if (box == u"TextNL")
        return u"長期軸力[NL]"_s;
    if (box == u"TextMpx")
        return u"短期モーメント[Mp]"_s;
    if (box == u"TextQdx")
        return u"短期せん断力[Qd]"_s;
    if (box == u"TextRibt")
        return u"リブプレート厚[t]"_s;
    if (box == u"TextRibb")
        return u"リブプレート幅[b]"_s;
    if (box == u"TextRibh")
        return u"リブプレート高さ[h]"_s;
    if (box == u"TextRibS")
        return u"すみ肉サイズ[S]"_s;
    if (box == u"TextABF")
        return u"アンカーボルトの[Ft]"_s;
    if (box == u"TextBPF")
        return u"ベースプレートの[Ft]"_s;
    if (box == u"TextcF")
        return u"基礎のコンクリート[cF]"_s;
    return box;
}

std::optional<ValidationFailure> CheckCaseNumber(const PanelTexts& boxes, int largest)
{
    const QString box = u"TextNo"_s;
    const QString t = boxes.Text(box);
    if (t.isEmpty())
        return NotEntered(box, 0);
    const double v = text::Val(t);
    if (v < 1.0)
        return Invalid(box, 0);
    // Past the next free row the grid would hold empty cases before this one.
    if (std::floor(v) > largest)
        return ValidationFailure{input_messages::CaseNumberTooLarge(ValidationCaption(box, 0), largest), box, 0};
    return std::nullopt;
}

std::optional<ValidationFailure> ValidatePage0(PanelTexts& boxes, int ptn, int caseCount)
{
    const bool h = IsHSection(ptn);
    const bool round = IsRoundColumn(ptn);
    const bool diagonal = IsDiagonalBox(ptn);
    auto zero = [&boxes](const QString& box) { boxes.SetText(box, u"0"_s); };

    if (auto f = CheckCaseNumber(boxes, caseCount + 1))
        return f;
    boxes.SetText(u"TextNo2"_s, boxes.Text(u"TextNo"_s));

    // A remark of blanks alone would be stored empty, and a row with an empty remark counts as no case
    // for the row commands.
    if (boxes.Text(u"Text適用"_s).trimmed().isEmpty())
        return NotEntered(u"Text適用"_s, ptn);
    boxes.SetText(u"Text適用2"_s, boxes.Text(u"Text適用"_s));

    if (auto f = Positive(boxes, u"TextDx"_s, ptn))
        return f;
    if (diagonal)
        boxes.SetText(u"TextDy"_s, boxes.Text(u"TextDx"_s));
    // On the round column Dy is the wall thickness, which the diameter cannot stand in for.
    if (!round && boxes.Text(u"TextDy"_s).isEmpty())
        boxes.SetText(u"TextDy"_s, boxes.Text(u"TextDx"_s));
    if (auto f = Positive(boxes, u"TextDy"_s, ptn))
        return f;
    boxes.SetText(u"Textdcx"_s, HalfText(boxes.Text(u"TextDx"_s)));
    boxes.SetText(u"Textdcy"_s, HalfText(boxes.Text(u"TextDy"_s)));

    if (round) {
        zero(u"TextTw"_s);
    } else if (auto f = Positive(boxes, u"TextTw"_s, ptn)) {
        return f;
    }
    if (h) {
        if (auto f = Positive(boxes, u"TextTf"_s, ptn))
            return f;
    } else {
        zero(u"TextTf"_s);
    }
    if (round) {
        zero(u"Textr"_s);
    } else {
        if (boxes.Text(u"Textr"_s).isEmpty())
            zero(u"Textr"_s);
        if (text::Val(boxes.Text(u"Textr"_s)) < 0.0)
            return Invalid(u"Textr"_s, ptn);
    }

    if (auto f = Positive(boxes, u"TextBx"_s, ptn))
        return f;
    // On the round column By is the bolt distance from the pipe, which the plate diameter cannot stand in for.
    if (!round && boxes.Text(u"TextBy"_s).isEmpty())
        boxes.SetText(u"TextBy"_s, boxes.Text(u"TextBx"_s));
    if (auto f = Positive(boxes, u"TextBy"_s, ptn))
        return f;
    if (auto f = Positive(boxes, u"Textt"_s, ptn))
        return f;

    if (round) {
        zero(u"Textdtx"_s);
    } else if (auto f = Positive(boxes, u"Textdtx"_s, ptn)) {
        return f;
    }
    if (diagonal) {
        if (auto f = Positive(boxes, u"Textdty"_s, ptn))
            return f;
    } else {
        zero(u"Textdty"_s);
    }
    if (auto f = Positive(boxes, u"Textφ"_s, ptn))
        return f;
    if (auto f = Positive(boxes, u"TextABLb"_s, ptn))
        return f;
    if (auto f = CheckBoltCount(boxes, ptn))
        return f;
    boxes.SetText(u"Textnty"_s, boxes.Text(u"Textntx"_s));
    if (auto f = Positive(boxes, u"TextABYe0"_s, ptn))
        return f;
    return std::nullopt;
}

std::optional<ValidationFailure> ValidatePages12(PanelTexts& boxes, int ptn, bool ribsChosen)
{
    if (auto f = Entered(boxes, u"TextNL"_s, 1))
        return f;
    if (boxes.Text(u"TextNEx"_s).isEmpty())
        boxes.SetText(u"TextNEx"_s, u"0"_s);
    if (auto f = Entered(boxes, u"TextMpx"_s, 4))
        return f;
    if (auto f = Entered(boxes, u"TextQdx"_s, 6))
        return f;

    if (!IsRoundColumn(ptn)) {
        const QString ribs[] = {u"TextRibt"_s, u"TextRibb"_s, u"TextRibh"_s, u"TextRibS"_s};
        for (int i = 0; i < 4; ++i) {
            if (!ribsChosen)
                boxes.SetText(ribs[i], QString());
            else if (auto f = Entered(boxes, ribs[i], i + 1, true))
                return f;
        }
    }

    if (auto f = Entered(boxes, u"TextABF"_s, 1))
        return f;
    if (auto f = Entered(boxes, u"TextABYe"_s, 2))
        return f;
    boxes.SetText(u"TextABYe"_s, text::CStr(text::Val(boxes.Text(u"TextABYe"_s))));
    if (auto f = Entered(boxes, u"TextBPF"_s, 3))
        return f;
    if (auto f = Entered(boxes, u"TextcF"_s, 4))
        return f;
    return std::nullopt;
}

int CommitRowOf(const QString& noText) { return static_cast<int>(std::floor(text::Val(noText))); }

}  // namespace quorvel
