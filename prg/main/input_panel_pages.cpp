// The layout of the input panel: the header labels, the three pages of SSTab1 and the mode line. Sizes are
// twips, so that the panel reads the same at 96 dpi as the window around it was laid out for.
#include "prg/main/input_panel.h"

#include "platform/forms/twips.h"
#include "platform/forms/vb_colors.h"
#include "platform/forms/widget_colors.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quorvel {

using namespace Qt::Literals::StringLiterals;
namespace forms = platform::forms;

namespace {

constexpr int kBoxWidth = 900;  // a number box
constexpr int kBoxHeight = 300;
constexpr int kRowPitch = 360;  // rows of the load frame
constexpr int kButtonWidth = 1200;

template <typename Widget> Widget* Named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QLabel* Caption(const QString& text, const QString& name = QString())
{
    auto* label = new QLabel(text);
    if (!name.isEmpty())
        label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* Heading(const QString& text)
{
    auto* label = new QLabel(text);
    QFont bold;  // only the weight: family and size follow the panel
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QLabel* Unit(const QString& text) { return new QLabel(text); }

QPushButton* ExecuteButton(const QString& name)
{
    auto* button = Named(new QPushButton, name);
    forms::SetTwipsWidth(*button, kButtonWidth);
    button->setFixedWidth(button->width());
    return button;
}

// A box of the panel that shows a value and is never typed into.
void DisplayOnly(QLineEdit& box)
{
    box.setReadOnly(true);
    box.setFocusPolicy(Qt::NoFocus);
    forms::SetBackColor(box, forms::vbButtonFace);
}

// One row "caption [box] unit" of a grid of such rows.
void AddRow(QGridLayout& grid, int row, QLabel* caption, QWidget* box, const QString& unit)
{
    grid.addWidget(caption, row, 0);
    grid.addWidget(box, row, 1);
    if (!unit.isEmpty())
        grid.addWidget(Unit(unit), row, 2);
}

QGridLayout* RowsGrid()
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    grid->setColumnMinimumWidth(2, 44);
    return grid;
}

// A caption left of a box at a position in twips (the load frame is laid out by position).
QLabel* PlaceLabel(QWidget& parent, const QString& text, int left, int top, int width, Qt::Alignment align)
{
    auto* label = new QLabel(text, &parent);
    label->setAlignment(align | Qt::AlignVCenter);
    forms::MoveTwips(*label, left, top, width, kBoxHeight);
    return label;
}

// Pages 1 and 2: the case row above the page's row of frames.
void LayOutCaseAndFrames(QWidget& page, QHBoxLayout* caseRow, QHBoxLayout* frames)
{
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addLayout(caseRow);
    layout->addLayout(frames, 1);
}

}  // namespace

QLineEdit* InputPanel::Box(const QString& name, int widthTwips)
{
    auto* box = Named(new QLineEdit, name);
    forms::SetTwipsWidth(*box, widthTwips);
    box->setFixedWidth(box->width());
    box->installEventFilter(this);
    m_texts.Boxes.insert(name, box);
    return box;
}

QWidget* InputPanel::BuildHeader()
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    Lbl工事名 = Named(new QLabel, u"Lbl工事名"_s);
    Lblデータ名 = Named(new QLabel, u"Lblデータ名"_s);
    LblDataDir = Named(new QLabel, u"LblDataDir"_s);
    Lbl崩壊メカ時 = Named(new QLabel, u"Lbl崩壊メカ時"_s);
    for (QLabel* value : {Lbl工事名, Lblデータ名, LblDataDir}) {
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setMinimumWidth(120);
    }
    row->addWidget(new QLabel(u"工事名"_s));
    row->addWidget(Lbl工事名, 3);
    row->addWidget(new QLabel(u"データ名"_s));
    row->addWidget(Lblデータ名, 2);
    row->addWidget(new QLabel(u"フォルダ"_s));
    row->addWidget(LblDataDir, 3);
    row->addWidget(Lbl崩壊メカ時);
    return header;
}

