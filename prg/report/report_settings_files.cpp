#include "prg/report/report_settings_files.h"

#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/text/input_reader.h"
#include "platform/text/print_line.h"

namespace quorvel {
namespace {

// The next number of the file when it is one of the allowed whole values.
std::optional<std::int16_t> NextChoice(std::optional<platform::text::InputReader>& reader, int low, int high)
{
    if (!reader)
        return std::nullopt;
    const auto number = reader->readNumber();
    if (!number || *number != static_cast<int>(*number) || *number < low || *number > high)
        return std::nullopt;
    return static_cast<std::int16_t>(*number);
}

}  // namespace

QString FontFilePath(const QString& appPath)
{
    return platform::files::InProgramFolder(appPath, platform::files::kDataFolder + QStringLiteral("ftn.dat"));
}

QString ShearOptionsPath(const QString& appPath)
{
    return platform::files::InProgramFolder(appPath, QStringLiteral("QchRep.dat"));
}

std::optional<std::int16_t> ReadFontChoice(const platform::files::FileOps& files, const QString& path)
{
    if (!files.FileExists(path))
        return std::nullopt;
    auto reader = platform::text::InputReader::fromCp932(files.ReadAll(path).value_or(QByteArray()));
    return NextChoice(reader, 1, 4).value_or(1);
}

bool WriteFontChoice(platform::files::FileOps& files, const QString& path, std::int16_t fontChoice)
{
    const auto line = platform::text::PrintLine().add(fontChoice).bytes();
    return line && files.WriteAtomic(path, *line);
}

std::optional<ShearOptions> ReadShearOptions(const platform::files::FileOps& files, const QString& path)
{
    if (!files.FileExists(path))
        return std::nullopt;
    auto reader = platform::text::InputReader::fromCp932(files.ReadAll(path).value_or(QByteArray()));
    ShearOptions options;
    options.OnScreen = NextChoice(reader, 0, 1).value_or(1);
    options.OnPrint = NextChoice(reader, 0, 1).value_or(1);
    return options;
}

bool WriteShearOptions(platform::files::FileOps& files, const QString& path, const ShearOptions& options)
{
    const auto line = platform::text::PrintLine().add(options.OnScreen).nextZone().add(options.OnPrint).bytes();
    return line && files.WriteAtomic(path, *line);
}

}  // namespace quorvel
