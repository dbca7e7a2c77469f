// The folder functions and the installation-shape check on Linux paths.
#include "prg/startup/folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

using namespace quorvel;

TEST(Folders, DataWorkAndMasterFoldersFollowFromTheProgramFolder)
{
    struct Case {
        QString program, data, work, master;
    };
    const Case cases[] = {
        {"/x/Vemlo/Quorvel/PRG", "/x/Vemlo/Quorvel/dat", "/x/Vemlo/Quorvel/tmp", "/x/Vemlo/mas"},
        {"/x/Vemlo/Quorvel/prg", "/x/Vemlo/Quorvel/dat", "/x/Vemlo/Quorvel/tmp", "/x/Vemlo/mas"},
        {"/d/VEMLO/quorvel/Prg", "/d/VEMLO/quorvel/dat", "/d/VEMLO/quorvel/tmp", "/d/VEMLO/mas"},
        // The first occurrence decides, whatever follows it.
        {"/x/Vemlo/Quorvel/prg/prg", "/x/Vemlo/Quorvel/dat", "/x/Vemlo/Quorvel/tmp", "/x/Vemlo/mas"},
        // No key: nothing to cut.
        {"/x/Quorvel/bin", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DatFolderOf(c.program), c.data) << c.program.toStdString();
        EXPECT_EQ(TmpFolderOf(c.program), c.work) << c.program.toStdString();
        EXPECT_EQ(MasterFolderPath(c.program), c.master) << c.program.toStdString();
    }
}

TEST(Folders, OnlyAProgramFolderInsideItsProductAndMakerFoldersHasTheShape)
{
    struct Case {
        const char* program;
        bool shaped;
    };
    const Case cases[] = {
        {"/x/Vemlo/Quorvel/prg", true},
        {"/home/u/VEMLO/QUORVEL/Prg", true},
        {"/x/Vemlo/Quorvel/prg/sub", false},        // one level too deep
        {"/x/Vemlo/Quorvel/bin", false},            // no "/prg"
        {"/x/Vemlo/Other/prg", false},              // no product folder
        {"/x/Quorvel/prg", false},                  // no maker folder
        {"/x/Vemlo/more/Quorvel/prg", false},       // maker folder not the grandparent
        {"/x/vemlo-old/Vemlo/Quorvel/prg", false},  // an earlier "vemlo" would take the cut
        {"/home/prgm/Vemlo/Quorvel/prg", false},    // an earlier "/prg" would take the cut
        {"/x/Vemlo/QuorvelNew/prg", false},         // the product cut ends inside the name
        {"/prg", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasInstallationShape(QString::fromUtf8(c.program)), c.shaped) << c.program;
}

TEST(Folders, RestoreCurrentDirMakesThePathCurrent)
{
    const QString before = QDir::currentPath();
    QTemporaryDir dir;
    const QString target = QDir(dir.path()).canonicalPath();
    RestoreCurrentDir(target);
    EXPECT_EQ(QDir::currentPath(), target);
    RestoreCurrentDir(before);
    EXPECT_EQ(QDir::currentPath(), before);
}

}  // namespace