// Page 0, 柱・ベースプレート・アンカーボルト: the case row, the frame of section, plate and bolt boxes, and the
// pattern chooser with its picture. The parts are built in this order, which is also the boxes' order.
QWidget* InputPanel::BuildPage0()
{
    auto* page = new QWidget;
    QHBoxLayout* caseRow = BuildCaseRow0();
    QGridLayout* section = BuildSectionRows();
    QGridLayout* plate = BuildPlateRows();
    QGridLayout* bolts = BuildBoltRows();

    Frame4 = Named(new QGroupBox(u"柱・ベースプレート・アンカーボルト"_s), u"Frame4"_s);
    auto* frameRow = new QHBoxLayout(Frame4);
    frameRow->setContentsMargins(6, 4, 6, 4);
    frameRow->setSpacing(14);
    frameRow->addLayout(section);
    frameRow->addLayout(plate);
    frameRow->addLayout(bolts, 1);
    for (QGridLayout* grid : {section, plate, bolts})
        grid->setRowStretch(grid->rowCount(), 1);

    auto* left = new QVBoxLayout;
    left->addLayout(caseRow);
    left->addWidget(Frame4, 1);

    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addLayout(left, 1);
    layout->addLayout(BuildPatternChooser());
    return page;
}

// The case number, the remark and the page's button "追加"/"修正".
QHBoxLayout* InputPanel::BuildCaseRow0()
{
    TextNo = Box(u"TextNo"_s, 750);
    Text適用 = Box(u"Text適用"_s, 4800);
    Btn実行1 = ExecuteButton(u"Btn実行1"_s);
    auto* caseRow = new QHBoxLayout;
    caseRow->addWidget(new QLabel(u"データNo"_s));
    caseRow->addWidget(TextNo);
    caseRow->addSpacing(12);
    caseRow->addWidget(new QLabel(u"適用"_s));
    caseRow->addWidget(Text適用);
    caseRow->addStretch(1);
    caseRow->addWidget(Btn実行1);
    return caseRow;
}

// Column section and steel grade.
QGridLayout* InputPanel::BuildSectionRows()
{
    Cmb材種指定 = Named(new QComboBox, u"Cmb材種指定"_s);
    forms::SetTwipsWidth(*Cmb材種指定, 1500);
    Cmb材種指定->setFixedWidth(Cmb材種指定->width());
    Label1 = Caption(QString(), u"Label1"_s);
    Label2 = Caption(QString(), u"Label2"_s);
    Label51 = Caption(QString(), u"Label51"_s);
    Label52 = Caption(QString(), u"Label52"_s);
    Label53 = Caption(QString(), u"Label53"_s);
    TextDx = Box(u"TextDx"_s, kBoxWidth);
    TextDy = Box(u"TextDy"_s, kBoxWidth);
    TextTw = Box(u"TextTw"_s, kBoxWidth);
    TextTf = Box(u"TextTf"_s, kBoxWidth);
    Textr = Box(u"Textr"_s, kBoxWidth);
    auto* section = RowsGrid();
    section->addWidget(Heading(u"柱"_s), 0, 0, 1, 3);
    section->addWidget(Caption(u"材種"_s), 1, 0);
    section->addWidget(Cmb材種指定, 1, 1, 1, 2);
    AddRow(*section, 2, Label1, TextDx, u"mm"_s);
    AddRow(*section, 3, Label2, TextDy, u"mm"_s);
    AddRow(*section, 4, Label51, TextTw, u"mm"_s);
    AddRow(*section, 5, Label52, TextTf, u"mm"_s);
    AddRow(*section, 6, Label53, Textr, u"mm"_s);
    section->setColumnMinimumWidth(0, 56);
    return section;
}

// Base plate and the half column sizes derived from the section.
QGridLayout* InputPanel::BuildPlateRows()
{
    Label4 = Caption(QString(), u"Label4"_s);
    Label54 = Caption(QString(), u"Label54"_s);
    TextBx = Box(u"TextBx"_s, kBoxWidth);
    TextBy = Box(u"TextBy"_s, kBoxWidth);
    Textt = Box(u"Textt"_s, kBoxWidth);
    Textdcx = Box(u"Textdcx"_s, kBoxWidth);
    Textdcy = Box(u"Textdcy"_s, kBoxWidth);
    DisplayOnly(*Textdcx);
    DisplayOnly(*Textdcy);
    auto* plate = RowsGrid();
    plate->addWidget(Heading(u"ベースプレート"_s), 0, 0, 1, 3);
    AddRow(*plate, 1, Label4, TextBx, u"mm"_s);
    AddRow(*plate, 2, Label54, TextBy, u"mm"_s);
    AddRow(*plate, 3, Caption(u"t"_s), Textt, u"mm"_s);
    AddRow(*plate, 4, Caption(u"dcx"_s), Textdcx, u"mm"_s);
    AddRow(*plate, 5, Caption(u"dcy"_s), Textdcy, u"mm"_s);
    plate->setColumnMinimumWidth(0, 36);
    return plate;
}

