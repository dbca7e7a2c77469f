// The anchor-bolt master "ABRmas.bin": 12 records of 39 bytes, a 3-byte name and nine 4-byte numbers.
#pragma once

#include "prg/state/program_state.h"

#include <QByteArray>
#include <QString>

namespace platform::files {
class FileOps;
}

namespace quorvel {

inline constexpr int kAnchorBoltRecordSize = 39;

// Fills the table from the bytes: record n from byte 39 × n. Rows without a whole record keep what they hold.
void ParseAnchorBoltMaster(const QByteArray& bytes, std::array<AnchorBoltRecord, 12>& table);

// Reads the master folder's copy ("../../mas/ABRmas.bin" from the program folder) or else the program
// folder's own. Only reads: when neither exists the table stays blank and no file is made.
void ReadAnchorBoltMaster(const QString& programFolder, const platform::files::FileOps& files,
                          std::array<AnchorBoltRecord, 12>& table);

}  // namespace quorvel
