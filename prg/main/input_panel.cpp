#include "prg/main/input_panel.h"

#include "platform/files/paths.h"
#include "platform/forms/vb_colors.h"
#include "platform/forms/widget_colors.h"
#include "platform/text/number_text.h"
#include "platform/text/val.h"
#include "prg/main/main_messages.h"
#include "prg/main/pattern_table.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quorvel {

namespace {

namespace forms = platform::forms;
namespace text = platform::text;

template <typename Widget>
Widget* Named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QLineEdit* Box(const QString& name, int widthPixels = 80)
{
    auto* box = Named(new QLineEdit, name);
    box->setFixedWidth(widthPixels);
    return box;
}

void Lock(QLineEdit& box)
{
    box.setReadOnly(true);
    forms::SetBackColor(box, forms::vbButtonFace);
}

}  // namespace

InputPanel::InputPanel(ProgramState& state, const std::int16_t& gridRows, QWidget* parent)
    : QWidget(parent), m_state(state), m_gridRows(gridRows)
{
    setObjectName(QStringLiteral("InputPanel"));
    SSTab1 = Named(new QTabWidget, QStringLiteral("SSTab1"));
    SSTab1->addTab(BuildPage0(), QStringLiteral("回転剛性の計算用"));
    SSTab1->addTab(BuildPage1(), QStringLiteral("ﾍﾞｰｽﾌﾟﾚｰﾄ・ｱﾝｶｰﾎﾞﾙﾄの設計用追加分"));
    SSTab1->addTab(BuildPage2(), QStringLiteral("材料強度"));

    Labelモード = Named(new QLabel, QStringLiteral("Labelモード"));
    Labelデータ数 = Named(new QLabel, QStringLiteral("Labelデータ数"));
    auto* countCaption = new QLabel(QStringLiteral("データ数 / 入力行数："));
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(Labelモード, 1);
    modeRow->addWidget(countCaption);
    modeRow->addWidget(Labelデータ数);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BuildHeader());
    layout->addWidget(SSTab1, 1);
    layout->addLayout(modeRow);
}

QWidget* InputPanel::BuildHeader()
{
    auto* header = new QWidget;
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    Lbl工事名 = Named(new QLabel, QStringLiteral("Lbl工事名"));
    Lblデータ名 = Named(new QLabel, QStringLiteral("Lblデータ名"));
    LblDataDir = Named(new QLabel, QStringLiteral("LblDataDir"));
    Lbl崩壊メカ時 = Named(new QLabel, QStringLiteral("Lbl崩壊メカ時"));
    for (QLabel* value : {Lbl工事名, Lblデータ名, LblDataDir}) {
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setMinimumWidth(220);
    }
    grid->addWidget(new QLabel(QStringLiteral("工事名")), 0, 0);
    grid->addWidget(Lbl工事名, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("データ名")), 0, 2);
    grid->addWidget(Lblデータ名, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("データフォルダ")), 1, 0);
    grid->addWidget(LblDataDir, 1, 1, 1, 3);
    grid->addWidget(Lbl崩壊メカ時, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return header;
}