// Anchor bolts: positions, diameter and its list, length, counts and the modulus.
QGridLayout* InputPanel::BuildBoltRows()
{
    Label6 = Caption(QString(), u"Label6"_s);
    Label25 = Caption(QString(), u"Label25"_s);
    Textdtx = Box(u"Textdtx"_s, kBoxWidth);
    Textdty = Box(u"Textdty"_s, kBoxWidth);
    Textφ = Box(u"Textφ"_s, kBoxWidth);
    ComboABR = Named(new QComboBox, u"ComboABR"_s);
    ComboABR->setPlaceholderText(u"径の選択"_s);
    forms::SetTwipsWidth(*ComboABR, 1350);
    ComboABR->setFixedWidth(ComboABR->width());
    TextABLb = Box(u"TextABLb"_s, kBoxWidth);
    Textntx = Box(u"Textntx"_s, 600);
    Textnty = Box(u"Textnty"_s, 600);
    Label本数注意 = Named(new QLabel, u"Label本数注意"_s);
    TextABYe0 = Box(u"TextABYe0"_s, kBoxWidth);
    auto* counts = new QHBoxLayout;
    counts->setSpacing(4);
    counts->addWidget(Textntx);
    counts->addWidget(new QLabel(u"nty"_s));
    counts->addWidget(Textnty);
    counts->addWidget(new QLabel(u"本"_s));
    counts->addStretch(1);
    auto* bolts = RowsGrid();
    bolts->addWidget(Heading(u"アンカーボルト"_s), 0, 0, 1, 4);
    AddRow(*bolts, 1, Label6, Textdtx, u"mm"_s);
    AddRow(*bolts, 2, Label25, Textdty, u"mm"_s);
    AddRow(*bolts, 3, Caption(u"径 φ"_s), Textφ, u"mm"_s);
    bolts->addWidget(ComboABR, 3, 3);
    AddRow(*bolts, 4, Caption(u"長さ lb"_s), TextABLb, u"mm"_s);
    bolts->addWidget(Caption(u"本数 ntx"_s), 5, 0);
    bolts->addLayout(counts, 5, 1, 1, 3);
    bolts->addWidget(Label本数注意, 6, 1, 1, 3);
    AddRow(*bolts, 7, Caption(u"ヤング係数 E"_s), TextABYe0, u"kN/mm²"_s);
    bolts->setColumnStretch(4, 1);
    return bolts;
}

// Pattern chooser and the picture of the chosen pattern.
QVBoxLayout* InputPanel::BuildPatternChooser()
{
    ImageCombo1 = Named(new QComboBox, u"ImageCombo1"_s);
    ImageCombo1->setIconSize(QSize(32, 32));
    forms::SetTwipsWidth(*ImageCombo1, 1950);
    ImageCombo1->setFixedWidth(ImageCombo1->width());
    Lbl_ImageComboIndex = Named(new QLabel, u"Lbl_ImageComboIndex"_s);
    Picture1 = Named(new QLabel, u"Picture1"_s);
    Picture1->setFixedSize(242, 242);
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAlignment(Qt::AlignCenter);
    auto* chooserRow = new QHBoxLayout;
    chooserRow->addWidget(new QLabel(u"柱脚"_s));
    chooserRow->addWidget(ImageCombo1);
    chooserRow->addWidget(Lbl_ImageComboIndex);
    chooserRow->addStretch(1);
    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addLayout(chooserRow);
    right->addWidget(Picture1);
    right->addStretch(1);
    return right;
}

