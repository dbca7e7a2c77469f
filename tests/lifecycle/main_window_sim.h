// The main window's file commands as they call the project-file module, on ProgramState's members,
// and the projects they work on: every project has the shipped tables, a header named "工事" + name
// and its cases marked by their 適用 text, so a test can tell which version of a project a file holds.
#pragma once

#include "install_tree.h"

#include "platform/dao/database.h"
#include "prg/startup/last_data_file.h"
#include "prg/startup/new_project_database.h"

namespace lifecycle_test {

class MainWindowSim : public LifecycleTest {
public:
    // The first activation: the last project is reopened without a dialog.
    void Start()
    {
        if (quorvel::RestoreLastData(state, files)) {
            state.DataName.clear();
            state.DataNameNoExt.clear();
            state.ProjectName.clear();
            state.DataChanged = 0;
            Open(1);
        }
    }
    bool New()
    {
        const bool ok = module->CreateNewData(state.AppPath, state.DataNameNoExt, state.DataName, state.ProjectName,
                                              state.DesignerName, state.CreatedDate, state.UpdatedDate, state.MemoText,
                                              state.DataChanged, state.CollapseOutput);
        AfterCommand(ok);
        return ok;
    }
    bool Open(int mode = 0)
    {
        const bool ok = module->OpenDataFile(state.AppPath, state.DataName, state.DataNameNoExt, state.ProjectName,
                                             state.DataChanged, mode);
        AfterCommand(ok);
        return ok;
    }
    bool Save()
    {
        const bool ok = module->SaveData(state.AppPath, state.DataFolder, state.DataName, state.DataChanged);
        if (ok)
            state.DataChanged = 0;
        return ok;
    }
    bool SaveAs()
    {
        const bool ok = module->SaveDataAs(state.AppPath, state.DataFolder, state.DataName, state.DataChanged);
        AfterCommand(ok);
        return ok;
    }
    int Exit() { return module->ConfirmSaveData(state.AppPath, state.DataChanged, state.DataName); }

    // A case committed on the input panel, written to the working copy at once.
    void Edit(const QString& marker)
    {
        AppendCase(tree.Tmp() + QLatin1Char('/') + state.DataFileName, marker);
        state.DataChanged = -1;
    }

    // A project file in the folder, with one case.
    void MakeProject(const QString& folder, const QString& name, const QString& marker)
    {
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".mdb");
        {
            platform::dao::Database db = platform::dao::Database::Create(path);
            for (const auto& table : quorvel::ReadSchemaFile(files, tree.AppPath()).tables)
                db.AppendTableDef(table);
            platform::dao::Recordset rs = db.OpenRecordset(quorvel::kHeaderTable);
            rs.AddNew();
            rs.SetValue(QStringLiteral("工事名"), QStringLiteral("工事") + name);
            rs.Update();
        }
        AppendCase(path, marker);
    }

    // The case markers of a project file, in order; "missing" when there is no such file.
    static QStringList Cases(const QString& path)
    {
        if (!QFileInfo(path).isFile())
            return {QStringLiteral("missing")};
        platform::dao::Database db = platform::dao::Database::Open(path);
        platform::dao::Recordset rs = db.OpenRecordset(QStringLiteral("回転剛性"));
        QStringList markers;
        for (; !rs.Eof(); rs.MoveNext())
            markers << rs.Value(QStringLiteral("適用")).toString();
        return markers;
    }

private:
    void AfterCommand(bool ok)
    {
        if (ok) {
            state.DataFileName = QStringLiteral("TR_") + state.DataName;
            state.DataChanged = 0;
        } else if (state.DataName.isEmpty()) {
            state.DataFileName = QStringLiteral("TR_");  // no project open any more
        }
    }

    static void AppendCase(const QString& path, const QString& marker)
    {
        platform::dao::Database db = platform::dao::Database::Open(path);
        platform::dao::Recordset rs = db.OpenRecordset(QStringLiteral("回転剛性"));
        rs.AddNew();
        rs.SetValue(QStringLiteral("No"), rs.RecordCount() + 1);
        rs.SetValue(QStringLiteral("適用"), marker);
        rs.Update();
    }
};

}  // namespace lifecycle_test