QWidget* InputPanel::BuildPage0()
{
    auto* page = new QWidget;
    TextNo = Box(QStringLiteral("TextNo"), 60);
    Text適用 = Box(QStringLiteral("Text適用"), 260);
    ImageCombo1 = Named(new QComboBox, QStringLiteral("ImageCombo1"));
    ImageCombo1->setIconSize(QSize(20, 20));
    ImageCombo1->setMinimumWidth(130);
    Lbl_ImageComboIndex = Named(new QLabel, QStringLiteral("Lbl_ImageComboIndex"));
    Picture1 = Named(new QLabel, QStringLiteral("Picture1"));
    Picture1->setFixedSize(240, 240);
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAlignment(Qt::AlignCenter);
    Cmb材種指定 = Named(new QComboBox, QStringLiteral("Cmb材種指定"));
    Cmb材種指定->setMinimumWidth(110);
    TextBx = Box(QStringLiteral("TextBx"));
    Textdcx = Box(QStringLiteral("Textdcx"));
    Textdcy = Box(QStringLiteral("Textdcy"));
    Textntx = Box(QStringLiteral("Textntx"), 50);
    Textnty = Box(QStringLiteral("Textnty"), 50);
    TextABYe0 = Box(QStringLiteral("TextABYe0"));
    Btn実行1 = Named(new QPushButton, QStringLiteral("Btn実行1"));

    auto* caseRow = new QHBoxLayout;
    caseRow->addWidget(new QLabel(QStringLiteral("データNo")));
    caseRow->addWidget(TextNo);
    caseRow->addSpacing(12);
    caseRow->addWidget(new QLabel(QStringLiteral("適用")));
    caseRow->addWidget(Text適用);
    caseRow->addStretch(1);

    auto* form = new QFormLayout;
    auto* patternRow = new QHBoxLayout;
    patternRow->addWidget(ImageCombo1);
    patternRow->addWidget(Lbl_ImageComboIndex);
    patternRow->addStretch(1);
    form->addRow(QStringLiteral("柱脚タイプ"), patternRow);
    auto* gradeRow = new QHBoxLayout;
    gradeRow->addWidget(Cmb材種指定);
    gradeRow->addStretch(1);
    form->addRow(QStringLiteral("材種"), gradeRow);
    form->addRow(QStringLiteral("ベースプレート Bx"), TextBx);
    auto* halfRow = new QHBoxLayout;
    halfRow->addWidget(Textdcx);
    halfRow->addWidget(new QLabel(QStringLiteral("dcy")));
    halfRow->addWidget(Textdcy);
    halfRow->addStretch(1);
    form->addRow(QStringLiteral("dcx"), halfRow);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(Textntx);
    countRow->addWidget(new QLabel(QStringLiteral("nty")));
    countRow->addWidget(Textnty);
    countRow->addStretch(1);
    form->addRow(QStringLiteral("アンカーボルト本数 ntx"), countRow);
    form->addRow(QStringLiteral("ヤング係数 E"), TextABYe0);

    auto* left = new QVBoxLayout;
    left->addLayout(caseRow);
    left->addLayout(form);
    left->addStretch(1);
    left->addWidget(Btn実行1, 0, Qt::AlignLeft);

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addWidget(Picture1, 0, Qt::AlignTop);
    return page;
}

QWidget* InputPanel::BuildPage1()
{
    auto* page = new QWidget;
    TextNo2 = Box(QStringLiteral("TextNo2"), 60);
    Text適用2 = Box(QStringLiteral("Text適用2"), 260);
    TextNo2->setReadOnly(true);
    Text適用2->setReadOnly(true);

    Frame3 = Named(new QGroupBox(QStringLiteral("リブプレート")), QStringLiteral("Frame3"));
    OptRib[0] = Named(new QRadioButton(QStringLiteral("なし")), QStringLiteral("OptRib(0)"));
    OptRib[1] = Named(new QRadioButton(QStringLiteral("あり")), QStringLiteral("OptRib(1)"));
    auto* ribs = new QHBoxLayout(Frame3);
    ribs->addWidget(OptRib[0]);
    ribs->addWidget(OptRib[1]);
    ribs->addStretch(1);

    Frame2 = Named(new QGroupBox(QStringLiteral("設計方針")), QStringLiteral("Frame2"));
    OptSisin[0] = Named(new QRadioButton(QStringLiteral("1) 伸びあり、柱脚塑性化")), QStringLiteral("OptSisin(0)"));
    OptSisin[1] = Named(new QRadioButton(QStringLiteral("2) 伸びあり、柱部材塑性化")), QStringLiteral("OptSisin(1)"));
    OptSisin[2] = Named(new QRadioButton(QStringLiteral("3) 伸びなし")), QStringLiteral("OptSisin(2)"));
    // The foundation-column and anchor-plate inputs: switched off, so the frame is never shown.
    Frame1 = Named(new QGroupBox(QStringLiteral("基礎柱・アンカープレート")), QStringLiteral("Frame1"));
    Frame1->hide();
    auto* policies = new QVBoxLayout(Frame2);
    for (QRadioButton* option : OptSisin)
        policies->addWidget(option);
    policies->addWidget(Frame1);

    Btn実行2 = Named(new QPushButton, QStringLiteral("Btn実行2"));

    auto* caseRow = new QHBoxLayout;
    caseRow->addWidget(new QLabel(QStringLiteral("データNo")));
    caseRow->addWidget(TextNo2);
    caseRow->addSpacing(12);
    caseRow->addWidget(new QLabel(QStringLiteral("適用")));
    caseRow->addWidget(Text適用2);
    caseRow->addStretch(1);

    auto* frames = new QHBoxLayout;
    frames->addWidget(Frame3, 1, Qt::AlignTop);
    frames->addWidget(Frame2, 1, Qt::AlignTop);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(caseRow);
    layout->addLayout(frames);
    layout->addStretch(1);
    layout->addWidget(Btn実行2, 0, Qt::AlignLeft);
    return page;
}

