// The window's controls, menus and event wiring, its modal run and its unloading.
#include "Dll_Utility/master_maintenance_form.h"

#include "Dll_Helpers/standard_helpers.h"
#include "Dll_Utility/error_info.h"
#include "Dll_Utility/maintenance_window_entry.h"
#include "Dll_Utility/master_pictures.h"
#include "Dll_Utility/overlay_text_box.h"
#include "platform/com/create_object.h"
#include "platform/forms/cell_grid.h"
#include "platform/forms/twips.h"
#include "platform/forms/up_down.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace dravelin {

using namespace platform::forms;

namespace {

// The window's frame, caption and menu bar, which the layout's window size counts and the platform
// draws outside the controls' area.
constexpr int kFrameWidthTwips = 120;
// SetFormSize subtracts this and kFrameWidthTwips from the window size the layout asks for. For
// example, 9000 by 7000 twips leaves a controls' area of 8880 by 6400 twips.
constexpr int kCaptionAndMenuTwips = 600;

// Builds a helper from its class identity. Any std::exception while creating it gives null, so
// EnsureHelpers falls back to the standard helper instead of failing the window.
template <class Helper> std::shared_ptr<Helper> CreateRegistered()
{
    try {
        return platform::com::CreateObjectAs<Helper>(Helper::CLSID);
    } catch (const std::exception&) {
        return nullptr;  // not registered: the window uses the shipped behaviour itself
    }
}

}  // namespace

// A factory is filled in only where the caller left it empty, so a fake handed in by a test is
// kept.
MasterMaintenanceForm::MasterMaintenanceForm(MaintenanceServices services, QWidget* parent)
    : QDialog(parent), m_services(std::move(services))
{
    if (!m_services.NewConfirmCloseHelper)
        m_services.NewConfirmCloseHelper = [] { return CreateRegistered<ConfirmCloseHelper>(); };
    if (!m_services.NewGridKeySettingsHelper)
        m_services.NewGridKeySettingsHelper = [] { return CreateRegistered<GridKeySettingsHelper>(); };
    setObjectName(QStringLiteral("formマスターメンテナンス"));
    // Application modal with no minimise or maximise box. The close box stays, and closeEvent
    // turns it into a cancel.
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // This order is required. BuildMenus calls layout(), which is the box layout made in
    // BuildControls, and ConnectEvents dereferences every control and menu pointer the two
    // builders set.
    BuildControls();
    BuildMenus();
    ConnectEvents();
}

MasterMaintenanceForm::~MasterMaintenanceForm() = default;

