// A case record held in a map, with the values of a plain pattern-1 case; tests change what they need.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

#include "prg/calc/case_data.h"

namespace quorvel::test {

class MapCaseRecord : public CaseFieldSource {
public:
    MapCaseRecord()
    {
        values_ = {
            {"No", 1},      {"適用", "C1"}, {"ptn", 1},     {"Dx", 400},         {"Dy", 200},   {"t1", 8},
            {"t2", 13},     {"r", 16},      {"材種No", 0},  {"材種名", "SN400"}, {"Bx", 600},   {"By", 400},
            {"t", 36},      {"dcx", 150},   {"dcy", 120},   {"dtx", 150},        {"dty", 100},  {"φ", 20},
            {"ntx", 2},     {"nty", 3},     {"lb", 400},    {"Abe", 205},        {"NL", 100},   {"NEx", 50},
            {"NEy", 40},    {"Mpx", 30},    {"Mpy", 20},    {"Qdx", 10},         {"Qdy", 5},    {"Rib", 2},
            {"Ribt", 9},    {"Ribb", 100},  {"Ribh", 200},  {"RibS", 6},         {"ABFt", 235}, {"ABLFt", 157},
            {"ABSFt", 235}, {"BPFt", 235},  {"BPLFt", 156}, {"BPSFt", 235},      {"BPLFs", 90}, {"BPSFs", 135},
            {"cFc", 21},    {"LcFc", 7},    {"ScFc", 14},   {"方針", 1},         {"FDx", 0},    {"FDy", 0},
            {"APLL", ""},   {"APLB", ""},   {"順", 1},
        };
    }

    MapCaseRecord& Set(const QString& name, const QVariant& value)
    {
        values_[name] = value;
        return *this;
    }

    QVariant Field(const QString& name) const override { return values_.value(name); }

private:
    QMap<QString, QVariant> values_;
};

// Bolt names as the anchor-bolt master spells them.
inline ProgramState StateWithBoltTable()
{
    ProgramState state;
    const char* names[] = {"M12", "M16", "M20", "M22", "M24", "M27", "M30", "M33", "M36", "M39", "M42", "X24"};
    for (int i = 0; i < 12; ++i)
        state.AnchorBoltTable[static_cast<std::size_t>(i)].Name = QString::fromLatin1(names[i]);
    return state;
}

}  // namespace quorvel::test
