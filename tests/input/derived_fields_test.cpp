// Leaving a box recomputes the boxes that follow it; a first start shows every default.
#include "input_panel_fixture.h"

#include "platform/forms/vb_colors.h"
#include "platform/forms/widget_colors.h"

#include <QLabel>

namespace {

using namespace testsupport;
namespace forms = platform::forms;

TEST_F(InputPanelTest, FirstStartShowsTheDefaults)
{
    auto& p = StartPanel();
    EXPECT_EQ(p.Text適用->text(), QString());
    EXPECT_EQ(p.TextNo->text().trimmed(), QStringLiteral("1"));
    EXPECT_EQ(p.TextABYe0->text(), QStringLiteral(" 210"));
    EXPECT_EQ(p.TextABYe->text(), QStringLiteral(" 210"));
    for (int k = 3; k <= 14; ++k)
        EXPECT_EQ(p.InputCtl[0][0][static_cast<std::size_t>(k)]->text(), QStringLiteral("0")) << k;
    for (QLineEdit* box : {p.TextNL, p.TextNEx, p.TextNEy, p.TextMpx, p.TextMpy, p.TextQdx, p.TextQdy, p.TextRibt,
                           p.TextRibb, p.TextRibh, p.TextRibS})
        EXPECT_EQ(box->text(), QStringLiteral("0")) << box->objectName().toStdString();
    EXPECT_EQ(p.TextABF->text(), QStringLiteral(" 240"));
    EXPECT_EQ(p.TextBPF->text(), QStringLiteral(" 240"));
    EXPECT_EQ(p.TextcF->text(), QStringLiteral(" 21"));
    const QStringList allowables{p.TextABSFt->text(), p.TextABLFt->text(), p.TextBPLFt->text(), p.TextBPSFt->text(),
                                 p.TextBPSFs->text(), p.TextLcFc->text(),  p.TextScFc->text()};
    EXPECT_EQ(allowables, QStringList({"180", "120", "184", "276", "138", "7", "14"}));
    EXPECT_EQ(p.TextBPLFs->text(), QStringLiteral("92"));
    EXPECT_TRUE(p.OptRib[1]->isChecked());
    EXPECT_TRUE(p.OptSisin[0]->isChecked());
    EXPECT_EQ(p.SSTab1->currentIndex(), 0);
    EXPECT_EQ(FocusName(), QStringLiteral("TextNo"));
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(state.ColumnType, 7);
    EXPECT_TRUE(p.Textntx->isReadOnly());
    EXPECT_TRUE(p.Textnty->isReadOnly());
    EXPECT_EQ(forms::BackColor(*p.Textnty), forms::vbButtonFace);
    EXPECT_EQ(p.Labelデータ数->text(), QStringLiteral("0 / 50"));
}

TEST_F(InputPanelTest, LeavingABoxRecomputesWhatFollowsIt)
{
    auto& p = StartPanel();
    TypeInto(*p.TextDx, QStringLiteral("301"));
    EXPECT_EQ(p.Textdcx->text(), QStringLiteral("150.5"));
    TypeInto(*p.TextDy, QStringLiteral("200"));
    EXPECT_EQ(p.Textdcy->text(), QStringLiteral("100"));
    TypeInto(*p.Text適用, QStringLiteral(" 柱脚 A "));
    EXPECT_EQ(p.Text適用2->text(), QStringLiteral(" 柱脚 A ")) << "mirrors copy verbatim";
    TypeInto(*p.TextABYe0, QStringLiteral(" 205"));
    EXPECT_EQ(p.TextABYe->text(), QStringLiteral(" 205"));

    ShowPage(2);
    TypeInto(*p.TextABF, QStringLiteral("235"));
    EXPECT_EQ(p.TextABSFt->text(), QStringLiteral("176"));
    EXPECT_EQ(p.TextABLFt->text(), QStringLiteral("117"));
    TypeInto(*p.TextABYe, QStringLiteral("200"));
    EXPECT_EQ(p.TextABYe0->text(), QStringLiteral("200"));
    TypeInto(*p.TextBPF, QStringLiteral("235"));
    EXPECT_EQ(p.TextBPLFt->text(), QStringLiteral("180"));
    EXPECT_EQ(p.TextBPSFt->text(), QStringLiteral("271"));
    EXPECT_EQ(p.TextBPSFs->text(), QStringLiteral("135"));
    EXPECT_EQ(p.TextBPLFs->text(), QStringLiteral("90"));
    TypeInto(*p.TextcF, QStringLiteral("24"));
    EXPECT_EQ(p.TextLcFc->text(), QStringLiteral("8"));
    EXPECT_EQ(p.TextScFc->text(), QStringLiteral("16"));
    TypeInto(*p.TextcF, QStringLiteral("abc"));
    EXPECT_EQ(p.TextScFc->text(), QStringLiteral("0"));
}

TEST_F(InputPanelTest, ModeFollowsTheCaseNumber)
{
    auto& p = StartPanel();
    CommitCases({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    const struct {
        const char* no;
        const char* mode;
        std::int32_t color;
        const char* sentence;
    } cases[] = {
        {"4", "追加", forms::vbBlue,
         "現在は 追加モードです （リスト内の入力済みデータをクリックすると、そのデータの「修正モード」になります）。"},
        {"2", "修正", forms::vbRed,
         "現在は 修正モードです （リストの空欄部分をクリックすると、データの「追加モード」になります）。"},
        {"99999", "追加", forms::vbBlue, nullptr},
        {"４", "追加", forms::vbBlue, nullptr},  // as a Japanese input method types it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.no);
        TypeInto(*p.TextNo, QString::fromUtf8(c.no));
        for (QPushButton* button : {p.Btn実行1, p.Btn実行2, p.Btn実行3})
            EXPECT_EQ(button->text(), QString::fromUtf8(c.mode));
        EXPECT_EQ(forms::ForeColor(*p.Labelモード), c.color);
        if (c.sentence) {
            EXPECT_EQ(p.Labelモード->text(), QString::fromUtf8(c.sentence));
        }
        EXPECT_EQ(p.TextNo2->text(), QString::fromUtf8(c.no));
    }
}

}  // namespace
