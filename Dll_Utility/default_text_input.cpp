#include "Dll_Utility/default_text_input.h"

#include "platform/com/com_error.h"
#include "platform/text/val.h"

#include <cmath>
#include <limits>

namespace dravelin {

using platform::com::Raise;
namespace rt = platform::com::rt;

namespace {

platform::text::InputReader open(const platform::files::FileOps& files, const QString& path)
{
    const std::optional<QByteArray> bytes = files.ReadAll(path);
    if (!bytes)
        Raise(rt::FileNotFound, QStringLiteral("Dravelin"), path);
    std::optional<platform::text::InputReader> reader = platform::text::InputReader::fromCp932(*bytes);
    if (!reader)
        Raise(rt::TypeMismatch, QStringLiteral("Dravelin"), path);
    return std::move(*reader);
}

}  // namespace

DefaultTextInput::DefaultTextInput(const platform::files::FileOps& files, const QString& path)
    : m_path(path), m_reader(open(files, path))
{}

double DefaultTextInput::readNumber()
{
    if (m_reader.atEnd())
        Raise(rt::InputPastEnd, QStringLiteral("Dravelin"), m_path);
    const std::optional<double> value = m_reader.readNumber();
    if (!value)
        Raise(rt::TypeMismatch, QStringLiteral("Dravelin"), m_path);
    return *value;
}

std::int16_t DefaultTextInput::ReadInteger()
{
    const std::optional<std::int16_t> value = platform::text::CInt(readNumber());
    if (!value)
        Raise(rt::Overflow, QStringLiteral("Dravelin"), m_path);
    return *value;
}

float DefaultTextInput::ReadSingle()
{
    const double value = readNumber();
    if (std::fabs(value) > std::numeric_limits<float>::max())
        Raise(rt::Overflow, QStringLiteral("Dravelin"), m_path);
    return static_cast<float>(value);
}

QString DefaultTextInput::ReadText()
{
    if (m_reader.atEnd())
        Raise(rt::InputPastEnd, QStringLiteral("Dravelin"), m_path);
    return m_reader.readText().value_or(QString());
}

}  // namespace dravelin
