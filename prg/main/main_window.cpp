#include "prg/main/main_window.h"

#include "platform/dao/dao_error.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/forms/cell_grid.h"
#include "platform/forms/message_boxes_service.h"
#include "platform/forms/status_bar_panels.h"
#include "platform/forms/twips.h"
#include "platform/forms/up_down.h"
#include "platform/surface/page_image_file.h"
#include "platform/text/number_text.h"
#include "prg/main/input_panel.h"
#include "prg/main/main_messages.h"
#include "prg/startup/last_data_file.h"
#include "prg/state/column_base_pattern.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>

namespace quorvel {

namespace {

namespace forms = platform::forms;

// Client area of the window in twips (1000 x 720 pixels at 96 dpi).
constexpr int kWindowWidthTwips = 15000;
constexpr int kWindowHeightTwips = 10800;

// Menu shortcuts win over the keys a box keeps for itself (Ctrl+A selects a box's text otherwise).
class ShortcutPriority : public QObject {
public:
    ShortcutPriority(QWidget& window, QObject* parent) : QObject(parent), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != &m_window)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : m_window.findChildren<QAction*>()) {
            if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
        return false;
    }

private:
    QWidget& m_window;
};

}  // namespace

MainWindow::MainWindow(ProgramState& state, MainWindowServices services, QWidget* parent)
    : QMainWindow(parent), m_state(state), m_services(services), m_projectFiles(state, services.Project)
{
    setObjectName(QStringLiteral("formメイン"));
    BuildMenus();
    BuildStatusBar();
    BuildCentralArea();
    InstallShortcutPriority();
    Form_Load();
}

MainWindow::~MainWindow()
{
    if (m_state.CurrentForm == this)
        m_state.CurrentForm = nullptr;
    if (m_state.GridControl == m_gridView.get())
        m_state.GridControl = nullptr;
}

void MainWindow::InstallShortcutPriority()
{
    m_shortcutPriority = new ShortcutPriority(*this, this);
    qApp->installEventFilter(m_shortcutPriority);
}

void MainWindow::Form_Load()
{
    setWindowTitle(main_messages::kCaption);
    // The status-bar texts are set with the panels; the help item and its separator stay hidden.
    menu目次->setVisible(false);
    menu目次Separator->setVisible(false);
    PanelReady = 0;
    AutoOpenPending = -1;
    SetupPending = -1;
}

void MainWindow::ShowFirstTime()
{
    show();
    Guarded([this] { Form_Activate(); });
}

void MainWindow::ShowModal()
{
    ShowFirstTime();
    if (m_unloaded)
        return;
    QEventLoop loop;
    m_loop = &loop;
    loop.exec();
    m_loop = nullptr;
}

void MainWindow::Form_Activate()
{
    PanelReady = 0;
    m_state.CurrentForm = this;
    if (SetupPending == -1) {
        Panel->FillPatternChooser();
        m_state.ColumnType = pattern::Default;
        m_state.AcceptedColumnType = pattern::Default;
        Panel->ImageCombo1->setCurrentIndex(ChooserIndexOf(m_state.ColumnType));
        Panel->ApplyColumnType();
        Panel->FillSteelGrades();
        Panel->FillFieldTable();
        ResetInputFields();
        Panel->Textdcx->setText(QStringLiteral("0"));
        Panel->Textdcy->setText(QStringLiteral("0"));

        m_state.GridControl = m_gridView.get();
        m_state.DataFileName = WorkingCopyName(m_state.DataName);
        mターゲットテーブル名 = CaseTableName;
        SetupCaseGrid();
        SetupPending = 0;
        Panel->RefreshHeader();
        m_state.GridControl = nullptr;
    }
    CheckCollapseItems();
    Panel->TextNo->setText(platform::text::Str(static_cast<std::int16_t>(m_state.CaseCount + 1)));
    Panel->ShowInputMode(Panel->TextNo->text());
    PanelReady = -1;

    if (AutoOpenPending == -1) {
        if (RestoreLastData(m_state, m_services.Project.Files))
            OpenCommand();
        AutoOpenPending = 0;
    }
}

void MainWindow::CheckCollapseItems()
{
    const bool on = m_state.CollapseOutput == 1;
    SyuturyokuSuru->setChecked(on);
    SyuturyokuSinai->setChecked(!on);
    Panel->ShowCollapseOutputState(on ? 1 : 2);
}

void MainWindow::ResetInputFields()
{
    Panel->ResetInputFields();
    Text1->setText(QStringLiteral("0"));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    // The close box runs the exit command; a cancel at its question keeps the window.
    m_inCloseEvent = true;
    Guarded([this] { menuQuorvel終了_Click(); });
    m_inCloseEvent = false;
    if (m_unloaded)
        event->accept();
    else
        event->ignore();
}

void MainWindow::Unload()
{
    m_unloaded = true;
    if (!m_inCloseEvent)
        close();
    if (m_loop)
        m_loop->quit();
}

void MainWindow::Guarded(const std::function<void()>& command)
{
    try {
        command();
    } catch (const platform::dao::DaoError& error) {
        Warn(main_messages::CommandFailed(error.Description()));
    } catch (const std::exception& error) {
        Warn(main_messages::CommandFailed(QString::fromLocal8Bit(error.what())));
    }
}

void MainWindow::Warn(const QString& text)
{
    m_services.Project.Boxes.MsgBox(text, forms::vbOKOnly | forms::vbExclamation, main_messages::kWarningTitle);
}

bool MainWindow::ProjectIsOpen() const { return !m_state.DataName.isEmpty(); }

bool MainWindow::RefuseWithoutProject()
{
    if (ProjectIsOpen())
        return false;
    Warn(main_messages::NoProjectOpen());
    return true;
}

QString MainWindow::WorkingCopyPath() const
{
    return platform::files::InProgramFolder(m_state.AppPath, platform::files::kWorkFolder + m_state.DataFileName);
}

void MainWindow::DeletePageImages()
{
    platform::surface::DeletePageImages(
        m_services.Project.Files, platform::files::InProgramFolder(m_state.AppPath, platform::files::kWorkFolder));
}

}  // namespace quorvel
