// The input panel's construction, its lists and its header, mode and count labels.
#include "prg/main/input_panel.h"

#include "platform/files/paths.h"
#include "platform/forms/cell_grid.h"
#include "platform/forms/vb_colors.h"
#include "platform/forms/widget_colors.h"
#include "platform/text/val.h"
#include "prg/main/box_number.h"
#include "prg/main/main_messages.h"
#include "prg/main/pattern_table.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace quorvel {

using namespace Qt::Literals::StringLiterals;
namespace forms = platform::forms;
namespace text = platform::text;

InputPanel::InputPanel(ProgramState& state, const std::int16_t& gridRows, std::int16_t& panelReady, QWidget* parent)
    : QWidget(parent), m_state(state), m_gridRows(gridRows), m_panelReady(panelReady)
{
    setObjectName(u"InputPanel"_s);
    setFont(QFont(u"ＭＳ Ｐゴシック"_s, 9));
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(u"SSTab1"_s);
    SSTab1->addTab(BuildPage0(), u"回転剛性の計算用"_s);
    SSTab1->addTab(BuildPage1(), u"ﾍﾞｰｽﾌﾟﾚｰﾄ・ｱﾝｶｰﾎﾞﾙﾄの設計用追加分"_s);
    SSTab1->addTab(BuildPage2(), u"材料強度"_s);

    Labelモード = new QLabel;
    Labelモード->setObjectName(u"Labelモード"_s);
    Labelデータ数 = new QLabel;
    Labelデータ数->setObjectName(u"Labelデータ数"_s);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(Labelモード, 1);
    modeRow->addWidget(new QLabel(u"データ数 / 入力行数："_s));
    modeRow->addWidget(Labelデータ数);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(BuildHeader());
    layout->addWidget(SSTab1, 1);
    layout->addLayout(modeRow);

    ConnectHandlers();
}

void InputPanel::Attach(const InputPanelHost& host) { m_host = host; }

// ---- box texts by name

QLineEdit& InputPanel::BoxTexts::Box(const QString& box) const
{
    QLineEdit* found = Boxes.value(box);
    if (!found)
        throw std::logic_error("the input panel has no box " + box.toStdString());
    return *found;
}

QString InputPanel::BoxTexts::Text(const QString& box) const { return Box(box).text(); }

void InputPanel::BoxTexts::SetText(const QString& box, const QString& text) { Box(box).setText(text); }

// ---- lists

void InputPanel::FillPatternChooser()
{
    ImageCombo1->clear();
    for (const PatternEntry& entry : kPatternEntries) {
        const QString icon = platform::files::InProgramFolder(
            m_state.AppPath, platform::files::kImageFolder + u"icons/"_s + QString::fromUtf16(entry.Key) + u".gif"_s);
        ImageCombo1->addItem(QIcon(icon), QString::fromUtf16(entry.Caption), QString::fromUtf16(entry.Key));
    }
    // The bolt names of the anchor-bolt master offer the diameters the report knows.
    ComboABR->clear();
    for (const AnchorBoltRecord& bolt : m_state.AnchorBoltTable)
        if (!bolt.Name.trimmed().isEmpty())
            ComboABR->addItem(bolt.Name.trimmed());
    ComboABR->setCurrentIndex(-1);
}

void InputPanel::FillSteelGrades()
{
    Cmb材種指定->clear();
    for (const char16_t* grade : kSteelGrades)
        Cmb材種指定->addItem(QString::fromUtf16(grade));
    Cmb材種指定->setCurrentIndex(0);
}

int InputPanel::ChosenPattern() const { return PatternAtChooserIndex(ImageCombo1->currentIndex()); }

void InputPanel::SelectSteelGrade(int index)
{
    if (index >= 0 && index < Cmb材種指定->count())
        Cmb材種指定->setCurrentIndex(index);
}

void InputPanel::FocusCaseNumber() { TextNo->setFocus(); }

// ---- header, count and mode

void InputPanel::NewCase()
{
    ShowCaseCount();
    TextNo->setText(QString::number(m_state.CaseCount + 1));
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
    Labelデータ数->setText(QString::number(m_state.CaseCount) + u" / "_s + QString::number(m_gridRows));
}

void InputPanel::ShowInputMode(const QString& noText)
{
    TextNo2->setText(TextNo->text());
    const double typed = TypedNumberOrZero(noText);
    const auto n = text::CInt(typed);
    // A number too large for a case number is past every case, not case 0.
    const bool adding = n ? *n > m_state.CaseCount : typed > 0;
    const QString mode = adding ? u"追加"_s : u"修正"_s;
    const QString partA = adding ? u"内の入力済みデータ"_s : u"の空欄部分"_s;
    const QString partB = adding ? u"そのデータの「修正"_s : u"データの「追加"_s;
    Labelモード->setText(u"現在は "_s + mode + u"モードです"_s + u" （リスト"_s + partA + u"をクリックすると、"_s +
                         partB + u"モード」になります）。"_s);
    forms::SetForeColor(*Labelモード, adding ? forms::vbBlue : forms::vbRed);
    for (QPushButton* button : {Btn実行1, Btn実行2, Btn実行3})
        button->setText(mode);
}

void InputPanel::ShowCollapseOutputState(int n) { Lbl崩壊メカ時->setText(main_messages::CollapseOutputState(n)); }

}  // namespace quorvel
