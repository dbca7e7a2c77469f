// The project header record: the single record of table 基本データ that names the project, its
// designer, its dates, a memo and whether the collapse-mechanism results are printed.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

namespace platform::dao {
class Recordset;
}

namespace quorvel {

struct ProgramState;

inline const QString kHeaderTable = QStringLiteral("基本データ");

// The system's short date form. Dates are stored as ISO text; this form only decides how a date
// reads as text, and so whether a two-digit year needs its century decided.
inline const QString kShortDateForm = QStringLiteral("yyyy/MM/dd");

struct ProjectHeader {
    QString 工事名;
    QString 設計者;
    QDate 作成日;
    QDate 更新日;
    QString メモ;
    std::int16_t 崩壊時印刷 = 1;

    bool operator==(const ProjectHeader&) const = default;
};

// The header a project gets when its table is empty: named after the data name, dated today.
ProjectHeader DefaultHeader(const QString& dataName, const QDate& today);

// The date as text in the short date form. When that form writes a two-digit year ("98/05/01"), the
// century is decided here: 90 to 99 are the 1900s, 00 to 89 the 2000s, and the text comes back with
// its four-digit year ("1998/05/01"), so that DateOfText reads the intended date again.
QString NormalizeDateYear(const QDate& d, const QString& shortDateForm = kShortDateForm);

// The date that NormalizeDateYear's text stands for.
QDate DateOfText(const QString& text, const QString& shortDateForm = kShortDateForm);

// Copies the header into the program-wide header variables (project name, designer, dates, memo, option).
void CopyHeaderToState(const ProjectHeader& header, ProgramState& state);

// Stores the six header fields into the record being added or edited; the caller updates it.
void SetHeaderFields(platform::dao::Recordset& rs, const ProjectHeader& header);

// Reads the first record of the open table 基本データ, or appends the default record when it is empty.
// Empty (Null) texts read as "", a Null date as today, a Null 崩壊時印刷 as 1; both dates pass through
// NormalizeDateYear in memory (the record is not written back). Throws platform::dao::DaoError.
ProjectHeader ReadOrCreateHeader(platform::dao::Recordset& rs, const QString& dataName, const QDate& today,
                                 const QString& shortDateForm = kShortDateForm);

}  // namespace quorvel
