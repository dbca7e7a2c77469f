// The failure of a component call: the run-time error number, its description and where it came from,
// as a client of an in-process component receives it. Errors of the database layer keep their numbers.
#pragma once

#include <QString>
#include <stdexcept>

namespace platform::com {

// Run-time error numbers that component methods raise.
namespace rt {
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileName = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int InputPastEnd = 62;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int CannotCreateObject = 429;
inline constexpr int NoSuchMethod = 438;
inline constexpr int WrongArgumentCount = 450;
inline constexpr int WrongThread = static_cast<int>(0x8001010Eu);  // an apartment object called from another thread
}  // namespace rt

class ComError : public std::runtime_error {
public:
    ComError(int number, const QString& description, const QString& source);

    int Number() const { return m_number; }
    const QString& Description() const { return m_description; }
    const QString& Source() const { return m_source; }

private:
    int m_number;
    QString m_description;
    QString m_source;
};

// The standard description of a run-time error number ("" for a number it does not know).
QString RuntimeErrorText(int number);

// Throws the error with its standard description; detail, when given, follows it after a blank.
[[noreturn]] void Raise(int number, const QString& source, const QString& detail = {});

}  // namespace platform::com
