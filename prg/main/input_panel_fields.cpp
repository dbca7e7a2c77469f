// The input panel's field table and the handlers every box shares: gaining the focus, Enter and
// Shift+Enter, leaving a box whose text other boxes follow, and the page change.
#include "prg/main/input_panel.h"

#include "platform/forms/vb_colors.h"
#include "platform/forms/vb_keys.h"
#include "platform/forms/widget_colors.h"
#include "platform/text/number_text.h"
#include "prg/main/derived_values.h"
#include "prg/state/column_base_pattern.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace quorvel {

using namespace Qt::Literals::StringLiterals;
namespace forms = platform::forms;
namespace text = platform::text;

namespace {

// Focus that leaves with the window (a message box, a menu) is no move to another box: the box is left
// only when another control takes the focus.
bool LeavesTheBox(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

void InputPanel::ConnectHandlers()
{
    auto guarded = [this](std::function<void()> handler) {
        return [this, handler = std::move(handler)] {
            if (m_host.Guard)
                m_host.Guard(handler);
            else
                handler();
        };
    };
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int page) { SSTab1_Click(page); });
    connect(ImageCombo1, &QComboBox::activated, this, guarded([this] { ImageCombo1_Click(); }));
    // Choosing a grade, by the user or by code, moves on to the base plate.
    connect(Cmb材種指定, &QComboBox::currentIndexChanged, this, [this](int) { TextBx->setFocus(); });
    connect(Cmb材種指定, &QComboBox::activated, this, [this](int) { TextBx->setFocus(); });
    // A bolt of the master gives its diameter, the last two characters of its name.
    connect(ComboABR, &QComboBox::activated, this, [this](int index) {
        Textφ->setText(ComboABR->itemText(index).right(2));
        Textφ->setFocus();
    });
    for (int i = 0; i < 2; ++i)
        connect(OptRib[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { OptRib_Click(i); });
    for (int i = 0; i < 3; ++i)
        connect(OptSisin[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { OptSisin_Click(i); });
    connect(Btn実行1, &QPushButton::clicked, this, guarded([this] { Btn実行1_Click(); }));
    connect(Btn実行2, &QPushButton::clicked, this, guarded([this] { Btn実行2_Click(); }));
    connect(Btn実行3, &QPushButton::clicked, this, guarded([this] { Btn実行3_Click(); }));
}

void InputPanel::FillFieldTable()
{
    for (auto& page : InputCtl)
        for (auto& group : page)
            group.fill(nullptr);
    for (const InputFieldGroup& group : InputFieldGroups()) {
        auto& fields = InputCtl[static_cast<std::size_t>(group.Page)][static_cast<std::size_t>(group.Group)];
        for (std::size_t i = 0; i < group.Boxes.size(); ++i)
            fields[i + 1] = m_texts.Boxes.value(group.Boxes[i]);
        InputCtlCount[static_cast<std::size_t>(group.Page)][static_cast<std::size_t>(group.Group)] =
            static_cast<std::int16_t>(group.Count);
    }
}

bool InputPanel::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Also when the window comes to the front with this box focused, as on the first show.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            FieldGotFocus(*box, static_cast<QFocusEvent*>(event)->reason());
        break;
    case QEvent::FocusOut:
        if (LeavesTheBox(static_cast<QFocusEvent*>(event)->reason()))
            BoxLostFocus(*box);
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int keyCode = forms::VbKeyCode(key->key());
        if (keyCode == forms::vbKeyReturn && PlaceOfBox(box->objectName())) {
            MoveFocusOnEnter(CurField, keyCode, forms::VbShiftState(key->modifiers()));
            return true;  // Enter moves on; it never reaches the box
        }
        break;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void InputPanel::FieldGotFocus(QLineEdit& box, Qt::FocusReason reason)
{
    const auto place = PlaceOfBox(box.objectName());
    if (place) {
        CurTab = static_cast<std::int16_t>(place->Page);
        CurGroup = static_cast<std::int16_t>(place->Group);
        CurField = static_cast<std::int16_t>(place->Field);
        SelectFieldText(CurField);
    } else if (&box == Textntx && !Textntx->isReadOnly()) {
        // The round column's bolt count is typed outside the table; typing replaces it all the same.
        box.selectAll();
    } else {
        return;
    }
    // A click places the caret after the box has gained the focus; select again once it has.
    if (reason == Qt::MouseFocusReason)
        QTimer::singleShot(0, &box, [&box] { box.selectAll(); });
}

void InputPanel::SelectFieldText(int k)
{
    if (k < 1 || k > kInputFieldsMax)
        return;
    if (QLineEdit* box =
            InputCtl[static_cast<std::size_t>(CurTab)][static_cast<std::size_t>(CurGroup)][static_cast<std::size_t>(k)])
        box->setSelection(0, static_cast<int>(box->text().size()));
}

void InputPanel::MoveFocusOnEnter(int k, int keyCode, int shift)
{
    if (keyCode != forms::vbKeyReturn)
        return;
    const auto& fields = InputCtl[static_cast<std::size_t>(CurTab)][static_cast<std::size_t>(CurGroup)];
    const int n = InputCtlCount[static_cast<std::size_t>(CurTab)][static_cast<std::size_t>(CurGroup)];
    const auto target = EnterTarget(k, n, shift != 0, [&fields](int field) {
        const QLineEdit* box = fields[static_cast<std::size_t>(field)];
        return box && box->isEnabled();
    });
    if (target)
        fields[static_cast<std::size_t>(*target)]->setFocus(Qt::OtherFocusReason);
}

void InputPanel::FocusField(int page, int group, int field)
{
    if (page < 0 || page >= kInputPages || group < 0 || group >= kInputGroups || field < 1 || field > kInputFieldsMax)
        return;
    if (QLineEdit* box =
            InputCtl[static_cast<std::size_t>(page)][static_cast<std::size_t>(group)][static_cast<std::size_t>(field)])
        box->setFocus(Qt::OtherFocusReason);
}

void InputPanel::SSTab1_Click(int page)
{
    if (page >= 1 && page < kInputPages && m_caseRow2->parentWidget() != SSTab1->widget(page)) {
        m_caseRowSlots[static_cast<std::size_t>(page)]->insertWidget(0, m_caseRow2);
        m_caseRow2->show();  // a widget given a new parent is hidden until shown
    }
    m_panelReady = 0;
    CurTab = static_cast<std::int16_t>(page);
    CurGroup = 0;
    FocusField(CurTab, 0, 1);
    m_panelReady = -1;
}

void InputPanel::BoxLostFocus(QLineEdit& box)
{
    if (&box == TextNo) {
        ShowInputMode(TextNo->text());
    } else if (&box == Text適用) {
        Text適用2->setText(Text適用->text());
    } else if (&box == TextDx) {
        Textdcx->setText(HalfDimensionText(TextDx->text()));
    } else if (&box == TextDy) {
        Textdcy->setText(HalfDimensionText(TextDy->text()));
    } else if (&box == TextABYe0) {
        TextABYe->setText(TextABYe0->text());
    } else if (&box == TextABYe) {
        TextABYe0->setText(TextABYe->text());
    } else if (&box == TextABF) {
        SetAnchorBoltAllowable(StrengthOf(TextABF->text()));
    } else if (&box == TextBPF) {
        SetBasePlateAllowable(StrengthOf(TextBPF->text()));
    } else if (&box == TextcF) {
        SetConcreteAllowable(StrengthOf(TextcF->text()));
    }
}

void InputPanel::SetAnchorBoltAllowable(float f) { WriteAnchorBoltAllowables(m_texts, f); }

void InputPanel::SetBasePlateAllowable(float f) { WriteBasePlateAllowables(m_texts, f); }

void InputPanel::SetConcreteAllowable(float fc) { WriteConcreteAllowables(m_texts, fc); }

// ---- resets

void InputPanel::ResetGroup(int page, int group)
{
    const int count = InputCtlCount[static_cast<std::size_t>(page)][static_cast<std::size_t>(group)];
    for (int k = 1; k <= count; ++k) {
        QLineEdit* box =
            InputCtl[static_cast<std::size_t>(page)][static_cast<std::size_t>(group)][static_cast<std::size_t>(k)];
        if (!box)
            continue;
        if (page == 0)
            box->setText(k <= 2 ? QString() : u"0"_s);
        else if (page == 1)
            box->setText(u"0"_s);
    }
    if (page != 2 || group != 0)
        return;
    TextABF->setText(text::Str(240.0f));
    SetAnchorBoltAllowable(240.0f);
    TextABYe->setText(text::Str(210.0f));
    TextBPF->setText(text::Str(240.0f));
    SetBasePlateAllowable(240.0f);
    TextcF->setText(text::Str(21.0f));
    SetConcreteAllowable(21.0f);
}

void InputPanel::ResetInputFields()
{
    for (int page = 0; page < kInputPages; ++page)
        for (int group = 0; group < 2; ++group)
            ResetGroup(page, group);
    OptRib[1]->setChecked(true);
    OptRib_Click(1);
    OptSisin[0]->setChecked(true);
    Frame1->hide();
    CurGroup = 0;
    Textdcx->setText(u"0"_s);
    Textdcy->setText(u"0"_s);

    NewCase();
    m_state.DataChanged = 0;
    Textdcx->setText(u"0"_s);
    Textdcy->setText(u"0"_s);
    // The round column's bolt count is typed; every other pattern's follows from the pattern.
    const bool countTyped = IsRoundColumn(m_state.ColumnType);
    Textntx->setReadOnly(!countTyped);
    forms::SetBackColor(*Textntx, countTyped ? forms::vbWindowBackground : forms::vbButtonFace);
    Textnty->setReadOnly(true);
    forms::SetBackColor(*Textnty, forms::vbButtonFace);
    RefreshHeader();
    TextABYe0->setText(TextABYe->text());
    SSTab1->setCurrentIndex(0);
    TextNo->setFocus(Qt::OtherFocusReason);
}

void InputPanel::ResetFocusedGroup()
{
    ResetGroup(CurTab, CurGroup);
    if (CurTab == 0)
        TextABYe0->setText(TextABYe->text());
}

}  // namespace quorvel
