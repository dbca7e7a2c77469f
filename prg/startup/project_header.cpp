#include "prg/startup/project_header.h"

#include "platform/dao/recordset.h"
#include "prg/state/program_state.h"

namespace quorvel {

namespace {

// The form with its two-digit year widened, so that the century survives a round trip through text.
QString FourDigitYearForm(const QString& form)
{
    if (form.contains(QLatin1String("yyyy")))
        return form;
    QString wide = form;
    return wide.replace(QLatin1String("yy"), QLatin1String("yyyy"));
}

QString TextOrEmpty(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

QDate DateOrToday(const QVariant& v, const QDate& today)
{
    const QDate d = v.isNull() ? QDate() : v.toDate();
    return d.isValid() ? d : today;
}

}  // namespace

ProjectHeader DefaultHeader(const QString& dataName, const QDate& today)
{
    return ProjectHeader{dataName, QStringLiteral("(未定)"), today, today, QStringLiteral("(なし)"), 1};
}

QString NormalizeDateYear(const QDate& d, const QString& shortDateForm)
{
    const QString text = d.toString(shortDateForm);
    if (text.indexOf(QLatin1Char('/')) != 2)
        return text;
    const int twoDigits = text.left(2).toInt();
    const QString widened = (twoDigits >= 90 ? QStringLiteral("19") : QStringLiteral("20")) + text;
    const QString wideForm = FourDigitYearForm(shortDateForm);
    return QDate::fromString(widened, wideForm).toString(wideForm);
}

QDate DateOfText(const QString& text, const QString& shortDateForm)
{
    return QDate::fromString(text, FourDigitYearForm(shortDateForm));
}

void CopyHeaderToState(const ProjectHeader& header, ProgramState& state)
{
    state.ProjectName = header.工事名;
    state.DesignerName = header.設計者;
    state.CreatedDate = header.作成日;
    state.UpdatedDate = header.更新日;
    state.MemoText = header.メモ;
    state.CollapseOutput = header.崩壊時印刷;
}

void SetHeaderFields(platform::dao::Recordset& rs, const ProjectHeader& header)
{
    rs.SetValue(QStringLiteral("工事名"), header.工事名);
    rs.SetValue(QStringLiteral("設計者"), header.設計者);
    rs.SetValue(QStringLiteral("作成日"), header.作成日);
    rs.SetValue(QStringLiteral("更新日"), header.更新日);
    rs.SetValue(QStringLiteral("メモ"), header.メモ);
    rs.SetValue(QStringLiteral("崩壊時印刷"), header.崩壊時印刷);
}

ProjectHeader ReadOrCreateHeader(platform::dao::Recordset& rs, const QString& dataName, const QDate& today,
                                 const QString& shortDateForm)
{
    ProjectHeader h;
    if (rs.RecordCount() == 0) {
        h = DefaultHeader(dataName, today);
        rs.AddNew();
        SetHeaderFields(rs, h);
        rs.Update();
    } else {
        rs.MoveFirst();
        h.工事名 = TextOrEmpty(rs.Value(QStringLiteral("工事名")));
        h.設計者 = TextOrEmpty(rs.Value(QStringLiteral("設計者")));
        h.作成日 = DateOrToday(rs.Value(QStringLiteral("作成日")), today);
        h.更新日 = DateOrToday(rs.Value(QStringLiteral("更新日")), today);
        h.メモ = TextOrEmpty(rs.Value(QStringLiteral("メモ")));
        const QVariant collapse = rs.Value(QStringLiteral("崩壊時印刷"));
        h.崩壊時印刷 = collapse.isNull() ? std::int16_t{1} : static_cast<std::int16_t>(collapse.toInt());
    }
    h.作成日 = DateOfText(NormalizeDateYear(h.作成日, shortDateForm), shortDateForm);
    h.更新日 = DateOfText(NormalizeDateYear(h.更新日, shortDateForm), shortDateForm);
    return h;
}

}  // namespace quorvel