// Page 1, 設計用応力・リブ・設計方針: the case row shared with page 2, and the frames of the design loads, the
// rib plates and the design policy, built in this order.
QWidget* InputPanel::BuildPage1()
{
    auto* page = new QWidget;
    QHBoxLayout* caseRow = BuildCaseRow1();
    auto* frames = new QHBoxLayout;
    frames->addWidget(BuildLoadFrame());
    frames->addWidget(BuildRibFrame());
    frames->addWidget(BuildPolicyFrame());
    frames->addStretch(1);
    LayOutCaseAndFrames(*page, caseRow, frames);
    return page;
}

// The case boxes, shown only (the case is chosen on page 0), and the page's button.
QHBoxLayout* InputPanel::BuildCaseRow1()
{
    TextNo2 = Box(u"TextNo2"_s, 750);
    Text適用2 = Box(u"Text適用2"_s, 4800);
    TextNo2->setReadOnly(true);
    Text適用2->setReadOnly(true);
    Btn実行2 = ExecuteButton(u"Btn実行2"_s);
    // Pages 1 and 2 both show the case; the one row of its two boxes moves to the page shown.
    m_caseRow2 = new QWidget;
    auto* caseBoxes = new QHBoxLayout(m_caseRow2);
    caseBoxes->setContentsMargins(0, 0, 0, 0);
    caseBoxes->addWidget(new QLabel(u"データNo"_s));
    caseBoxes->addWidget(TextNo2);
    caseBoxes->addSpacing(12);
    caseBoxes->addWidget(new QLabel(u"適用"_s));
    caseBoxes->addWidget(Text適用2);
    auto* caseRow = new QHBoxLayout;
    m_caseRowSlots[1] = new QHBoxLayout;
    m_caseRowSlots[1]->addWidget(m_caseRow2);
    caseRow->addLayout(m_caseRowSlots[1]);
    caseRow->addStretch(1);
    caseRow->addWidget(Btn実行2);
    return caseRow;
}

// Design loads, laid out by position: the unit labels move right when the y column is shown.
QGroupBox* InputPanel::BuildLoadFrame()
{
    Frame5 = Named(new QGroupBox(u"設計用応力"_s), u"Frame5"_s);
    auto* loads = new QWidget(Frame5);
    loads->setObjectName(u"Frame5Grid"_s);
    constexpr int xLeft = 1800;
    constexpr int yLeft = 2520;
    constexpr int boxWidth = 660;
    PlaceLabel(*loads, u"x"_s, xLeft, 0, boxWidth, Qt::AlignHCenter);
    Label24 = PlaceLabel(*loads, u"y"_s, yLeft, 0, boxWidth, Qt::AlignHCenter);
    Label24->setObjectName(u"Label24"_s);
    const struct {
        const char16_t* caption;
        QLineEdit** x;
        const char16_t* xName;
        QLineEdit** y;
        const char16_t* yName;
        QLabel** unit;
        const char16_t* unitName;
        const char16_t* unitText;
    } rows[] = {
        {u"長期軸力 NL", &TextNL, u"TextNL", nullptr, nullptr, nullptr, nullptr, u"kN"},
        {u"短期軸力 NE", &TextNEx, u"TextNEx", &TextNEy, u"TextNEy", &Label35, u"Label35", u"kN"},
        {u"短期ﾓｰﾒﾝﾄ Mp", &TextMpx, u"TextMpx", &TextMpy, u"TextMpy", &Label37, u"Label37", u"kN･m"},
        {u"短期せん断力 Qd", &TextQdx, u"TextQdx", &TextQdy, u"TextQdy", &Label38, u"Label38", u"kN"},
    };
    int top = kRowPitch;
    for (const auto& r : rows) {
        PlaceLabel(*loads, QString::fromUtf16(r.caption), 0, top, xLeft - 90, Qt::AlignLeft);
        *r.x = Box(QString::fromUtf16(r.xName), boxWidth);
        (*r.x)->setParent(loads);
        forms::MoveTwips(**r.x, xLeft, top, boxWidth, kBoxHeight);
        QLabel* unit = PlaceLabel(*loads, QString::fromUtf16(r.unitText), yLeft, top, 720, Qt::AlignLeft);
        if (r.y) {
            *r.y = Box(QString::fromUtf16(r.yName), boxWidth);
            (*r.y)->setParent(loads);
            forms::MoveTwips(**r.y, yLeft, top, boxWidth, kBoxHeight);
            unit->setObjectName(QString::fromUtf16(r.unitName));
            *r.unit = unit;
        }
        top += kRowPitch;
    }
    forms::MoveTwips(*loads, 0, 0, 3240 + 720, top);
    auto* loadsLayout = new QVBoxLayout(Frame5);
    loadsLayout->setContentsMargins(8, 4, 8, 4);
    loads->setFixedSize(loads->size());
    loadsLayout->addWidget(loads);
    loadsLayout->addStretch(1);
    return Frame5;
}

