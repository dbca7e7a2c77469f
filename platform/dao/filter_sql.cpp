#include "platform/dao/filter_sql.h"

#include "platform/dao/dao_error.h"
#include "platform/dao/field_values.h"
#include "platform/dao/sqlite_connection.h"

#include <optional>

namespace platform::dao::detail {

namespace {

enum class Tok { End, Name, Number, Text, Date, Op };

struct Token {
    Tok kind = Tok::End;
    QString text;  // name, literal text or operator
    bool bracketed = false;
};

class Lexer {
public:
    Lexer(const QString& input, const QString& source) : s_(input), source_(source) {}

    Token Next()
    {
        while (pos_ < s_.size() && s_[pos_].isSpace())
            ++pos_;
        if (pos_ >= s_.size())
            return {};
        const QChar c = s_[pos_];
        if (c == u'[') {
            const qsizetype close = s_.indexOf(u']', pos_ + 1);
            if (close < 0)
                Fail();
            Token t{Tok::Name, s_.mid(pos_ + 1, close - pos_ - 1), true};
            pos_ = close + 1;
            return t;
        }
        if (c.isLetter() || c == u'_') {
            const qsizetype start = pos_;
            while (pos_ < s_.size() && (s_[pos_].isLetterOrNumber() || s_[pos_] == u'_'))
                ++pos_;
            return {Tok::Name, s_.mid(start, pos_ - start)};
        }
        if (IsDigit(c) || (c == u'.' && pos_ + 1 < s_.size() && IsDigit(s_[pos_ + 1])))
            return NumberToken();
        if (c == u'\'' || c == u'"')
            return QuotedToken(c);
        if (c == u'#') {
            const qsizetype close = s_.indexOf(u'#', pos_ + 1);
            if (close < 0)
                Fail();
            Token t{Tok::Date, s_.mid(pos_ + 1, close - pos_ - 1)};
            pos_ = close + 1;
            return t;
        }
        for (const char* op : {"<>", "<=", ">=", "=", "<", ">", "(", ")", ",", "-"}) {
            const QString o = QString::fromLatin1(op);
            if (QStringView(s_).mid(pos_).startsWith(o)) {
                pos_ += o.size();
                return {Tok::Op, o};
            }
        }
        Fail();
    }

    [[noreturn]] void Fail() const { Raise(err::SyntaxError, source_, s_); }

private:
    static bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    Token NumberToken()
    {
        const qsizetype start = pos_;
        while (pos_ < s_.size() && IsDigit(s_[pos_]))
            ++pos_;
        if (pos_ < s_.size() && s_[pos_] == u'.') {
            ++pos_;
            while (pos_ < s_.size() && IsDigit(s_[pos_]))
                ++pos_;
        }
        if (pos_ < s_.size() && (s_[pos_] == u'e' || s_[pos_] == u'E')) {
            qsizetype p = pos_ + 1;
            if (p < s_.size() && (s_[p] == u'+' || s_[p] == u'-'))
                ++p;
            if (p < s_.size() && IsDigit(s_[p])) {
                pos_ = p;
                while (pos_ < s_.size() && IsDigit(s_[pos_]))
                    ++pos_;
            }
        }
        return {Tok::Number, s_.mid(start, pos_ - start)};
    }

    Token QuotedToken(QChar quote)
    {
        QString text;
        ++pos_;
        for (;;) {
            if (pos_ >= s_.size())
                Fail();
            if (s_[pos_] == quote) {
                if (pos_ + 1 < s_.size() && s_[pos_ + 1] == quote) {
                    text += quote;  // a doubled quote stands for one
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                return {Tok::Text, text};
            }
            text += s_[pos_++];
        }
    }

    const QString& s_;
    QString source_;
    qsizetype pos_ = 0;
};

// One operand as SQL, with what it is: a field (for single-precision literals) or a bound number.
struct Operand {
    Operand(QString s, const FieldDef* f = nullptr) : sql(std::move(s)), field(f) {}
    QString sql;
    const FieldDef* field;
    std::optional<qsizetype> numberParam;  // index into Params of a numeric literal
};

class Parser {
public:
    Parser(const QString& text, const QList<FieldDef>& fields, const QString& alias, int firstParam,
           const QString& source)
        : lex_(text, source), fields_(fields), alias_(alias), firstParam_(firstParam), source_(source)
    {
        Advance();
    }

