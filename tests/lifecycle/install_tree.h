// A temporary installation tree as start-up leaves it, and the project-file module working in it with
// fake boxes and dialogs and a fixed today.
#pragma once

#include "platform/text/cp932.h"
#include "prg/startup/project_files.h"
#include "support/failing_file_ops.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_message_boxes.h"
#include "support/installation_tree.h"
#include "text/qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace lifecycle_test {

inline const QDate kToday(2024, 5, 17);

// The installation after start-up: data and work folders made, the schema file in the master folder.
class InstallTree : public testsupport::InstallationTree {
public:
    InstallTree()
    {
        QDir().mkpath(Data);
        QDir().mkpath(Work);
        QFile::rename(Path(QStringLiteral("Quorvel/prg/bpldbtf.bin")), Schema());
    }

    QString AppPath() const { return Program; }
    QString Dat() const { return Data; }
    QString Tmp() const { return Work; }
    QString Schema() const { return Master + QStringLiteral("/bpldbtf.dat"); }

    // The names of the regular files in a folder, sorted.
    static QStringList Listing(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static void WriteText(const QString& path, const QString& text)
    {
        WriteFile(path, platform::text::encodeCp932(text).value());
    }
    static QByteArray ReadFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The tree with a program state and the module, as the main window holds them.
class LifecycleTest : public ::testing::Test {
public:
    LifecycleTest()
    {
        state.AppPath = tree.AppPath();
        state.DatFolder = tree.Dat();
        state.LastDataRecordPath = tree.Dat() + QStringLiteral("/lad.dat");
        // Start-up has made the program folder current; the routines must leave it so.
        QDir::setCurrent(tree.AppPath());
        module = std::make_unique<quorvel::実行データ管理>(
            state, quorvel::ProjectFileServices{boxes, files, dialogs, [] { return kToday; }});
    }
    ~LifecycleTest() override
    {
        EXPECT_EQ(boxes.Unused(), 0) << "planned answers left over";
        EXPECT_EQ(dialogs.Unused(), 0) << "planned dialogs left over";
        QDir::setCurrent(m_startFolder);
    }

    // The last-project file's text, "" when there is none.
    QString LadText() const
    {
        const QByteArray bytes = InstallTree::ReadFile(tree.Dat() + QStringLiteral("/Lad.dat"));
        return platform::text::decodeCp932(bytes).value_or(QStringLiteral("<not code page 932>"));
    }

    const QString m_startFolder = QDir::currentPath();
    InstallTree tree;
    quorvel::ProgramState state;
    testsupport::FakeMessageBoxes boxes;
    testsupport::FailingFileOps files;
    testsupport::FakeFileDialogs dialogs;
    std::unique_ptr<quorvel::実行データ管理> module;
};

}  // namespace lifecycle_test
