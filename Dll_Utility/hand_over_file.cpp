#include "Dll_Utility/hand_over_file.h"

#include "platform/com/com_error.h"
#include "platform/files/paths.h"
#include "platform/text/input_reader.h"
#include "platform/text/print_line.h"
#include "platform/text/val.h"

namespace dravelin {

namespace rt = platform::com::rt;

namespace {
const QString kSource = QStringLiteral("Dravelin");
}

namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// A folder that the reader would not give back as it stands: empty, with a comma, with blanks at
// either end, or starting with a quote. Such a folder is written in double quotes, which the reader
// takes whole; every other folder is written unchanged.
bool needsQuotes(const QString& dir)
{
    return dir.isEmpty() || dir.contains(QLatin1Char(',')) || isBlank(dir.front()) || isBlank(dir.back()) ||
           dir.front() == QLatin1Char('"');
}

}  // namespace

std::optional<QByteArray> HandOverBytes(const HandOver& handOver)
{
    QString dir = handOver.MasDir;
    if (needsQuotes(dir)) {
        if (dir.contains(QLatin1Char('"')))
            return std::nullopt;
        dir = QLatin1Char('"') + dir + QLatin1Char('"');
    }
    if (handOver.MasName.contains(QLatin1Char('\r')) || handOver.MasName.contains(QLatin1Char('\n')))
        return std::nullopt;
    // Print # of a number writes it with its sign place and one blank after it: " 7 ".
    return platform::text::PrintLine()
        .add(handOver.Kind)
        .add(dir)
        .add(QStringLiteral(","))
        .add(handOver.MasName)
        .bytes();
}

std::optional<HandOver> ParseHandOver(const QByteArray& bytes)
{
    std::optional<platform::text::InputReader> reader = platform::text::InputReader::fromCp932(bytes);
    if (!reader)
        return std::nullopt;
    const std::optional<double> kind = reader->readNumber();
    if (!kind)
        return std::nullopt;
    const std::optional<std::int16_t> k = platform::text::CInt(*kind);
    if (!k)
        return std::nullopt;
    const QString dir = reader->readText().value_or(QString());
    // The file name is the rest of the line, commas and blanks included.
    const QString name = reader->readLine().value_or(QString());
    return HandOver{*k, dir, name};
}

void WriteHandOverFile(platform::files::FileOps& files, const QString& programFolder, const HandOver& handOver)
{
    const std::optional<QByteArray> bytes = HandOverBytes(handOver);
    if (!bytes)
        platform::com::Raise(rt::InvalidCall, kSource, handOver.MasDir + QLatin1Char(',') + handOver.MasName);
    const QString path = platform::files::InProgramFolder(programFolder, kHandOverFile);
    if (!files.WriteAtomic(path, *bytes))
        platform::com::Raise(rt::PathNotFound, kSource, path);
}

HandOver ReadHandOverFile(const platform::files::FileOps& files, const QString& programFolder)
{
    const QString path = platform::files::InProgramFolder(programFolder, kHandOverFile);
    const std::optional<QByteArray> bytes = files.ReadAll(path);
    if (!bytes)
        platform::com::Raise(rt::FileNotFound, kSource, path);
    const std::optional<HandOver> handOver = ParseHandOver(*bytes);
    if (!handOver)
        platform::com::Raise(rt::InputPastEnd, kSource, path);
    return *handOver;
}

namespace {
QString withSlashes(QString path) { return path.replace(QLatin1Char('\\'), QLatin1Char('/')); }
}  // namespace

QString ResolveMasterFolder(const QString& programFolder, const QString& masDir)
{
    return platform::files::InProgramFolder(programFolder, withSlashes(masDir));
}

QString ResolveMasterPath(const QString& programFolder, const QString& masDir, const QString& masName)
{
    return platform::files::InProgramFolder(programFolder, withSlashes(masDir + QLatin1Char('/') + masName));
}

}  // namespace dravelin