    SqlFragment Parse()
    {
        QString sql = Or();
        if (tok_.kind != Tok::End)
            lex_.Fail();
        return {sql, params_};
    }

private:
    void Advance() { tok_ = lex_.Next(); }
    bool IsWord(const char* w) const
    {
        return tok_.kind == Tok::Name && !tok_.bracketed &&
               tok_.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    bool IsOp(const char* o) const { return tok_.kind == Tok::Op && tok_.text == QLatin1String(o); }
    void Expect(bool ok)
    {
        if (!ok)
            lex_.Fail();
        Advance();
    }

    QString Or()
    {
        QString sql = And();
        while (IsWord("or")) {
            Advance();
            sql = QStringLiteral("(%1 OR %2)").arg(sql, And());
        }
        return sql;
    }
    QString And()
    {
        QString sql = Not();
        while (IsWord("and")) {
            Advance();
            sql = QStringLiteral("(%1 AND %2)").arg(sql, Not());
        }
        return sql;
    }
    QString Not()
    {
        if (IsWord("not")) {
            Advance();
            return QStringLiteral("(NOT %1)").arg(Not());
        }
        return Predicate();
    }

    QString Predicate()
    {
        Operand left = Value();
        if (tok_.kind == Tok::Op && QStringList{"=", "<>", "<", ">", "<=", ">="}.contains(tok_.text)) {
            const QString op = tok_.text;
            Advance();
            Operand right = Value();
            MatchPrecision(left, right);
            MatchPrecision(right, left);
            return QStringLiteral("(%1 %2 %3)").arg(left.sql, op, right.sql);
        }
        if (IsWord("is")) {
            Advance();
            bool negated = false;
            if (IsWord("not")) {
                negated = true;
                Advance();
            }
            Expect(IsWord("null"));
            return QStringLiteral("(%1 IS %2NULL)").arg(left.sql, negated ? QStringLiteral("NOT ") : QString());
        }
        const QString neg = IsWord("not") ? (Advance(), QStringLiteral("NOT ")) : QString();
        if (IsWord("like")) {
            Advance();
            if (tok_.kind == Tok::Text) {
                const QString pattern = LikePattern(tok_.text);
                Advance();
                return QStringLiteral("(%1 %2LIKE %3 ESCAPE '\\')").arg(left.sql, neg, Param(pattern));
            }
            return QStringLiteral("(%1 %2LIKE %3)").arg(left.sql, neg, Value().sql);
        }
        if (IsWord("in")) {
            Advance();
            Expect(IsOp("("));
            QStringList items;
            for (;;) {
                Operand item = Value();
                MatchPrecision(item, left);
                items << item.sql;
                if (!IsOp(","))
                    break;
                Advance();
            }
            Expect(IsOp(")"));
            return QStringLiteral("(%1 %2IN (%3))").arg(left.sql, neg, items.join(QStringLiteral(", ")));
        }
        if (IsWord("between")) {
            Advance();
            Operand low = Value();
            Expect(IsWord("and"));
            Operand high = Value();
            MatchPrecision(low, left);
            MatchPrecision(high, left);
            return QStringLiteral("(%1 %2BETWEEN %3 AND %4)").arg(left.sql, neg, low.sql, high.sql);
        }
        if (!neg.isEmpty())
            lex_.Fail();
        return left.sql;  // a bare value, true when not zero
    }

    Operand Value()
    {
        const Token t = tok_;
        if (IsOp("(")) {
            Advance();
            QString inner = Or();
            Expect(IsOp(")"));
            return {QStringLiteral("(%1)").arg(inner)};
        }
        if (IsOp("-")) {
            Advance();
            if (tok_.kind != Tok::Number)
                lex_.Fail();
            const QString digits = tok_.text;
            Advance();
            return Number(QLatin1Char('-') + digits);
        }
        Advance();
        switch (t.kind) {
        case Tok::Number: return Number(t.text);
        case Tok::Text: return {Param(t.text)};
        case Tok::Date: {
            const FieldDef dateField{t.text, FieldType::Date, 0};
            QVariant stored;
            try {
                stored = ToStorage(t.text.trimmed(), dateField, source_);
            } catch (const DaoError&) {
                lex_.Fail();
            }
            return {Param(stored)};
        }
        case Tok::Name:
            if (!t.bracketed) {
                if (t.text.compare(u"true", Qt::CaseInsensitive) == 0)
                    return {Param(qlonglong(-1))};
                if (t.text.compare(u"false", Qt::CaseInsensitive) == 0)
                    return {Param(qlonglong(0))};
                if (t.text.compare(u"null", Qt::CaseInsensitive) == 0)
                    return {QStringLiteral("NULL")};
            }
            return Field(t.text);
        default: lex_.Fail();
        }
    }

    Operand Field(const QString& name)
    {
        for (const FieldDef& f : fields_) {
            if (f.Name.compare(name, Qt::CaseInsensitive) == 0)
                return {alias_ + QLatin1Char('.') + QuoteName(f.Name), &f};
        }
        Raise(err::TooFewParameters, source_, name);
    }

    Operand Number(const QString& text)
    {
        bool ok = false;
        const double d = text.toDouble(&ok);
        if (!ok)
            lex_.Fail();
        const bool whole = !text.contains(u'.') && !text.contains(u'e', Qt::CaseInsensitive);
        Operand op(Param(whole ? QVariant(qlonglong(d)) : QVariant(d)));
        op.numberParam = params_.size() - 1;
        return op;
    }

    // A number compared with a Single field is compared as a single-precision value.
    void MatchPrecision(Operand& literal, const Operand& other)
    {
        if (literal.numberParam && other.field && other.field->Type == FieldType::Single) {
            QVariant& p = params_[*literal.numberParam];
            p = double(float(p.toDouble()));
        }
    }

    QString Param(const QVariant& v)
    {
        params_ << v;
        return QStringLiteral("?%1").arg(firstParam_ + params_.size() - 1);
    }

    // The filter's wildcards (* any text, ? one character) in SQL's terms; % and _ are plain characters.
    static QString LikePattern(const QString& text)
    {
        QString out;
        for (QChar c : text) {
            if (c == u'*')
                out += u'%';
            else if (c == u'?')
                out += u'_';
            else if (c == u'%' || c == u'_' || c == u'\\')
                out += QLatin1Char('\\') + c;
            else
                out += c;
        }
        return out;
    }

    Lexer lex_;
    Token tok_;
    const QList<FieldDef>& fields_;
    QString alias_;
    int firstParam_;
    QString source_;
    QVariantList params_;
};

}  // namespace

SqlFragment FilterToSql(const QString& filter, const QList<FieldDef>& fields, const QString& alias, int firstParam,
                        const QString& source)
{
    return Parser(filter, fields, alias, firstParam, source).Parse();
}

QString SortToSql(const QString& sort, const QList<FieldDef>& fields, const QString& alias, const QString& source)
{
    QStringList keys;
    Lexer lex(sort, source);
    Token t = lex.Next();
    while (t.kind != Tok::End) {
        if (t.kind != Tok::Name)
            lex.Fail();
        const FieldDef* field = nullptr;
        for (const FieldDef& f : fields)
            if (f.Name.compare(t.text, Qt::CaseInsensitive) == 0)
                field = &f;
        if (!field)
            Raise(err::TooFewParameters, source, t.text);
        QString key = alias + QLatin1Char('.') + QuoteName(field->Name);
        t = lex.Next();
        if (t.kind == Tok::Name && !t.bracketed &&
            (t.text.compare(u"asc", Qt::CaseInsensitive) == 0 || t.text.compare(u"desc", Qt::CaseInsensitive) == 0)) {
            key += QLatin1Char(' ') + t.text.toUpper();
            t = lex.Next();
        }
        keys << key;
        if (t.kind == Tok::Op && t.text == u",") {
            t = lex.Next();
            if (t.kind == Tok::End)
                lex.Fail();
        } else if (t.kind != Tok::End) {
            lex.Fail();
        }
    }
    return keys.join(QStringLiteral(", "));
}

}  // namespace platform::dao::detail