void MasterMaintenanceForm::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    // There is no top margin, so the controls' area starts right under the menu bar that
    // BuildMenus puts into this layout.
    layout->setContentsMargins(6, 0, 6, 6);
    layout->setSpacing(6);
    m_area = new QWidget(this);
    layout->addWidget(m_area);

    const auto named = [](QWidget* widget, const char* name) {
        widget->setObjectName(QString::fromUtf8(name));
        return widget;
    };
    MSFlexGrid1 = new CellGrid(m_area);
    named(MSFlexGrid1, "MSFlexGrid1");
    // GridRowHeight already holds its member initialiser (300) here, because members are
    // initialised before the constructor body runs.
    MSFlexGrid1->SetRowHeight(0, GridRowHeight);

    List分類リスト共通 = new QListWidget(m_area);
    named(List分類リスト共通, "List分類リスト共通");
    // This is only the design size. LayoutControls later places and resizes the list for the
    // current master kind.
    MoveTwips(*List分類リスト共通, 0, 0, 3955, 1140);
    // The layout makes the list as wide as its names.
    List分類リスト共通->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Picture1 = new QLabel(m_area);
    named(Picture1, "Picture1");
    Picture2 = new QLabel(m_area);
    named(Picture2, "Picture2");
    for (QLabel* picture : {Picture1, Picture2}) {
        picture->setFrameShape(QFrame::Box);
        picture->setAlignment(Qt::AlignCenter);
        picture->setAutoFillBackground(true);
        picture->setBackgroundRole(QPalette::Base);
        // Every picture starts at the design size. LayoutControls moves, resizes or hides each one
        // by kind.
        MoveTwips(*picture, 0, 0, 2175, 1140);
    }

    DataSuu = new QLabel(m_area);
    named(DataSuu, "DataSuu");
    DataSuu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MoveTwips(*DataSuu, 0, 0, 1500, 300);

    // Text1 holds the up-down's value as its buddy. It starts at "0" and is hidden below, so it
    // never shows.
    Text1 = new QLineEdit(QStringLiteral("0"), m_area);
    named(Text1, "Text1");
    UpDown1 = new UpDown(m_area);
    named(UpDown1, "UpDown1");
    UpDown1->SetBuddy(Text1);
    UpDown1->setToolTip(QStringLiteral("行の入れ替え"));
    MoveTwips(*UpDown1, 0, 0, 300, 480);

    Cmd_登録 = new QPushButton(QStringLiteral("登録"), m_area);
    named(Cmd_登録, "Cmd_登録");
    Cmdキャンセル = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), m_area);
    named(Cmdキャンセル, "Cmdキャンセル");
    for (QPushButton* button : {Cmd_登録, Cmdキャンセル}) {
        button->setAutoDefault(false);  // Enter belongs to the cell editor, never to a button
        MoveTwips(*button, 0, 0, 1200, 400);
    }

    Text_dummy0 = new OverlayTextBox(m_area);
    named(Text_dummy0, "Text_dummy0");
    Text_dummy1 = new OverlayTextBox(m_area);
    named(Text_dummy1, "Text_dummy1");
    Combo_dummy0 = new QComboBox(m_area);
    named(Combo_dummy0, "Combo_dummy0");
    Combo_dummy1 = new QComboBox(m_area);
    named(Combo_dummy1, "Combo_dummy1");
    // The overlay editors stay hidden until a cell is edited. Raising them keeps them drawn over
    // the grid once shown.
    for (QWidget* editor : std::initializer_list<QWidget*>{Text_dummy0, Text_dummy1, Combo_dummy0, Combo_dummy1}) {
        editor->hide();
        editor->raise();  // above the grid they are laid over
    }
    Text1->hide();
}

void MasterMaintenanceForm::BuildMenus()
{
    auto* bar = new QMenuBar(this);
    // The menu bar goes into the layout above m_area and is counted in sizeHint. That is why
    // SetFormSize leaves room for it in kCaptionAndMenuTwips.
    layout()->setMenuBar(bar);
    const auto item = [this](QMenu* menu, const char* name, const char* caption) {
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromUtf8(name));
        return action;
    };
    QMenu* file = bar->addMenu(QStringLiteral("ファイル(&F)"));
    menu登録 = item(file, "menu登録", "登録");
    menuキャンセル = item(file, "menuキャンセル", "ｷｬﾝｾﾙ");
    QMenu* edit = bar->addMenu(QStringLiteral("編集(&E)"));
    menu1行クリア = item(edit, "menu1行クリア", "1行クリア");
    menu以下クリア = item(edit, "menu以下クリア", "以下クリア");
    menu全クリア = item(edit, "menu全クリア", "全クリア");
    QMenu* maintenance = bar->addMenu(QStringLiteral("メンテナンス(&M)"));
    QMenu* add = maintenance->addMenu(QStringLiteral("入力行追加"));
    menu10行追加 = item(add, "menu10行追加", "現在+10行追加");
    menu20行追加 = item(add, "menu20行追加", "現在+20行追加");
    QMenu* shrink = maintenance->addMenu(QStringLiteral("入力行削除"));
    menu削除有効行P5行 = item(shrink, "menu削除有効行P5行", "有効行+5行に削除");
    menu削除有効行P10行 = item(shrink, "menu削除有効行P10行", "有効行+10行に削除");
}

