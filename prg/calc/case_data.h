// The case working set: the values of one design case that the checks compute with, filled from one
// record of the case table (case step) and resolved for the load direction of the pass (direction step).
#pragma once

#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <optional>

#include "prg/state/program_state.h"

namespace quorvel {

// A value that exists per load direction: x (index 0) first, then y (index 1).
using DirectionPair = std::array<float, 2>;

// One case record, read by field name (the report run's recordset; a map in tests).
// A null value reads as 0 or as an empty text.
class CaseFieldSource {
public:
    virtual ~CaseFieldSource() = default;
    virtual QVariant Field(const QString& name) const = 0;
};

// Long-lived: a value that a case does not assign keeps what the previous case left in it. Lengths in
// mm, forces in kN, moments in kN·m, stresses in N/mm², E in kN/mm². Single = float, Integer = int16.
struct CaseWorkingSet {
    // Kept from one report run to the next (0 at program start).
    // dc is the column's half depth (the input panel writes D/2): dt + dc reaches from the tension bolts
    // to the compression edge of the column, and dt − dc is the bolts' stand-off from the column face.
    DirectionPair dc{};
    DirectionPair dt{};      // column centre to the tension-side bolts
    DirectionPair D{};       // column depth (patterns 1-9, 11)
    DirectionPair DPrime{};  // D': column diagonal, pattern 11
    DirectionPair B{};       // base-plate size (patterns 1-9, 11)
    float BoltDia = 0;
    std::int16_t BoltIndex = 0;  // row 1..12 of AnchorBoltTable; 0 before any diameter matched
    std::int16_t BoltCount = 0;  // total number of anchor bolts
    std::int16_t ColumnType = 0;

    // Everything below starts at 0 with each report run (StartRun).
    QString 適用;
    DirectionPair dcPrime{};  // dc': pattern 11, dc × √2 per direction
    float lb = 0;             // anchor-bolt length
    float Ab = 0;             // bolt shank area, whole mm²
    float t1 = 0, t2 = 0, r = 0;
    float t = 0;         // base-plate thickness
    DirectionPair nt{};  // tension-side bolt count (patterns 1-9, 11)
    std::int16_t Rib = 0;
    float Ribt = 0, Ribb = 0, Ribh = 0, RibS = 0;
    QString 材種名;
    // Design strength of the column steel; none for a grade name outside the table (a project written
    // elsewhere): an earlier case's strength would be a plainly wrong result.
    std::optional<float> F;
    float NL = 0;
    DirectionPair NE{}, Mp{}, Qd{};
    float E = 0;  // Young's modulus of the anchor bolt (field Abe)
    float ABFt = 0, ABLFt = 0, ABSFt = 0;
    float BPFt = 0, BPLFt = 0, BPSFt = 0, BPSFs = 0;
    float cFc = 0, LcFc = 0, ScFc = 0;
    std::int16_t 方針 = 0;  // design policy 1..3 as stored, 0 read as 1; 0 for the round column, which has none
    std::int16_t LastDirIndex = 0;

    // Pattern 10 (round column).
    float PipeD = 0;  // D (round): pipe outer diameter
    float tc = 0;     // pipe wall thickness
    float TwoR = 0;   // 2R: base-plate diameter
    float a = 0;      // pipe outer face to the bolt centres
    float BoltCircleRadius = 0;
    float BoltPitchAngle = 0;  // radians

    // Set by the direction step (pattern 10: TensionBoltCount by the case step).
    float PlateLength = 0, PlateWidth = 0;
    float CurrentDt = 0, CurrentDc = 0;  // dt and dc of the pass direction
    float dtl = 0;                       // tension-side bolt centres to the plate edge
    std::int16_t TensionBoltCount = 0;
    std::int16_t EffectiveTensionBolts = 0;
    float CurrentDcPrime = 0;  // pattern 11: dc' of the pass direction
    float dtPrime = 0;         // pattern 11: tension-side lever arm along the diagonal
    // Pattern 11: the compression-side panel's reach in front of a face, and du', the tension bolt to
    // the end of the area-equivalent strip (negative where the bolt stands beyond it).
    float CornerLength = 0, CornerArm = 0;
    float DiagonalPlateLength = 0, DiagonalPlateWidth = 0;

    // Whether the current case's bolt diameter was found; when not, BoltIndex holds what an earlier
    // case left (nothing in the report reads the row).
    bool BoltRowMatched = false;

    // Resets the per-run values, keeping the ones that survive from run to run.
    void StartRun();
};

// Case step: reads one record into the working set and sets ColumnType and AcceptedColumnType of the
// program state (after a run both hold the last case's pattern). Throws std::out_of_range when an
// Integer field does not fit 16 bits; the report reads only cases that meet the rules of case_rules.h,
// which such a case does not.
void CaseStep(CaseWorkingSet& ws, const CaseFieldSource& record, ProgramState& state);

// Direction step: resolves the per-direction values for direction `dir` (0 = x, 1 = y).
void DirectionStep(CaseWorkingSet& ws, std::int16_t dir);

// The row (1..12) whose name ends in the diameter's text, or 0 when none does.
std::int16_t AnchorBoltRowFor(const std::array<AnchorBoltRecord, 12>& table, float boltDia);

}  // namespace quorvel
