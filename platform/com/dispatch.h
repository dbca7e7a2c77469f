// Late binding: a dual interface's methods called by dispatch identifier, found by name, with their
// arguments passed by reference in a list, so that a client without the interface's declaration
// (a script host, a generic tool) can call them.
#pragma once

#include "platform/com/com_error.h"
#include "platform/com/object.h"
#include "platform/com/safe_array.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <variant>

namespace platform::com {

// One argument: a 16-bit or 32-bit integer, a double, a text, or an array of texts or 16-bit integers.
using Argument = std::variant<std::int16_t, std::int32_t, double, QString, SafeArray<QString>, SafeArray<std::int16_t>>;

inline constexpr int DISPID_UNKNOWN = -1;

class Dispatch : public Object {
public:
    static inline const Guid IID{QStringLiteral("{00020400-0000-0000-C000-000000000046}")};

    // The dispatch identifier of a method (name without regard to case), or DISPID_UNKNOWN.
    virtual int GetIDOfName(const QString& name) = 0;
    // Calls the method with args in its parameter order; each argument is in and out. Run-time error
    // 438 for an unknown identifier, 450 for a wrong number of arguments, 13 for a wrong type.
    virtual void Invoke(int dispId, QList<Argument>& args) = 0;
};

// For implementers of Invoke: the argument list checked against the method's parameter count, and
// argument i as the parameter's type (a number given for a 16-bit parameter is converted in place;
// error 6 when it does not fit).
void CheckArgumentCount(const QList<Argument>& args, int count);
std::int16_t& IntegerArgument(QList<Argument>& args, int i);
QString& TextArgument(QList<Argument>& args, int i);
SafeArray<QString>& TextArrayArgument(QList<Argument>& args, int i);
SafeArray<std::int16_t>& IntegerArrayArgument(QList<Argument>& args, int i);

}  // namespace platform::com
