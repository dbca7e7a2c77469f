#include "prg/startup/anchor_bolt_master.h"

#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/text/cp932.h"

#include <QtEndian>

namespace quorvel {

void ParseAnchorBoltMaster(const QByteArray& bytes, std::array<AnchorBoltRecord, 12>& table)
{
    for (std::size_t row = 0; row < table.size(); ++row) {
        const qsizetype start = static_cast<qsizetype>(row) * kAnchorBoltRecordSize;
        if (start + kAnchorBoltRecordSize > bytes.size())
            return;
        const char* record = bytes.constData() + start;
        table[row].Name = platform::text::decodeCp932(QByteArray(record, 3)).value_or(QString());
        for (std::size_t i = 0; i < table[row].Values.size(); ++i)
            table[row].Values[i] = qFromLittleEndian<std::int32_t>(record + 3 + 4 * i);
    }
}

void ReadAnchorBoltMaster(const QString& programFolder, const platform::files::FileOps& files,
                          std::array<AnchorBoltRecord, 12>& table)
{
    const QString name = QStringLiteral("ABRmas.bin");
    QString path = platform::files::InProgramFolder(programFolder, platform::files::kMasterFolder + name);
    if (!files.FileExists(path))
        path = platform::files::InProgramFolder(programFolder, name);
    if (const auto bytes = files.ReadAll(path))
        ParseAnchorBoltMaster(*bytes, table);
}

}  // namespace quorvel