void MasterMaintenanceForm::ConnectEvents()
{
    // Wires a menu action to a member handler through Guarded, so a thrown exception ends in a
    // warning box, not out of the event loop. 登録 and キャンセル share their handlers with the two
    // buttons.
    const auto on = [this](QAction* action, void (MasterMaintenanceForm::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    on(menu登録, &MasterMaintenanceForm::Cmd_登録_Click);
    on(menuキャンセル, &MasterMaintenanceForm::Cmdキャンセル_Click);
    on(menu1行クリア, &MasterMaintenanceForm::menu1行クリア_Click);
    on(menu以下クリア, &MasterMaintenanceForm::menu以下クリア_Click);
    on(menu全クリア, &MasterMaintenanceForm::menu全クリア_Click);
    on(menu10行追加, &MasterMaintenanceForm::menu10行追加_Click);
    on(menu20行追加, &MasterMaintenanceForm::menu20行追加_Click);
    on(menu削除有効行P5行, &MasterMaintenanceForm::menu削除有効行P5行_Click);
    on(menu削除有効行P10行, &MasterMaintenanceForm::menu削除有効行P10行_Click);
    connect(Cmd_登録, &QPushButton::clicked, this, [this] { Guarded([this] { Cmd_登録_Click(); }); });
    connect(Cmdキャンセル, &QPushButton::clicked, this, [this] { Guarded([this] { Cmdキャンセル_Click(); }); });
    // The new row number is dropped; the handler is called with no arguments.
    connect(List分類リスト共通, &QListWidget::currentRowChanged, this,
            [this](int) { Guarded([this] { List分類リスト共通_Click(); }); });
    for (OverlayTextBox* editor : {Text_dummy0, Text_dummy1})
        editor->OnKeyDown = [this](int keyCode, int shift) {
            Guarded([this, keyCode, shift] { Text_dummy_KeyDown(keyCode, shift); });
        };
    // The filter lets eventFilter take input-method text typed on the grid before the grid sees
    // it.
    MSFlexGrid1->installEventFilter(this);
    // keyCode is captured by reference into the guarded call, so a change the handler makes to the
    // key reaches the grid's caller. This holds because Guarded runs the handler at once.
    MSFlexGrid1->OnKeyDown = [this](int& keyCode, int shift) {
        Guarded([this, &keyCode, shift] { MSFlexGrid1_KeyDown(keyCode, shift); });
    };
    MSFlexGrid1->OnKeyPress = [this](int& keyAscii) { Guarded([this, &keyAscii] { MSFlexGrid1_KeyPress(keyAscii); }); };
    MSFlexGrid1->OnMouseDown = [this](int, int, int, int) { Guarded([this] { MSFlexGrid1_MouseDown(); }); };
    MSFlexGrid1->OnScroll = [this] { Guarded([this] { MSFlexGrid1_Scroll(); }); };
    UpDown1->OnChange = [this] { Guarded([this] { UpDown1_Change(); }); };
}

void MasterMaintenanceForm::EnsureHelpers()
{
    // Created on first use and kept for the window's life; a helper that cannot be made is replaced by
    // the shipped behaviour, so the window always has both.
    if (!m_confirmClose) {
        // The default factory returns null when the helper is not registered. A test factory may
        // also return null, and both cases take the fallback below.
        m_confirmClose = m_services.NewConfirmCloseHelper();
        if (!m_confirmClose)
            m_confirmClose = std::make_shared<StandardConfirmCloseHelper>(*m_services.Boxes);
    }
    if (!m_keySettings) {
        m_keySettings = m_services.NewGridKeySettingsHelper();
        if (!m_keySettings)
            m_keySettings = std::make_shared<StandardGridKeySettingsHelper>();
    }
}

void MasterMaintenanceForm::ShowModal()
{
    try {
        // If loading fails, the failure is reported and the window is never shown or run.
        Form_Load();
    } catch (const std::exception& error) {
        ReportSetUpFailure(error);
        return;
    }
    show();
    try {
        // If the first activation fails after the window is shown, the window is unloaded, which
        // also closes the maintenance table.
        Form_Activate();
    } catch (const std::exception& error) {
        ReportSetUpFailure(error);
        Unload();
        return;
    }
    // Form_Activate may already have unloaded the window. Entering exec after that would start a
    // modal loop that nothing ends.
    if (!m_unloaded)
        exec();
}

void MasterMaintenanceForm::Unload()
{
    // The flag is set first, so any close event from here on is accepted without asking again.
    m_unloaded = true;
    CloseMaintenanceTable();
    done(QDialog::Accepted);
}

void MasterMaintenanceForm::SetFormSize(int width, int height)
{
    m_formWidth = width;
    m_formHeight = height;
    const TwipsScale scale = TwipsScale::Of(*this);
    // The area takes the window size minus frame, caption and menu. For example, a width of 9000
    // twips leaves 8880 twips, which is 592 pixels at 15 twips a pixel.
    m_area->setFixedSize(scale.PixelsX(width - kFrameWidthTwips), scale.PixelsY(height - kCaptionAndMenuTwips));
    layout()->activate();
    // Activating the layout first makes sizeHint include the new area size. Fixing the window to
    // it stops the user from resizing.
    setFixedSize(sizeHint());
}

void MasterMaintenanceForm::Guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        const ErrorInfo info = ErrorInfoOf(error);
        // The message is the error number, a space and the description, then the source on a
        // second line.
        m_services.Boxes->MsgBox(QString::number(info.Number) + QLatin1Char(' ') + info.Description +
                                     QStringLiteral("\r\n") + info.Source,
                                 vbOKOnly + vbExclamation, QStringLiteral("警告"));
    }
}

