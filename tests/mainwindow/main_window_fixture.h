// The main window on a temporary installation tree prepared by start-up, with scripted message boxes and
// file dialogs and a recorder in place of the windows it opens.
#pragma once

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/files/file_ops.h"
#include "platform/forms/cell_grid.h"
#include "platform/forms/instance_lock.h"
#include "prg/calc/case_table_grid.h"
#include "prg/main/input_panel.h"
#include "prg/main/main_window.h"
#include "prg/main/window_launcher.h"
#include "prg/startup/startup.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_message_boxes.h"
#include "support/installation_tree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace testsupport {

// What the main window opened, and what it showed of the program's state at that moment.
class RecordingWindows : public quorvel::WindowLauncher {
public:
    struct Opened {
        QString Window;
        std::int16_t OutputKind = 0;
        bool MainWindowVisible = true;
        int CaseCountSeen = 0;
        QString FirstRemarkSeen;  // cell (1, 1) read through GridControl
    };

    void ShowReport(QWidget* owner, quorvel::ProgramState& state) override
    {
        Record(QStringLiteral("Form表示"), owner, state);
        if (DuringReport)
            DuringReport(state);
    }
    void ShowShearCheckOptions(QWidget* owner, quorvel::ProgramState& state) override
    {
        Record(QStringLiteral("formせん断検討"), owner, state);
        state.ShearOutputConfirmed = ConfirmShearCheck ? -1 : 0;
    }
    void ShowProjectHeader(QWidget* owner, quorvel::ProgramState& state) override
    {
        Record(QStringLiteral("form工事名入力"), owner, state);
        if (DuringProjectHeader)
            DuringProjectHeader(owner, state);
    }
    void ShowVersion(QWidget* owner, quorvel::ProgramState& state) override
    {
        Record(QStringLiteral("spVersion"), owner, state);
    }
    void ShowSupportPage(QWidget* owner, quorvel::ProgramState& state) override
    {
        Record(QStringLiteral("formWebBrows"), owner, state);
    }

    bool ConfirmShearCheck = true;
    std::function<void(quorvel::ProgramState&)> DuringReport;
    std::function<void(QWidget* owner, quorvel::ProgramState&)> DuringProjectHeader;
    QList<Opened> Shown;

private:
    void Record(const QString& name, QWidget* owner, const quorvel::ProgramState& state)
    {
        Opened opened{name, state.OutputKind, owner && owner->isVisible(), state.CaseCount, {}};
        if (state.GridControl)
            opened.FirstRemarkSeen = state.GridControl->TextMatrix(1, 1);
        Shown.append(opened);
    }
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_cwd = QDir::currentPath();
        // Start-up prepares the tree (data and work folders, schema file, program state) as it does for the
        // program; the window is made by each test.
        quorvel::StartupServices startup{boxes, files, lock, [](quorvel::ProgramState&) {}};
        ASSERT_EQ(quorvel::Main(state, tree.Program, startup), quorvel::StartResult::Finished);
    }

    void TearDown() override
    {
        window.reset();
        EXPECT_EQ(boxes.Unused(), 0) << "planned boxes not shown";
        EXPECT_EQ(dialogs.Unused(), 0) << "planned dialogs not shown";
        QDir::setCurrent(m_cwd);
    }

    // A window after its first show and activation.
    quorvel::MainWindow& Start()
    {
        window = std::make_unique<quorvel::MainWindow>(
            state, quorvel::MainWindowServices{{boxes, files, dialogs, [] { return QDate(2008, 3, 17); }}, windows});
        window->ShowFirstTime();
        return *window;
    }

    // A new project through the File menu: its question and the notice afterwards are answered OK.
    void CreateProject()
    {
        boxes.Plan(platform::forms::vbOK).Plan(platform::forms::vbOK);
        window->menu新規データの作成->trigger();
        ASSERT_FALSE(state.DataName.isEmpty());
    }

    // Cases as a commit leaves them: rows 1..n of the grid filled, CaseCount = n, DataChanged = -1.
    // Each case is given by its remark; the other cells get a number derived from row and column.
    void CommitCases(const QStringList& remarks)
    {
        auto& grid = *window->MSFlexGrid1;
        for (int i = 0; i < remarks.size(); ++i) {
            const int row = i + 1;
            for (int col = quorvel::case_column::First; col <= quorvel::case_column::Last; ++col)
                grid.SetTextMatrix(row, col, CellFor(row, col));
            grid.SetTextMatrix(row, 1, remarks[i]);
        }
        state.CaseCount = static_cast<std::int16_t>(remarks.size());
        state.DataChanged = -1;
    }

    static QString CellFor(int row, int col)
    {
        if (col == 2)
            return QString::number(row % 11 + 1);  // pattern
        if (col == 8)
            return QStringLiteral("1");  // steel grade index
        if (col == 9)
            return QStringLiteral("SN490");
        if (col == 29)
            return QStringLiteral("1");  // ribs
        if (col == 45)
            return QStringLiteral("2");  // design policy
        return QString::number(row * 100 + col);
    }

    QString WorkingCopy() const { return tree.Work + QStringLiteral("/") + state.DataFileName; }
    QString ProjectFile() const { return state.DataFolder + QStringLiteral("/") + state.DataName; }

    // The remarks of the case table in stored order, with No and 順.
    static QStringList StoredCases(const QString& databasePath)
    {
        auto db = platform::dao::Database::Open(databasePath);
        auto rs = db.OpenRecordset(quorvel::CaseTableName);
        QStringList cases;
        while (!rs.Eof()) {
            cases.append(QStringLiteral("%1:%2:%3")
                             .arg(rs.Value(QStringLiteral("No")).toInt())
                             .arg(rs.Value(QStringLiteral("順")).toInt())
                             .arg(rs.Value(QStringLiteral("適用")).toString()));
            rs.MoveNext();
        }
        return cases;
    }

    // Shown box texts, in order.
    QStringList ShownTexts() const
    {
        QStringList texts;
        for (const auto& box : boxes.Shown)
            texts.append(box.Text);
        return texts;
    }

    InstallationTree tree;
    QTemporaryDir runtimeFolder;
    platform::forms::InstanceLock lock{runtimeFolder.path() + QStringLiteral("/quorvel.lock")};
    FakeMessageBoxes boxes;
    FakeFileDialogs dialogs;
    platform::files::DiskFileOps files;
    RecordingWindows windows;
    quorvel::ProgramState state;
    std::unique_ptr<quorvel::MainWindow> window;

private:
    QString m_cwd;
};

}  // namespace testsupport