// Rib plates.
QGroupBox* InputPanel::BuildRibFrame()
{
    Frame3 = Named(new QGroupBox(u"リブプレート"_s), u"Frame3"_s);
    OptRib[0] = Named(new QRadioButton(u"なし"_s), u"OptRib(0)"_s);
    OptRib[1] = Named(new QRadioButton(u"あり"_s), u"OptRib(1)"_s);
    TextRibt = Box(u"TextRibt"_s, kBoxWidth);
    TextRibb = Box(u"TextRibb"_s, kBoxWidth);
    TextRibh = Box(u"TextRibh"_s, kBoxWidth);
    TextRibS = Box(u"TextRibS"_s, kBoxWidth);
    auto* ribs = RowsGrid();
    auto* ribOptions = new QHBoxLayout;
    ribOptions->addWidget(OptRib[0]);
    ribOptions->addWidget(OptRib[1]);
    ribOptions->addStretch(1);
    ribs->addLayout(ribOptions, 0, 0, 1, 3);
    const QString ribCaptions[] = {u"t ="_s, u"b ="_s, u"h ="_s, u"すみ肉ｻｲｽﾞ="_s};
    QLineEdit* ribBoxes[] = {TextRibt, TextRibb, TextRibh, TextRibS};
    for (int i = 0; i < 4; ++i) {
        RibLabels[static_cast<std::size_t>(i)] = Caption(ribCaptions[i]);
        RibLabels[static_cast<std::size_t>(i) + 4] = Unit(u"mm"_s);
        ribs->addWidget(RibLabels[static_cast<std::size_t>(i)], i + 1, 0);
        ribs->addWidget(ribBoxes[i], i + 1, 1);
        ribs->addWidget(RibLabels[static_cast<std::size_t>(i) + 4], i + 1, 2);
    }
    ribs->setRowStretch(5, 1);
    Frame3->setLayout(ribs);
    return Frame3;
}

// Design policy; the foundation-column and anchor-plate frame inside it is switched off.
QGroupBox* InputPanel::BuildPolicyFrame()
{
    Frame2 = Named(new QGroupBox(u"設計方針"_s), u"Frame2"_s);
    OptSisin[0] = Named(new QRadioButton(u"1) 伸びあり、柱脚塑性化"_s), u"OptSisin(0)"_s);
    OptSisin[1] = Named(new QRadioButton(u"2) 伸びあり、柱部材塑性化"_s), u"OptSisin(1)"_s);
    OptSisin[2] = Named(new QRadioButton(u"3) 伸びなし"_s), u"OptSisin(2)"_s);
    Frame1 = Named(new QGroupBox(u"基礎柱・アンカープレート"_s), u"Frame1"_s);
    TextFDx = Box(u"TextFDx"_s, kBoxWidth);
    TextFDy = Box(u"TextFDy"_s, kBoxWidth);
    TextAPLL = Box(u"TextAPLL"_s, kBoxWidth);
    TextAPLB = Box(u"TextAPLB"_s, kBoxWidth);
    auto* foundation = RowsGrid();
    AddRow(*foundation, 0, Caption(u"FDx"_s), TextFDx, u"mm"_s);
    AddRow(*foundation, 1, Caption(u"FDy"_s), TextFDy, u"mm"_s);
    AddRow(*foundation, 2, Caption(u"APLL"_s), TextAPLL, u"mm"_s);
    AddRow(*foundation, 3, Caption(u"APLB"_s), TextAPLB, u"mm"_s);
    Frame1->setLayout(foundation);
    Frame1->hide();
    auto* policies = new QVBoxLayout(Frame2);
    for (QRadioButton* option : OptSisin)
        policies->addWidget(option);
    policies->addWidget(Frame1);
    policies->addStretch(1);
    return Frame2;
}

