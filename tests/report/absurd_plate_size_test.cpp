// Sizes no column base has, as a damaged project file holds them (a number column storing "inf", "nan" or
// an absurd value), in every value that sets how far a scan of the report run walks: the run still ends,
// at once, and prints no "nan" or "inf".
#include <QElapsedTimer>
#include <cmath>

#include "platform/dao/database.h"
#include "prg/calc/circular_bolt_check.h"
#include "report/report_run_fixture.h"
#include "report/unsound_lines.h"
#include "tools/report_dump/text_dump.h"

namespace quorvel::test {
namespace {

class AbsurdPlateSizeTest : public ReportRunTest {
protected:
    // The working copy with this one case, one field's stored value replaced by a text: SQLite keeps it as
    // text in the number column when it reads as no number ("inf", "nan"), else as that number.
    void UseCaseStoring(const QVariantMap& c, const QString& field, const QString& stored)
    {
        QFile::remove(WorkingCopy());
        UseCases({c});
        platform::dao::Database db = platform::dao::Database::Open(WorkingCopy());
        db.Execute(QStringLiteral("UPDATE \"回転剛性\" SET \"%1\" = ?1").arg(field), {stored});
        db.Close();
    }
};

TEST_F(AbsurdPlateSizeTest, ReportEndsAtOnceWithoutNanOrInf)
{
    // The round column's plate 2R (Bx), the pipe face to the bolt circle (By) and the pipe (Dx) set the
    // neutral-axis scan and the compression-angle scan; its bolt count (ntx) the bolt-circle sum.
    const QVariantMap round = MorePatternCases().at(0);
    // An H column under a moment so large that e passes the limits of any plate: the cubic of its bolts'
    // neutral axis is scanned over the plate length Bx.
    QVariantMap pulledH = ThreeCases().at(0);
    pulledH.insert(QStringLiteral("Mpx"), 1e30);

    enum class Ending { NoNeutralAxis, Sound, Uncheckable };
    struct Row {
        QVariantMap c;
        const char* field;
        Ending ending;
    };
    const Row rows[] = {
        {round, "Bx", Ending::NoNeutralAxis},    {round, "By", Ending::Sound},   {round, "Dx", Ending::Sound},
        {round, "ntx", Ending::Uncheckable}, {pulledH, "Bx", Ending::Sound},
    };
    for (const Row& row : rows) {
        // 4e6: 4 km, a plate whose 0.1 mm steps still move a Single, millions of them.
        for (const char* stored : {"inf", "-inf", "nan", "1e9", "1e30", "4e6"}) {
            SCOPED_TRACE(row.c.value("ptn").toString().toStdString() + " " + row.field + " = " + stored);
            UseCaseStoring(row.c, QString::fromLatin1(row.field), QString::fromLatin1(stored));
            QElapsedTimer timer;
            timer.start();
            // A number that is none, or a bolt count beyond its 16-bit field, leaves the case unchecked.
            const bool finite = std::isfinite(QString::fromLatin1(stored).toDouble());
            const Ending ending = finite ? row.ending : Ending::Uncheckable;
            EXPECT_TRUE(Run());
            // A safety bound only, a thousand times the run's few milliseconds: a scan across such a plate
            // would take seconds, or never end.
            EXPECT_LT(timer.elapsed(), 2000);
            EXPECT_EQ(UnsoundLines(tools::ReportTextLines(*surface)), QStringList());
            if (ending == Ending::NoNeutralAxis) {
                EXPECT_EQ(surface->TextsContaining(NeutralAxisNotFoundText + VerdictNg).size(), 1u);
            }
            if (ending == Ending::Uncheckable) {
                EXPECT_EQ(surface->TextsContaining(QStringLiteral("が不正なため計算できません") + VerdictNg).size(), 1u);
                EXPECT_EQ(surface->TextsContaining(QStringLiteral("ＯＫ")).size(), 0u);
            }
        }
    }
}

}  // namespace
}  // namespace quorvel::test
