#include "prg/calc/bolt_concrete_chapters.h"

#include "prg/calc/anchor_bolt_chapter.h"
#include "prg/calc/circular_bolt_chapter.h"
#include "prg/calc/circular_concrete_chapter.h"
#include "prg/calc/concrete_chapter.h"
#include "prg/state/column_base_pattern.h"

namespace quorvel {

void RunRectangularBoltAndConcreteChecks(PassCheckContext& pass, std::int16_t loadSet, bool withAnchorageHeading)
{
    const AnchorBoltInputs boltIn = AnchorBoltInputsFor(pass.ws, pass.DirSuffix, loadSet, pass.state.Loads(loadSet));
    const AnchorBoltResult bolt = CheckAnchorBoltTension(boltIn);
    StoreAnchorBoltResult(bolt, pass.state);
    PrintAnchorBoltTension(pass.w, bolt);
    if (withAnchorageHeading)
        PrintAnchorageHeading(pass.w, pass.headings);

    const ConcreteResult concrete = CheckConcreteBearingAndShear(
        ConcreteInputsFor(boltIn, pass.state, pass.ws.ScFc, ShearCheckShown(pass.options)));
    StoreConcreteResult(concrete, pass.state);
    PrintConcreteBearingAndShear(pass.w, pass.headings, concrete);
}

void PrintAnchorBoltAndConcreteChapters(PassCheckContext& pass)
{
    const std::int16_t pattern = pass.ws.ColumnType;
    if (!IsKnownPattern(pattern))
        return;
    PrintAnchorBoltBlockHeading(pass.w, pass.headings, pattern);
    if (!IsRoundColumn(pattern)) {
        RunRectangularBoltAndConcreteChecks(pass, DesignLoadSet, IsSetSquare(pattern));
        return;
    }
    const CircularBoltResult bolt =
        CheckCircularBoltTension(CircularBoltInputsFor(pass.ws, pass.state.Loads(DesignLoadSet)));
    StoreCircularBoltResult(bolt, pass.state);
    PrintCircularBoltTension(pass.w, pass.headings, bolt);
    const CircularConcreteResult concrete =
        CheckCircularConcreteAndShear(CircularConcreteInputsFor(bolt, pass.state, pass.ws.ScFc));
    StoreCircularConcreteResult(concrete, pass.state);
    PrintCircularConcreteAndShear(pass.w, pass.headings, concrete);
}

}  // namespace quorvel
