#include "platform/dao/field_values.h"

#include "platform/dao/dao_error.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace platform::dao {

namespace {

bool IsNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool IsNumberType(int id)
{
    switch (id) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return true;
    default: return false;
    }
}

// A float written with the fewest digits that read back as the same float (12.3, not 12.300000190734863).
QString ShortestFloatText(float f)
{
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    return QString::fromLatin1(buf, res.ptr - buf);
}

QString ShortestDoubleText(double d)
{
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    return QString::fromLatin1(buf, res.ptr - buf);
}

std::optional<bool> BoolWord(const QString& s)
{
    static const QStringList yes{QStringLiteral("true"), QStringLiteral("yes"), QStringLiteral("on")};
    static const QStringList no{QStringLiteral("false"), QStringLiteral("no"), QStringLiteral("off")};
    if (yes.contains(s, Qt::CaseInsensitive))
        return true;
    if (no.contains(s, Qt::CaseInsensitive))
        return false;
    return std::nullopt;
}

// The number a value stands for; a text must be a number and nothing else (blanks around it aside).
double NumberOf(const QVariant& v, const FieldDef& field, const QString& source)
{
    const int id = v.metaType().id();
    if (id == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    if (IsNumberType(id))
        return v.toDouble();
    if (id == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        bool ok = false;
        const double d = s.toDouble(&ok);
        if (ok)
            return d;
        if (field.Type == FieldType::Boolean) {
            if (auto b = BoolWord(s))
                return *b ? -1.0 : 0.0;
        }
    }
    Raise(err::ConversionError, source, field.Name);
}

// The whole number an Integer (qint16) or Long (qint32) field holds for d, or the error of one it cannot hold.
template <typename Int> Int WholeNumber(double d, const FieldDef& field, const QString& source)
{
    if (std::isnan(d))
        Raise(err::ConversionError, source, field.Name);
    const double r = std::nearbyint(d);  // half to even, as the engine rounds into whole-number fields
    if (!(r >= std::numeric_limits<Int>::min() && r <= std::numeric_limits<Int>::max()))
        Raise(err::NumericOverflow, source, field.Name);
    return static_cast<Int>(r);
}

// Where a value read from a field reports its error.
const QString kReadSource = QStringLiteral("dao.Field");

QString DateText(const QDateTime& dt)
{
    if (dt.time() == QTime(0, 0))
        return dt.date().toString(Qt::ISODate);
    return dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// A stored or given date text: ISO ("2024-05-01", "2024-05-01T13:45:00") or with slashes
// ("2024/05/01", "2024/5/1 13:45"). Gives a QDate, a QDateTime when a time of day is present,
// or an invalid QVariant.
QVariant ParseDateText(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*(\d{4})[-/](\d{1,2})[-/](\d{1,2})(?:[T ](\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid())
        return {};
    if (m.captured(4).isEmpty())
        return date;
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!time.isValid())
        return {};
    if (time == QTime(0, 0))
        return date;
    return QDateTime(date, time);
}

QString TextOf(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Float: return ShortestFloatText(v.toFloat());
    case QMetaType::Double: return ShortestDoubleText(v.toDouble());
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: return DateText(v.toDateTime());
    default: return v.toString();
    }
}

}  // namespace

QString DeclaredType(const FieldDef& field)
{
    switch (field.Type) {
    case FieldType::Boolean: return QStringLiteral("BOOLEAN");
    case FieldType::Integer: return QStringLiteral("SMALLINT");
    case FieldType::Long: return QStringLiteral("INTEGER");
    case FieldType::Single: return QStringLiteral("FLOAT4");
    case FieldType::Double: return QStringLiteral("DOUBLE");
    case FieldType::Date: return QStringLiteral("DATETIME");
    case FieldType::Memo: return QStringLiteral("LONGTEXT");
    case FieldType::Text: break;
    }
    const int size = field.Size > 0 ? field.Size : MaxTextSize;
    return QStringLiteral("TEXT(%1)").arg(size);
}

FieldDef FieldFromDeclaredType(const QString& name, const QString& declared)
{
    const QString t = declared.trimmed().toUpper();
    static const QRegularExpression sized(QStringLiteral(R"(^(?:TEXT|VARCHAR|CHAR)\s*\(\s*(\d+)\s*\)$)"));
    if (const auto m = sized.match(t); m.hasMatch())
        return {name, FieldType::Text, m.captured(1).toInt()};
    if (t == u"SMALLINT")
        return {name, FieldType::Integer, 0};
    if (t == u"FLOAT4")
        return {name, FieldType::Single, 0};
    if (t == u"BOOLEAN")
        return {name, FieldType::Boolean, 0};
    if (t == u"DATETIME" || t == u"DATE")
        return {name, FieldType::Date, 0};
    // By affinity, for tables this layer did not make.
    if (t.contains(u"INT"))
        return {name, FieldType::Long, 0};
    if (t.contains(u"REAL") || t.contains(u"FLOA") || t.contains(u"DOUB"))
        return {name, FieldType::Double, 0};
    return {name, FieldType::Memo, 0};
}