QWidget* InputPanel::BuildPage2()
{
    auto* page = new QWidget;
    TextABYe = Box(QStringLiteral("TextABYe"));
    Btn実行3 = Named(new QPushButton, QStringLiteral("Btn実行3"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("アンカーボルトのヤング係数 E"), TextABYe);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addWidget(Btn実行3, 0, Qt::AlignLeft);
    return page;
}

void InputPanel::FillPatternChooser()
{
    ImageCombo1->clear();
    for (const PatternEntry& entry : kPatternEntries) {
        const QString icon = platform::files::InProgramFolder(
            m_state.AppPath, platform::files::kImageFolder + QStringLiteral("icons/") + QString::fromUtf16(entry.Key)
                                 + QStringLiteral(".gif"));
        ImageCombo1->addItem(QIcon(icon), QString::fromUtf16(entry.Caption), QString::fromUtf16(entry.Key));
    }
    // Only a pick by the user is the chooser's click; code selects entries without one.
    QObject::connect(ImageCombo1, &QComboBox::activated, this, [this](int) { PatternChosen(); });
}

void InputPanel::FillSteelGrades()
{
    Cmb材種指定->clear();
    for (const char16_t* grade : kSteelGrades)
        Cmb材種指定->addItem(QString::fromUtf16(grade));
    Cmb材種指定->setCurrentIndex(0);
    // Choosing a grade, by the user or by code, moves on to the base plate.
    QObject::connect(Cmb材種指定, &QComboBox::currentIndexChanged, this, [this](int) { TextBx->setFocus(); });
}

void InputPanel::ResetInputFields()
{
    for (QLineEdit* box : {TextNo, Text適用})
        box->clear();
    for (QLineEdit* box : {TextBx, TextABYe0})
        box->setText(QStringLiteral("0"));
    TextABYe->setText(text::Str(static_cast<std::int16_t>(210)));
    OptRib[1]->setChecked(true);
    OptSisin[0]->setChecked(true);
    Frame1->hide();
    Textdcx->setText(QStringLiteral("0"));
    Textdcy->setText(QStringLiteral("0"));
    NewCase();
    m_state.DataChanged = 0;
    Lock(*Textntx);
    Lock(*Textnty);
    RefreshHeader();
    TextABYe0->setText(TextABYe->text());
    SSTab1->setCurrentIndex(0);
    FocusCaseNumber();
}

void InputPanel::ResetFocusedGroup()
{
    TextNo->clear();
    Text適用->clear();
}

void InputPanel::NewCase()
{
    ShowCaseCount();
    TextNo->setText(text::CStr(static_cast<std::int16_t>(m_state.CaseCount + 1)));
    TextNo2->setText(TextNo->text());
    ShowInputMode(TextNo->text());
}

void InputPanel::RefreshHeader()
{
    Lbl工事名->setText(m_state.ProjectName);
    Lblデータ名->setText(m_state.DataName);
    LblDataDir->setText(m_state.DataFolder.isEmpty() ? QString() : m_state.DataFolder + QLatin1Char('/'));
    ShowCaseCount();
    forms::SetForeColor(*Labelデータ数, m_state.DataChanged == -1 ? forms::vbRed : forms::vbBlack);
}

void InputPanel::ShowCaseCount()
{
    Labelデータ数->setText(QString::number(m_state.CaseCount) + QStringLiteral(" / ") + QString::number(m_gridRows));
}

void InputPanel::ShowInputMode(const QString& noText)
{
    TextNo2->setText(TextNo->text());
    const int n = text::CInt(text::Val(noText)).value_or(0);
    const bool adding = n > m_state.CaseCount;
    const QString mode = adding ? QStringLiteral("追加") : QStringLiteral("修正");
    const QString partA = adding ? QStringLiteral("内の入力済みデータ") : QStringLiteral("の空欄部分");
    const QString partB = adding ? QStringLiteral("そのデータの「修正") : QStringLiteral("データの「追加");
    Labelモード->setText(QStringLiteral("現在は ") + mode + QStringLiteral("モードです") + QStringLiteral(" （リスト") + partA
                         + QStringLiteral("をクリックすると、") + partB + QStringLiteral("モード」になります）。"));
    forms::SetForeColor(*Labelモード, adding ? forms::vbBlue : forms::vbRed);
    for (QPushButton* button : {Btn実行1, Btn実行2, Btn実行3})
        button->setText(mode);
}

void InputPanel::ShowCollapseOutputState(int n)
{
    Lbl崩壊メカ時->setText(main_messages::CollapseOutputState(n));
}

void InputPanel::ApplyColumnType()
{
    const int ptn = m_state.ColumnType;
    const bool roundColumn = ptn == 10;
    Textntx->setReadOnly(!roundColumn);
    forms::SetBackColor(*Textntx, roundColumn ? forms::vbWindowBackground : forms::vbButtonFace);
    const QString count = ptn == 5 || ptn == 6 ? QStringLiteral("1")
        : ptn == 9                             ? QStringLiteral("3")
        : roundColumn                          ? QStringLiteral("0")
                                               : QStringLiteral("2");
    Textntx->setText(count);
    Textnty->setText(count);
    Lbl_ImageComboIndex->setText(QStringLiteral("( ") + QString::number(ImageCombo1->currentIndex() + 1)
                                 + QStringLiteral(" / ") + QString::number(PatternCount) + QStringLiteral(" )"));
    ShowPicture();
}

void InputPanel::ShowPicture()
{
    const PatternEntry* entry = PatternEntryOf(m_state.ColumnType);
    // A missing picture leaves the box empty.
    Picture1->setPixmap(entry ? QPixmap(platform::files::InProgramFolder(
                                    m_state.AppPath, platform::files::kImageFolder + QString::fromUtf16(entry->Picture)))
                              : QPixmap());
}

void InputPanel::PatternChosen()
{
    m_state.ColumnType = static_cast<std::int16_t>(ChosenPattern());
    m_state.AcceptedColumnType = m_state.ColumnType;
    ApplyColumnType();
    const int ptn = m_state.ColumnType;
    const bool noRibs = ptn == 2 || ptn == 5 || ptn == 10 || ptn == 11;
    OptRib[noRibs ? 0 : 1]->setChecked(true);
    FocusCaseNumber();
}

int InputPanel::ChosenPattern() const
{
    return ImageCombo1->currentIndex() + 1;
}

void InputPanel::SelectSteelGrade(int index)
{
    if (index >= 0 && index < Cmb材種指定->count())
        Cmb材種指定->setCurrentIndex(index);
}

void InputPanel::FocusCaseNumber()
{
    TextNo->setFocus();
}

}  // namespace quorvel
