// The maintenance window on a master database of its own: an installation tree whose master folder holds
// a copy of a database filled with the shipped defaults, the hand-over file for the kind under test,
// scripted message boxes and helpers, and ways to type, press keys and click cells as a user does.
#pragma once

#include "master_tree_fixture.h"
#include "support/fake_message_boxes.h"

#include "Dll_Helpers/outside_helpers.h"
#include "Dll_Utility/hand_over_file.h"
#include "Dll_Utility/master_file_manager.h"
#include "Dll_Utility/master_maintenance_form.h"
#include "Dll_Utility/overlay_text_box.h"
#include "platform/forms/cell_grid.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace maintenancetest {

class FakeConfirmClose : public dravelin::ConfirmCloseHelper {
public:
    void GetConfirmOnCancel(std::int16_t& setting) override { setting = Setting; }
    void AskCloseWithoutSaving(QVariant& answer) override
    {
        ++Asked;
        answer = Answer;
    }
    std::int16_t Setting = 0;
    QVariant Answer = 7;
    int Asked = 0;
};

class FakeKeySettings : public dravelin::GridKeySettingsHelper {
public:
    void GetGridKeySettings(std::int16_t& left, std::int16_t& enter, std::int16_t& wrapTop, std::int16_t& wrapBottom,
                            std::int16_t& reset, QVariant& other) override
    {
        left = Settings.LeftAtFirstColumnMode;
        enter = Settings.EnterAtLastColumnMode;
        wrapTop = Settings.WrapAtTop;
        wrapBottom = Settings.WrapAtBottom;
        reset = Settings.ResetColumnOnWrap;
        other = 0;
    }
    dravelin::GridKeySettings Settings{1, 1, 0, 0, 1};
};

// The master database with the shipped default rows, made once for the whole test program.
inline QByteArray ShippedMasterDatabase()
{
    static const QByteArray bytes = [] {
        dravelintest::MasterTree tree;
        testsupport::FakeMessageBoxes boxes;
        platform::files::DiskFileOps files;
        dravelin::ComponentServices services;
        services.Boxes = &boxes;
        services.Files = &files;
        services.ProgramFolder = tree.Program;
        dravelin::dllマスターファイル管理 masters(services);
        QString folder = tree.Master, name = dravelintest::kMasterName;
        masters.マスターファイル確認(folder, name);
        QFile file(tree.MasterFile());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }();
    return bytes;
}

class MaintenanceFixture {
public:
    MaintenanceFixture() : Tree(false)
    {
        Tree.Write(QStringLiteral("mas/") + dravelintest::kMasterName, ShippedMasterDatabase());
    }

    // Runs an SQL statement on the master database (closed again at once).
    void Sql(const QString& sql, const QVariantList& params = {}) const
    {
        platform::dao::Database db = platform::dao::Database::Open(Tree.MasterFile());
        db.Execute(sql, params);
    }

    // Loads and shows the window for the kind, as the public class would after writing the hand-over file.
    dravelin::MasterMaintenanceForm& Open(std::int16_t kind)
    {
        platform::files::DiskFileOps files;
        dravelin::WriteHandOverFile(files, Tree.Program, {kind, Tree.Master, dravelintest::kMasterName});
        dravelin::MaintenanceServices services;
        services.Boxes = &Boxes;
        services.ProgramFolder = Tree.Program;
        services.NewConfirmCloseHelper = [this] { return Confirm; };
        services.NewGridKeySettingsHelper = [this] { return Keys; };
        Form = std::make_unique<dravelin::MasterMaintenanceForm>(std::move(services));
        Form->Form_Load();
        Form->show();
        Form->Form_Activate();
        return *Form;
    }

    // The window for a classified master, on the class with this number (chosen in the list as a user does).
    dravelin::MasterMaintenanceForm& OpenClass(std::int16_t kind, int classNo)
    {
        Open(kind);
        Form->List分類リスト共通->setCurrentRow(static_cast<int>(Form->ClassNoList.indexOf(classNo)));
        EXPECT_EQ(Form->CurrentClass, classNo);
        return *Form;
    }

    dravelin::MasterMaintenanceForm& F() const { return *Form; }
    platform::forms::CellGrid& Grid() const { return *Form->MSFlexGrid1; }
    QString Cell(int row, int col) const { return Grid().TextMatrix(row, col); }
    // Columns 1 .. last of a row, joined by "|".
    QString Row(int row, int last) const
    {
        QStringList cells;
        for (int c = 1; c <= last; ++c)
            cells.append(Cell(row, c));
        return cells.join(QLatin1Char('|'));
    }

    // The editor box open now.
    dravelin::OverlayTextBox& Editor() const { return Form->TextTwin == 0 ? *Form->Text_dummy0 : *Form->Text_dummy1; }
    void Type(const QString& text) const
    {
        Editor().clear();
        // Key by key, as typed (QTest's own typing knows only ASCII).
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, &Editor(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    void Press(Qt::Key key) const { QTest::keyClick(&Editor(), key); }
    // Types each text and presses Enter after it.
    void Enter(const QStringList& texts) const
    {
        for (const QString& text : texts) {
            Type(text);
            Press(Qt::Key_Return);
        }
    }

    // Writes cells 1, 2, … of a row straight into the grid and opens the box on the row's first cell, so
    // that the box holds what the row holds (the open box is committed before any save or command).
    void FillRow(int row, const QStringList& cells) const
    {
        for (int c = 0; c < cells.size(); ++c)
            Grid().SetTextMatrix(row, c + 1, cells[c]);
        Form->MSFlexGrid1を最初の入力状態にする(1, row);
    }

    void ClickCell(int row, int col) const
    {
        platform::forms::CellGrid& grid = Grid();
        const QRect cell = grid.visualRect(grid.model()->index(row - 1, col - 1));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    dravelintest::MasterTree Tree;
    testsupport::FakeMessageBoxes Boxes;
    std::shared_ptr<FakeConfirmClose> Confirm = std::make_shared<FakeConfirmClose>();
    std::shared_ptr<FakeKeySettings> Keys = std::make_shared<FakeKeySettings>();
    std::unique_ptr<dravelin::MasterMaintenanceForm> Form;
};

// Records of a table as "field|field|…" texts, in stored order (Null as <Null>).
inline QStringList Stored(const MaintenanceFixture& f, const QString& table, const QStringList& fields)
{
    QStringList rows;
    for (const QStringList& row : dravelintest::TableRows(f.Tree.MasterFile(), table, fields))
        rows.append(row.join(QLatin1Char('|')));
    return rows;
}

}  // namespace maintenancetest
