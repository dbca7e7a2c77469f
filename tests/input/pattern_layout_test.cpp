// The pattern chooser lays the panel out for each of the eleven column-base patterns.
#include "input_panel_fixture.h"

#include "platform/files/paths.h"
#include "platform/forms/twips.h"
#include "platform/forms/vb_colors.h"
#include "platform/forms/widget_colors.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

namespace {

using namespace testsupport;
namespace forms = platform::forms;

struct PatternRow {
    int ptn;
    const char* caption;
    const char* labels[9];  // Label1, Label2, Label51, Label52, Label53, Label4, Label54, Label6, Label25
    const char* offBoxes;   // section and bolt-position boxes emptied, disabled and grey
    const char* boltCount;
    bool countTyped;
    bool ribs;
    bool policy;
    bool yLoads;
    const char* picture;
};

// clang-format off
const PatternRow kPatterns[] = {
    {1, "TypⅠ", {"H", "B", "t1", "t2", "r", "Bx", "By", "dtx(=dty)", ""}, "Textdty", "2", false, true, true, false, "Type1-2.gif"},
    {2, "TypⅡ", {"H", "B", "t1", "t2", "r", "Bx", "By", "dtx(=dty)", ""}, "Textdty", "2", false, false, true, false, "Type2-2.gif"},
    {3, "TypⅡ-1", {"H", "B", "t1", "t2", "r", "Bx", "By", "dtx(=dty)", ""}, "Textdty", "2", false, true, true, false, "Type2-3.gif"},
    {4, "TypⅡ-2", {"H", "B", "t1", "t2", "r", "Bx", "By", "dtx(=dty)", ""}, "Textdty", "2", false, true, true, false, "Type2-4.gif"},
    {5, "TypⅢ", {"Dx", "Dy", "t", "", "r", "Bx", "By", "dtx(=dty)", ""}, "TextTf Textdty", "1", false, false, true, false, "Type3-1.gif"},
    {6, "TypⅢ-1", {"Dx", "Dy", "t", "", "r", "Bx", "By", "dtx(=dty)", ""}, "TextTf Textdty", "1", false, true, true, false, "Type3-2.gif"},
    {7, "TypⅣ-1", {"Dx", "Dy", "t", "", "r", "Bx", "By", "dtx(=dty)", ""}, "TextTf Textdty", "2", false, true, true, false, "Type4-1.gif"},
    {8, "TypⅣ-2", {"Dx", "Dy", "t", "", "r", "Bx", "By", "dtx(=dty)", ""}, "TextTf Textdty", "2", false, true, true, false, "Type4-2.gif"},
    {9, "TypⅤ", {"Dx", "Dy", "t", "", "r", "Bx", "By", "dtx(=dty)", ""}, "TextTf Textdty", "3", false, true, true, false, "Type5-1.gif"},
    {10, "TypⅥ", {"φ", "t", "", "", "", "RR", "a", "", ""}, "TextTw TextTf Textr Textdtx Textdty", "0", true, false, false, false, "Type6.gif"},
    {11, "TypⅦ", {"Dx(=Dy)", "", "t", "", "r", "Bx", "By", "dtx", "dty"}, "TextDy TextTf", "2", false, false, true, true, "Type7.gif"},
};
// clang-format on

TEST_F(InputPanelTest, EachPatternLaysThePanelOut)
{
    StartPanel();
    auto& p = P();
    const QString labelNames[] = {"Label1", "Label2",  "Label51", "Label52", "Label53",
                                  "Label4", "Label54", "Label6",  "Label25"};
    const QString layoutBoxes[] = {"TextDx", "TextDy", "TextTw", "TextTf", "Textr", "Textdtx", "Textdty"};
    for (const PatternRow& row : kPatterns) {
        SCOPED_TRACE(testing::Message() << "pattern " << row.ptn);
        // Typed values that the layout resets, and one it keeps.
        for (const QString& name : layoutBoxes)
            p.findChild<QLineEdit*>(name)->setText(QStringLiteral("77"));
        p.TextBx->setText(QStringLiteral("650"));
        ShowPage(2);
        ChoosePattern(row.ptn);

        EXPECT_EQ(p.ImageCombo1->currentText(), QString::fromUtf8(row.caption));
        EXPECT_EQ(state.ColumnType, row.ptn);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(p.findChild<QLabel*>(labelNames[i])->text(), QString::fromUtf8(row.labels[i]))
                << labelNames[i].toStdString();
        const QStringList off = QString::fromUtf8(row.offBoxes).split(QLatin1Char(' '));
        for (const QString& name : layoutBoxes) {
            const QLineEdit& box = *p.findChild<QLineEdit*>(name);
            const bool isOff = off.contains(name);
            EXPECT_EQ(box.isEnabled(), !isOff) << name.toStdString();
            EXPECT_EQ(forms::BackColor(box), isOff ? forms::vbButtonFace : forms::vbWindowBackground)
                << name.toStdString();
            EXPECT_EQ(box.text(), isOff ? QString() : QStringLiteral("0")) << name.toStdString();
        }
        EXPECT_EQ(p.TextBx->text(), QStringLiteral("650"));

        EXPECT_EQ(p.Textntx->text(), QString::fromUtf8(row.boltCount));
        EXPECT_EQ(p.Textnty->text(), QString::fromUtf8(row.boltCount));
        EXPECT_EQ(p.Textntx->isReadOnly(), !row.countTyped);
        EXPECT_EQ(p.Label本数注意->text(),
                  row.countTyped ? QStringLiteral("アンカーボルトの本数は8本以上") : QString());

        EXPECT_EQ(p.Frame3->isEnabled(), row.ribs);
        EXPECT_EQ(p.OptRib[1]->isChecked(), row.ribs) << "the pattern's rib default";
        EXPECT_EQ(p.TextRibt->isEnabled(), row.ribs);
        EXPECT_EQ(p.Frame2->isEnabled(), row.policy);
        EXPECT_TRUE(p.Frame1->isHidden());

        for (QLineEdit* y : {p.TextNEy, p.TextMpy, p.TextQdy}) {
            EXPECT_EQ(y->isEnabled(), row.yLoads);
            EXPECT_EQ(!y->isHidden(), row.yLoads);
        }
        EXPECT_EQ(!p.Label24->isHidden(), row.yLoads);
        for (QLabel* unit : {p.Label35, p.Label37, p.Label38}) {
            EXPECT_EQ(forms::TwipsLeft(*unit), row.yLoads ? 3240 : 2520);
            EXPECT_FALSE(unit->isHidden());
        }

        EXPECT_EQ(p.Lbl_ImageComboIndex->text(), QStringLiteral("( %1 / 11 )").arg(row.ptn));
        const QString picture = platform::files::InProgramFolder(state.AppPath, platform::files::kImageFolder +
                                                                                    QString::fromUtf8(row.picture));
        const QImage shown = p.Picture1->pixmap().toImage();
        EXPECT_FALSE(shown.isNull());
        EXPECT_EQ(shown, QPixmap(picture).toImage());
        EXPECT_EQ(p.SSTab1->currentIndex(), 0) << "the layout ends on the first page";
        EXPECT_EQ(FocusName(), QStringLiteral("TextNo"));
    }
}

TEST_F(InputPanelTest, EveryPictureOfTheImageFolderLoads)
{
    StartPanel();
    for (const PatternRow& row : kPatterns) {
        const QString picture = platform::files::InProgramFolder(state.AppPath, platform::files::kImageFolder +
                                                                                    QString::fromUtf8(row.picture));
        EXPECT_FALSE(QPixmap(picture).isNull()) << row.picture;
        EXPECT_FALSE(P().ImageCombo1->itemIcon(row.ptn - 1).isNull()) << row.ptn;
    }
}

}  // namespace