std::optional<double> KeptNumber(double value, FieldType type)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const auto whole = [value](double lowest, double highest) -> std::optional<double> {
        if (value != std::floor(value) || value < lowest || value > highest)
            return std::nullopt;
        return value;
    };
    switch (type) {
    case FieldType::Integer: return whole(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    case FieldType::Long: return whole(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    case FieldType::Single: {
        if (std::fabs(value) > double(FLT_MAX))
            return std::nullopt;
        const float kept = static_cast<float>(value);
        if (kept == 0.0f && value != 0.0)
            return std::nullopt;
        return double(kept);
    }
    default: return value;
    }
}

QVariant ToStorage(const QVariant& value, const FieldDef& field, const QString& source)
{
    if (IsNullValue(value))
        return {};
    switch (field.Type) {
    case FieldType::Integer: return qlonglong{WholeNumber<qint16>(NumberOf(value, field, source), field, source)};
    case FieldType::Long: return qlonglong{WholeNumber<qint32>(NumberOf(value, field, source), field, source)};
    case FieldType::Boolean: return qlonglong(NumberOf(value, field, source) != 0.0 ? -1 : 0);
    case FieldType::Single: {
        const double d = NumberOf(value, field, source);
        if (std::isnan(d))
            Raise(err::ConversionError, source, field.Name);
        if (!(std::fabs(d) <= double(FLT_MAX)))
            Raise(err::NumericOverflow, source, field.Name);
        return double(float(d));
    }
    case FieldType::Double: {
        const double d = NumberOf(value, field, source);
        if (std::isnan(d))
            Raise(err::ConversionError, source, field.Name);
        if (std::isinf(d))
            Raise(err::NumericOverflow, source, field.Name);
        return d;
    }
    case FieldType::Date: {
        const int id = value.metaType().id();
        if (id == QMetaType::QDate) {
            const QDate d = value.toDate();
            return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant();
        }
        if (id == QMetaType::QDateTime) {
            const QDateTime dt = value.toDateTime();
            return dt.isValid() ? QVariant(DateText(dt)) : QVariant();
        }
        if (id == QMetaType::QString) {
            const QVariant parsed = ParseDateText(value.toString());
            if (parsed.metaType().id() == QMetaType::QDate)
                return parsed.toDate().toString(Qt::ISODate);
            if (parsed.isValid())
                return DateText(parsed.toDateTime());
        }
        Raise(err::ConversionError, source, field.Name);
    }
    case FieldType::Text:
    case FieldType::Memo: {
        const QString s = TextOf(value);
        const int size = field.Size > 0 ? field.Size : MaxTextSize;
        if (field.Type == FieldType::Text && s.size() > size)
            Raise(err::FieldTooSmall, source, field.Name);
        return s;
    }
    }
    Raise(err::ConversionError, source, field.Name);
}

QVariant FromStorage(const QVariant& stored, const FieldDef& field)
{
    if (IsNullValue(stored))
        return {};
    const bool isText = stored.metaType().id() == QMetaType::QString;
    bool ok = true;
    const double number = isText ? stored.toString().trimmed().toDouble(&ok) : stored.toDouble(&ok);
    switch (field.Type) {
    case FieldType::Text:
    case FieldType::Memo:
        if (stored.metaType().id() == QMetaType::Double)
            return ShortestDoubleText(stored.toDouble());
        return stored.toString();
    case FieldType::Date: return ParseDateText(stored.toString());
    default: break;
    }
    if (!ok)
        return {};
    // A file written elsewhere (or damaged) may hold any number in a whole-number column: one the field
    // cannot hold is refused as writing it would be, never cast out of range.
    switch (field.Type) {
    case FieldType::Integer: return QVariant::fromValue(WholeNumber<qint16>(number, field, kReadSource));
    case FieldType::Long: return QVariant::fromValue(WholeNumber<qint32>(number, field, kReadSource));
    case FieldType::Single: return QVariant::fromValue(static_cast<float>(number));
    case FieldType::Double: return number;
    case FieldType::Boolean: return number != 0.0;
    default: return {};
    }
}

}  // namespace platform::dao