QWidget* InputPanel::BuildPage2()
{
    auto* page = new QWidget;
    Btn実行3 = ExecuteButton(u"Btn実行3"_s);

    TextABF = Box(u"TextABF"_s, kBoxWidth);
    TextABLFt = Box(u"TextABLFt"_s, kBoxWidth);
    TextABSFt = Box(u"TextABSFt"_s, kBoxWidth);
    TextABYe = Box(u"TextABYe"_s, kBoxWidth);
    TextBPF = Box(u"TextBPF"_s, kBoxWidth);
    TextBPLFt = Box(u"TextBPLFt"_s, kBoxWidth);
    TextBPSFt = Box(u"TextBPSFt"_s, kBoxWidth);
    TextBPLFs = Box(u"TextBPLFs"_s, kBoxWidth);
    TextBPSFs = Box(u"TextBPSFs"_s, kBoxWidth);
    TextcF = Box(u"TextcF"_s, kBoxWidth);
    TextLcFc = Box(u"TextLcFc"_s, kBoxWidth);
    TextScFc = Box(u"TextScFc"_s, kBoxWidth);
    for (QLineEdit* derived : {TextABLFt, TextABSFt, TextBPLFt, TextBPSFt, TextBPLFs, TextBPSFs, TextLcFc, TextScFc})
        DisplayOnly(*derived);

    // Columns: member, strength caption, strength, unit, allowable caption, long term, short term, unit.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    auto* strengthTitle = new QLabel(u"材料強度"_s);
    auto* longTitle = new QLabel(u"長期"_s);
    auto* shortTitle = new QLabel(u"短期"_s);
    for (QLabel* title : {strengthTitle, longTitle, shortTitle})
        title->setAlignment(Qt::AlignCenter);
    grid->addWidget(strengthTitle, 0, 2);
    grid->addWidget(new QLabel(u"許容応力度"_s), 0, 4);
    grid->addWidget(longTitle, 0, 5);
    grid->addWidget(shortTitle, 0, 6);
    const QString stress = u"N/mm²"_s;
    auto addRow = [&](int row, const QString& member, const QString& strengthCaption, QLineEdit* strength,
                      const QString& strengthUnit, const QString& allowableCaption, QLineEdit* longTerm,
                      QLineEdit* shortTerm) {
        if (!member.isEmpty())
            grid->addWidget(new QLabel(member), row, 0);
        if (strength) {
            grid->addWidget(Caption(strengthCaption), row, 1);
            grid->addWidget(strength, row, 2);
            grid->addWidget(Unit(strengthUnit), row, 3);
        }
        if (longTerm) {
            grid->addWidget(Caption(allowableCaption), row, 4);
            grid->addWidget(longTerm, row, 5);
            grid->addWidget(shortTerm, row, 6);
            grid->addWidget(Unit(stress), row, 7);
        }
    };
    addRow(1, u"アンカーボルト"_s, u"F ="_s, TextABF, stress, u"ft ="_s, TextABLFt, TextABSFt);
    addRow(2, QString(), u"E ="_s, TextABYe, u"kN/mm²"_s, QString(), nullptr, nullptr);
    addRow(3, u"ベースプレート"_s, u"F ="_s, TextBPF, stress, u"fb ="_s, TextBPLFt, TextBPSFt);
    addRow(4, QString(), QString(), nullptr, QString(), u"fs ="_s, TextBPLFs, TextBPSFs);
    addRow(5, u"基礎コンクリート"_s, u"Fc ="_s, TextcF, stress, u"fc ="_s, TextLcFc, TextScFc);
    grid->setColumnMinimumWidth(3, 56);
    grid->setColumnMinimumWidth(7, 44);

    Frame6 = Named(new QGroupBox(u"材料強度と許容応力度"_s), u"Frame6"_s);
    auto* frameLayout = new QVBoxLayout(Frame6);
    frameLayout->addLayout(grid);
    frameLayout->addStretch(1);

    auto* caseRow = new QHBoxLayout;
    m_caseRowSlots[2] = new QHBoxLayout;
    caseRow->addLayout(m_caseRowSlots[2]);
    caseRow->addStretch(1);
    caseRow->addWidget(Btn実行3);
    auto* frames = new QHBoxLayout;
    frames->addWidget(Frame6);
    frames->addStretch(1);
    LayOutCaseAndFrames(*page, caseRow, frames);
    return page;
}

}  // namespace quorvel
