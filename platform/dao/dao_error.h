// The error every database operation throws: the engine's error number, a message and where it came from.
// Callers test the number (e.g. 3022 for a duplicate key), as the program's error handlers always did.
#pragma once

#include <QString>
#include <stdexcept>

namespace platform::dao {

// Error numbers, kept as the numbers the program's handlers and messages know.
namespace err {
inline constexpr int InvalidArgument = 3001;
inline constexpr int TableExists = 3010;
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int DuplicateKey = 3022;
inline constexpr int FileNotFound = 3024;
inline constexpr int DiskFull = 3026;
inline constexpr int ReadOnly = 3027;
inline constexpr int NotCommitted = 3034;  // commit or rollback without BeginTrans
inline constexpr int DiskError = 3043;
inline constexpr int InvalidPath = 3044;
inline constexpr int CannotOpen = 3051;
inline constexpr int NullInIndex = 3058;
inline constexpr int TooFewParameters = 3061;  // unknown name in a filter or sort
inline constexpr int SyntaxError = 3075;
inline constexpr int TableNotFound = 3078;
inline constexpr int InvalidName = 3125;
inline constexpr int FieldTooSmall = 3163;
inline constexpr int RecordDeleted = 3167;
inline constexpr int FieldDefinedTwice = 3191;
inline constexpr int DatabaseExists = 3204;
inline constexpr int Locked = 3218;
inline constexpr int NotInEditMode = 3020;  // Update or field write without AddNew or Edit
inline constexpr int NoFields = 3264;
inline constexpr int ItemNotFound = 3265;
inline constexpr int UnrecognizedFormat = 3343;
inline constexpr int NumericOverflow = 3349;
inline constexpr int ObjectClosed = 3420;
inline constexpr int ConversionError = 3421;
inline constexpr int EngineError = 3000;  // anything else the engine reports; its own text is kept
}  // namespace err

class DaoError : public std::runtime_error {
public:
    DaoError(int number, const QString& description, const QString& source);

    int Number() const { return number_; }
    const QString& Description() const { return description_; }
    const QString& Source() const { return source_; }

private:
    int number_;
    QString description_;
    QString source_;
};

// Throws the error with the standard message of its number; detail fills the message's name slot.
[[noreturn]] void Raise(int number, const QString& source, const QString& detail = {});

// The standard message of an error number, detail put where the message names a file, table or field.
QString ErrorMessage(int number, const QString& detail = {});

}  // namespace platform::dao
