// Every field of a case, in every pattern, storing each of the values a damaged or hand-written file may
// hold: the report runs to its end, prints no number that is none, no negative value or −0 with ＯＫ, and a
// case it cannot check has its one ＮＧ line and no ＯＫ; a sound case after them prints as it does alone.
#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "platform/dao/database.h"
#include "prg/calc/case_table_grid.h"
#include "report/report_run_fixture.h"
#include "report/texts_by_case.h"
#include "report/unsound_lines.h"
#include "text/qstring_printer.h"
#include "tools/report_dump/text_dump.h"

namespace quorvel::test {
namespace {

// One case of each pattern 1..11, from the fixture projects (2, 8 and 9 from their neighbours).
QList<QVariantMap> OneCasePerPattern()
{
    const QList<QVariantMap> three = ThreeCases();
    const QList<QVariantMap> more = MorePatternCases();
    auto as = [](QVariantMap c, int ptn) {
        c.insert(QStringLiteral("ptn"), ptn);
        return c;
    };
    return {three[0],       as(three[0], 2), more[3], more[1], more[2], more[4],
            three[1],       as(three[1], 8), as(three[1], 9), more[0], three[2]};
}

// What a number column may hold: numbers of every size and sign, numbers that are none (infinities as
// numbers, and as texts with NaN, which the database keeps only as a text), a text, Null.
const QVariant kStored[] = {0,
                            -1,
                            -1e9,
                            1e-9,
                            1e9,
                            1e30,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            QStringLiteral("inf"),
                            QStringLiteral("-inf"),
                            QStringLiteral("nan"),
                            QStringLiteral("abc"),
                            QVariant()};

// An infinity or NaN, stored as a number or spelt as a text.
bool IsNumberThatIsNone(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QString) {
        const QString text = v.toString().trimmed().toLower();
        return text == u"inf" || text == u"-inf" || text == u"nan";
    }
    return v.metaType().id() == QMetaType::Double && !std::isfinite(v.toDouble());
}

// A text that spells no number of any kind.
bool IsNoNumber(const QVariant& v)
{
    if (v.metaType().id() != QMetaType::QString || IsNumberThatIsNone(v))
        return false;
    bool number = false;
    static_cast<void>(v.toString().toDouble(&number));
    return !number;
}

// The fields a pattern never reads: a round column has no design policy.
bool PatternReads(int ptn, const QString& field) { return !(ptn == 10 && field == u"方針"); }

class StoredValueSweep : public ReportRunTest {
protected:
    // The project: the sound case first, then one case per field and stored value, then the sound case
    // again. Captions "S<n>" mark where each case starts.
    struct Mutation {
        QString field;
        QVariant stored;
    };

    void WriteProject(const QVariantMap& sound, const QList<Mutation>& mutations)
    {
        QFile::remove(WorkingCopy());
        QList<QVariantMap> cases;
        for (int i = 0; i < mutations.size() + 2; ++i) {
            QVariantMap c = sound;
            c.insert(QStringLiteral("適用"), QStringLiteral("S%1").arg(i + 1));
            cases << c;
        }
        UseCases(cases);
        platform::dao::Database db = platform::dao::Database::Open(WorkingCopy());
        db.BeginTrans();
        for (int i = 0; i < mutations.size(); ++i)
            db.Execute(QStringLiteral("UPDATE \"回転剛性\" SET \"%1\" = ?1 WHERE \"No\" = ?2").arg(mutations[i].field),
                       {mutations[i].stored, i + 2});
        db.CommitTrans();
        db.Close();
    }

    QList<QStringList> TextsByCase(int count) const
    {
        QStringList captions;
        for (int i = 1; i <= count; ++i)
            captions << QStringLiteral("S%1").arg(i);
        return test::TextsByCase(*surface, captions);
    }
};

TEST_F(StoredValueSweep, NoStoredValueGivesAnUnsoundReport)
{
    static const QRegularExpression minusZero(QStringLiteral("(^|[=＝ (×])-0(?![\\d.,])"));
    const QString uncheckable = QStringLiteral("が不正なため計算できません");
    QList<Mutation> mutations;
    for (const QString& field : CaseGridFields()) {
        if (field == QStringLiteral("適用"))
            continue;  // the caption that marks where a case starts
        for (const QVariant& stored : kStored) {
            // A grade name is a text: "inf" there is a name the report prints, not a number.
            if (field == QStringLiteral("材種名") && IsNumberThatIsNone(stored))
                continue;
            mutations.append({field, stored});
        }
    }

    const QList<QVariantMap> patterns = OneCasePerPattern();
    for (const QVariantMap& sound : patterns) {
        const int ptn = sound.value(QStringLiteral("ptn")).toInt();
        SCOPED_TRACE("pattern " + std::to_string(ptn));
        WriteProject(sound, mutations);
        for (int i = 0; i < 4 * mutations.size(); ++i)
            boxes.Plan(platform::forms::vbOK);  // go on past every zero-load question
        ng = NgItems();
        ASSERT_TRUE(Run());
        const QList<QStringList> cases = TextsByCase(static_cast<int>(mutations.size()) + 2);
        ASSERT_EQ(cases.size(), mutations.size() + 2);
        EXPECT_EQ(cases.first(), QStringList(cases.last()).replaceInStrings(
                                     QStringLiteral("S%1").arg(cases.size()), QStringLiteral("S1")));
        EXPECT_TRUE(cases.first().filter(uncheckable).isEmpty());
        EXPECT_EQ(UnsoundLines(tools::ReportTextLines(*surface)), QStringList());
        for (int i = 0; i < mutations.size(); ++i) {
            const Mutation& m = mutations[i];
            const QStringList& texts = cases[i + 1];
            SCOPED_TRACE(m.field.toStdString() + " = " + m.stored.toString().toStdString());
            EXPECT_TRUE(texts.filter(minusZero).isEmpty()) << texts.filter(minusZero).join(u'|').toStdString();
            const bool named = !texts.filter(uncheckable).isEmpty();
            // A field the pattern reads cannot hold a number that is none, nor a text where a number belongs.
            if ((IsNumberThatIsNone(m.stored) || IsNoNumber(m.stored)) && m.field != QStringLiteral("材種名") &&
                PatternReads(ptn, m.field)) {
                EXPECT_TRUE(named);
            }
            if (!PatternReads(ptn, m.field)) {
                EXPECT_FALSE(named) << "a field the pattern does not read is no reason to refuse the case";
            }
            if (named) {
                EXPECT_TRUE(texts.filter(QStringLiteral("ＯＫ")).isEmpty());
                EXPECT_EQ(texts.filter(QStringLiteral("ＮＧ")).size(), 1);
            }
        }
    }
}

}  // namespace
}  // namespace quorvel::test
