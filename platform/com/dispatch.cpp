#include "platform/com/dispatch.h"

#include <cmath>
#include <limits>

namespace platform::com {

namespace {

const QString kSource = QStringLiteral("Invoke");

template <class T> T& exactly(QList<Argument>& args, int i)
{
    if (T* value = std::get_if<T>(&args[i]))
        return *value;
    Raise(rt::TypeMismatch, kSource);
}

}  // namespace

void CheckArgumentCount(const QList<Argument>& args, int count)
{
    if (args.size() != count)
        Raise(rt::WrongArgumentCount, kSource);
}

std::int16_t& IntegerArgument(QList<Argument>& args, int i)
{
    Argument& arg = args[i];
    double value = 0;
    if (const auto* l = std::get_if<std::int32_t>(&arg))
        value = *l;
    else if (const auto* d = std::get_if<double>(&arg))
        value = std::nearbyint(*d);  // halves to even, as the platform rounds to an Integer
    else
        return exactly<std::int16_t>(args, i);
    if (!(value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max()))
        Raise(rt::Overflow, kSource);
    arg = static_cast<std::int16_t>(value);
    return std::get<std::int16_t>(arg);
}

QString& TextArgument(QList<Argument>& args, int i) { return exactly<QString>(args, i); }

SafeArray<QString>& TextArrayArgument(QList<Argument>& args, int i) { return exactly<SafeArray<QString>>(args, i); }

SafeArray<std::int16_t>& IntegerArrayArgument(QList<Argument>& args, int i)
{
    return exactly<SafeArray<std::int16_t>>(args, i);
}

}  // namespace platform::com
