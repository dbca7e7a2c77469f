// Enter and Shift+Enter on the panel's boxes, the focus selection and the page change.
#include "input_panel_fixture.h"

#include <QSignalSpy>

namespace {

using namespace testsupport;

struct Step {
    int ptn;
    bool ribs;
    const char* from;
    bool back;
    const char* to;
};

TEST_F(InputPanelTest, EnterAndShiftEnterSkipDisabledBoxesAndWrap)
{
    const Step steps[] = {
        // Round column: no t1, t2, r, dtx, dty; no y loads.
        {10, false, "TextDy", false, "TextBx"},
        {10, false, "TextBx", true, "TextDy"},
        {10, false, "Textt", false, "Textφ"},
        {10, false, "Textφ", true, "Textt"},
        {10, false, "TextABYe0", false, "TextNo"},
        {10, false, "TextNo", true, "TextABYe0"},
        {10, false, "TextNEx", false, "TextMpx"},
        {10, false, "TextQdx", false, "TextNL"},
        {10, false, "TextNL", true, "TextQdx"},
        // Diagonal box: no Dy and no t2; dty and the y loads in use.
        {11, false, "TextDx", false, "TextTw"},
        {11, false, "TextTw", true, "TextDx"},
        {11, false, "Textr", true, "TextTw"},
        {11, false, "Textdtx", false, "Textdty"},
        {11, false, "Textdty", false, "Textφ"},
        {11, false, "TextNEx", false, "TextNEy"},
        {11, false, "TextQdy", false, "TextNL"},
        // Ribs in use: their own group wraps.
        {1, true, "TextRibS", false, "TextRibt"},
        {1, true, "TextRibt", true, "TextRibS"},
        {1, true, "TextcF", false, "TextABF"},
        {1, true, "TextABF", true, "TextcF"},
    };
    auto& p = StartPanel();
    int shownPattern = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "pattern " << s.ptn << ": " << s.from
                                        << (s.back ? " Shift+Enter" : " Enter"));
        if (s.ptn != shownPattern) {
            ChoosePattern(s.ptn);
            shownPattern = s.ptn;
        }
        ASSERT_EQ(p.OptRib[1]->isChecked(), s.ribs);
        auto* from = p.findChild<QLineEdit*>(QString::fromUtf8(s.from));
        const auto place = quorvel::PlaceOfBox(from->objectName());
        ShowPage(place->Page);
        from->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(FocusName(), from->objectName());
        from->setText(QStringLiteral("12"));
        QSignalSpy returns(from, &QLineEdit::returnPressed);
        QTest::keyClick(from, Qt::Key_Return, s.back ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(FocusName(), QString::fromUtf8(s.to));
        EXPECT_EQ(from->text(), QStringLiteral("12")) << "Enter never reaches the box";
        EXPECT_EQ(returns.count(), 0);
    }
}

TEST_F(InputPanelTest, GainingTheFocusSelectsTheWholeTextSoTypingReplacesIt)
{
    auto& p = StartPanel();
    p.TextDx->setText(QStringLiteral("400"));
    p.TextNo->setFocus();
    QTest::keyClick(p.TextNo, Qt::Key_Return);
    QTest::keyClick(p.Text適用, Qt::Key_Return);
    ASSERT_EQ(FocusName(), QStringLiteral("TextDx"));
    EXPECT_EQ(p.TextDx->selectedText(), QStringLiteral("400"));
    QTest::keyClicks(p.TextDx, QStringLiteral("350"));
    EXPECT_EQ(p.TextDx->text(), QStringLiteral("350"));

    // A click into a box selects its text too, once the click has placed the caret.
    p.TextBx->setText(QStringLiteral("500"));
    QTest::mouseClick(p.TextBx, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(p.TextBx->selectedText(), QStringLiteral("500"));
    EXPECT_EQ(p.CurTab, 0);
    EXPECT_EQ(p.CurField, 8);
}

TEST_F(InputPanelTest, PageChangePutsTheFocusOnTheFirstFieldOfThePage)
{
    auto& p = StartPanel();
    const struct {
        int page;
        const char* focus;
    } pages[] = {{1, "TextNL"}, {2, "TextABF"}, {0, "TextNo"}, {2, "TextABF"}};
    for (const auto& page : pages) {
        ShowPage(page.page);
        EXPECT_EQ(FocusName(), QString::fromUtf8(page.focus));
        EXPECT_EQ(p.CurTab, page.page);
        EXPECT_EQ(p.CurGroup, 0);
        EXPECT_EQ(window->PanelReady, -1);
    }
    EXPECT_TRUE(p.TextNo2->isVisible()) << "the case shows on page 2 as on page 1";
}

TEST_F(InputPanelTest, EnterInAGroupWithNoEnabledBoxGoesRoundOnceAndStays)
{
    auto& p = StartPanel();
    ChoosePattern(10);  // ribs off: no rib box is enabled
    p.CurTab = 1;
    p.CurGroup = 1;
    p.CurField = 2;
    p.TextNo->setFocus();
    p.MoveFocusOnEnter(2, 13, 0);
    p.MoveFocusOnEnter(2, 13, 1);
    EXPECT_EQ(FocusName(), QStringLiteral("TextNo"));
}

}  // namespace

namespace {

using namespace testsupport;

TEST_F(InputPanelTest, TheRoundColumnsBoltCountIsReplacedByTyping)
{
    auto& p = StartPanel();
    ChoosePattern(10);
    QTest::mouseClick(p.Textntx, Qt::LeftButton);
    QCoreApplication::processEvents();
    Keys(p.Textntx, QStringLiteral("8"));
    EXPECT_EQ(p.Textntx->text(), QStringLiteral("8"));
}

}  // namespace
