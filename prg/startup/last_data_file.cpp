#include "prg/startup/last_data_file.h"

#include "platform/files/file_ops.h"
#include "platform/text/input_reader.h"
#include "platform/text/write_line.h"

namespace quorvel {

namespace {

QString lastDataPath(const QString& dataFolder) { return dataFolder + QLatin1Char('/') + kLastDataFileName; }

std::optional<LastDataEntry> readEntry(const platform::files::FileOps& files, const QString& path)
{
    if (!files.FileExists(path))
        return std::nullopt;
    const auto bytes = files.ReadAll(path);
    return bytes ? ParseLastDataFile(*bytes) : std::nullopt;
}

// Blanks only, as the file's writer pads with nothing else.
QString trimBlanks(const QString& text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

}  // namespace

std::optional<LastDataEntry> ParseLastDataFile(const QByteArray& bytes)
{
    auto reader = platform::text::InputReader::fromCp932(bytes);
    if (!reader)
        return std::nullopt;
    LastDataEntry entry;
    if (auto name = reader->readText()) {
        entry.Name = *name;
        ++entry.ItemCount;
        if (auto folder = reader->readText()) {
            entry.Folder = *folder;
            ++entry.ItemCount;
        }
    }
    if (entry.ItemCount == 0)
        return std::nullopt;
    return entry;
}

bool RestoreLastData(ProgramState& state, platform::files::FileOps& files)
{
    const auto entry = readEntry(files, state.LastDataRecordPath);
    // A file without its folder item is left for the start-up upgrade to repair.
    if (!entry || entry->ItemCount < 2) {
        state.DataMdbName.clear();
        state.DataFolder.clear();
        return false;
    }
    const QString name = trimBlanks(entry->Name);
    state.DataMdbName = name + QStringLiteral(".mdb");
    state.DataFolder = trimBlanks(entry->Folder);
    if (!name.isEmpty() && files.FileExists(state.DataFolder + QLatin1Char('/') + state.DataMdbName))
        return true;
    WriteLastData(state, files, QString());
    return false;
}

void WriteLastData(ProgramState& state, platform::files::FileOps& files, const QString& text)
{
    if (text.isEmpty())
        files.Remove(state.LastDataRecordPath);
}

bool WriteLastDataFile(const ProgramState& state, platform::files::FileOps& files, const QString& dataFolder)
{
    const QChar quote(QLatin1Char('"'));
    if (state.Files.CurDataName.contains(quote) || state.Files.CurFolder.contains(quote))
        return false;
    const auto line = platform::text::WriteLine().add(state.Files.CurDataName).add(state.Files.CurFolder).bytes();
    return line && files.WriteAtomic(lastDataPath(dataFolder), *line);
}

void ReadLastDataFile(ProgramState& state, const platform::files::FileOps& files, const QString& dataFolder)
{
    const auto entry = readEntry(files, lastDataPath(dataFolder));
    state.Files.CurDataName = entry ? entry->Name : QString();
    state.Files.CurFolder = entry && !entry->Folder.isEmpty() ? entry->Folder : dataFolder;
    state.DataMdbName = state.Files.CurDataName + QStringLiteral(".mdb");
    state.DataFolder = state.Files.CurFolder;
}

}  // namespace quorvel