void MasterMaintenanceForm::ReportSetUpFailure(const std::exception& error)
{
    const ErrorInfo info = ErrorInfoOf(error);
    // The same message as Guarded's, headed by a line saying the master data cannot be shown.
    m_services.Boxes->MsgBox(QStringLiteral("マスターデータを表示できません。\r\n") + QString::number(info.Number) +
                                 QLatin1Char(' ') + info.Description + QStringLiteral("\r\n") + info.Source,
                             vbOKOnly + vbExclamation, QStringLiteral("警告"));
}

void MasterMaintenanceForm::closeEvent(QCloseEvent* event)
{
    // Only Unload sets the flag, so a close it starts goes through unasked.
    if (m_unloaded) {
        event->accept();
        return;
    }
    // The close box is a cancel: it asks as the cancel button does.
    event->ignore();
    Guarded([this] { Cmdキャンセル_Click(); });
}

void MasterMaintenanceForm::keyPressEvent(QKeyEvent* event)
{
    // Escape would close the dialog past the cancel's question; it does nothing here.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool MasterMaintenanceForm::eventFilter(QObject* watched, QEvent* event)
{
    // The event is consumed even when nothing was committed, so composing text never reaches the
    // grid.
    if (watched == MSFlexGrid1 && event->type() == QEvent::InputMethod) {
        const QString typed = static_cast<QInputMethodEvent*>(event)->commitString();
        if (!typed.isEmpty())
            Guarded([this, &typed] { TypeIntoTheBox(typed); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- entry used by the public class

void ShowMaintenanceWindow(platform::forms::MessageBoxes& boxes, const QString& programFolder)
{
    // The factories are left empty, so the constructor fills in the registered helpers with the
    // standard fallbacks.
    MaintenanceServices services;
    services.Boxes = &boxes;
    services.ProgramFolder = programFolder;
    MasterMaintenanceForm form(std::move(services));
    // This returns when the modal loop ends, and the form on the stack is destroyed on return.
    form.ShowModal();
}

}  // namespace dravelin
