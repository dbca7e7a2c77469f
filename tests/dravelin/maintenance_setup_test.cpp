// The maintenance window's set-up and layout: columns by kind and class, the grid's rows, greying and width,
// the class list, the count label and where the controls go.
#include "maintenance_fixture.h"

#include "platform/forms/twips.h"
#include "platform/forms/vb_colors.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace dravelin;
using namespace platform::forms;
using maintenancetest::MaintenanceFixture;

namespace {

const std::int32_t kGrey = RGB(240, 240, 230);

QStringList Headings(const CellGrid& grid)
{
    QStringList titles;
    for (int c = 1; c < grid.Cols(); ++c)
        titles.append(grid.TextMatrix(0, c));
    return titles;
}

}  // namespace

TEST(MaintenanceSetUp, ColumnsFollowTheKindAndTheSteelClass)
{
    struct Case {
        std::int16_t kind;
        int steelClass;  // 0: not 鋼材M
        QString headings;
        int lastEdit;
        int flagColumn;
    };
    const Case cases[] = {
        {1, 0, "No|室の種類|床スラブ用|ラーメン用|地震用||", 5, 6},
        {2, 0, "No|取引先名|地域係数Z|地盤種別|租度区分|風速Vo||", 6, 7},
        {6, 0, "No|分類名|記号|鋼材材種||", 4, 5},
        {8, 0, "No|部分名称||", 2, 3},
        {9, 0, "No|種別|重量|補助|備考||", 5, 6},
        {7, 1, "No|P1|P2|P3|P4|P5|鋼材呼称||", 6, 8},
        {7, 4, "No|P1|P2|P3|P4|鋼材呼称||", 5, 7},
        {7, 13, "No|P1|P2|P3|鋼材呼称||", 4, 6},
        {7, 14, "No|P1|P2|鋼材呼称||", 3, 5},
    };
    for (const Case& c : cases) {
        MaintenanceFixture f;
        MasterMaintenanceForm& form = f.Open(c.kind);
        if (c.steelClass)
            form.List分類リスト共通->setCurrentRow(c.steelClass - 1);
        const QString label = QStringLiteral("kind %1 class %2").arg(c.kind).arg(c.steelClass);
        EXPECT_EQ(Headings(f.Grid()).join(QLatin1Char('|')), c.headings) << label.toStdString();
        EXPECT_EQ(form.LastEditColumn, c.lastEdit) << label.toStdString();
        EXPECT_EQ(form.FixedFlagColumn(c.kind, form.ColumnClass()), c.flagColumn) << label.toStdString();
        EXPECT_EQ(form.LastColumn, c.flagColumn + 1) << label.toStdString();
        EXPECT_EQ(f.Grid().ColWidth(c.flagColumn), 0);
        EXPECT_EQ(f.Grid().ColWidth(c.flagColumn + 1), 0);
        EXPECT_EQ(f.Boxes.Shown.size(), 0);
    }
}

TEST(MaintenanceSetUp, AMasterWithoutShippedRowsHasThirtyOpenRows)
{
    MaintenanceFixture f;
    MasterMaintenanceForm& form = f.Open(kind::Joints);
    EXPECT_EQ(form.TopLimit, 1);
    EXPECT_EQ(f.Grid().Rows(), 30);
    EXPECT_EQ(f.Grid().TextMatrix(29, 0), QStringLiteral("29"));
    EXPECT_EQ(f.Grid().CellBackColorAt(1, 1), 0);
    EXPECT_EQ(form.DataSuu->text(), QStringLiteral("0 / 30"));
    // The editor opens on the first cell.
    EXPECT_TRUE(form.Text_dummy0->isVisible());
    EXPECT_EQ(form.CurRow, 1);
    EXPECT_EQ(form.CurCol, 1);
}

TEST(MaintenanceSetUp, ShippedRowsAreGreyAndAboveTheFirstEditableRow)
{
    MaintenanceFixture f;
    f.Sql(QStringLiteral("DELETE FROM 積載荷重M WHERE No > 3"));
    f.Sql(QStringLiteral("INSERT INTO 積載荷重M (No, 室の種類, 区分CD, 順) VALUES (20, 'user', 1, 4)"));
    MasterMaintenanceForm& form = f.Open(kind::LiveLoads);
    EXPECT_EQ(form.TopLimit, 4);
    EXPECT_EQ(f.Grid().Rows(), 4 + 30);
    for (int c = 1; c <= form.LastColumn; ++c) {
        EXPECT_EQ(f.Grid().CellBackColorAt(3, c), kGrey) << c;
        EXPECT_EQ(f.Grid().CellBackColorAt(4, c), c <= form.LastEditColumn ? 0 : kGrey) << c;
    }
    EXPECT_EQ(f.Cell(3, form.FixedFlagColumn(1, 0)), QStringLiteral("99"));
    EXPECT_EQ(form.CurRow, 4);
    EXPECT_EQ(form.DataSuu->text(), QStringLiteral("4 / 34"));
}

TEST(MaintenanceSetUp, TheDesignationIsGreyOnEditableRowsOfASteelClass)
{
    MaintenanceFixture f;
    MasterMaintenanceForm& form = f.Open(kind::SteelSections);
    form.List分類リスト共通->setCurrentRow(13);  // class 14: D and t only
    ASSERT_EQ(form.CurrentClass, 14);
    const int designation = form.LastEditColumn + 1;
    EXPECT_EQ(f.Grid().TextMatrix(0, designation), QStringLiteral("鋼材呼称"));
    EXPECT_EQ(f.Grid().CellBackColorAt(form.TopLimit, designation), kGrey);
    EXPECT_EQ(f.Grid().CellBackColorAt(form.TopLimit, form.LastEditColumn), 0);
}

TEST(MaintenanceSetUp, AWideMasterIsCappedAndScrollsBothWays)
{
    MaintenanceFixture f;
    MasterMaintenanceForm& joints = f.Open(kind::Joints);
    EXPECT_EQ(joints.GridWidth, 11625);
    EXPECT_EQ(f.Grid().ScrollBars(), kScrollBoth);
    // The picture takes its width from the grid: the window is as wide as the capped grid.
    EXPECT_EQ(TwipsWidth(f.Grid()), 11625 - 2175);
    EXPECT_EQ(joints.FormWidth(), 11625 + 120);

    MaintenanceFixture narrow;
    MasterMaintenanceForm& parts = narrow.Open(kind::BuildingParts);
    EXPECT_EQ(parts.GridWidth, 480 + 480 + 3800 + 80 + 270);
    EXPECT_EQ(narrow.Grid().ScrollBars(), kScrollVertical);
}

TEST(MaintenanceSetUp, ColumnsFitTheirTextsAndNeverShrinkBelowTheirSetWidths)
{
    struct Case {
        std::int16_t kind;
        int listRow;  // the class chosen in the list after opening; -1: none
    };
    // Every master, and the classified ones after a change of class as well.
    const Case cases[] = {{1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, -1}, {6, -1},
                          {8, -1}, {7, -1}, {7, 13}, {9, -1}, {9, 3}};
    for (const Case& c : cases) {
        MaintenanceFixture f;
        MasterMaintenanceForm& form = f.Open(c.kind);
        if (c.listRow >= 0)
            form.List分類リスト共通->setCurrentRow(c.listRow);
        const auto columns = MasterDataColumns(c.kind, form.CurrentClass);
        const std::string label = QStringLiteral("kind %1 class %2").arg(c.kind).arg(form.CurrentClass).toStdString();
        int total = f.Grid().ColWidth(0);
        for (int col = 1; col <= columns.size(); ++col) {
            const int width = f.Grid().ColWidth(col);
            EXPECT_GE(width, columns.at(col - 1).Width) << label << " column " << col;
            EXPECT_GE(width, f.Grid().ContentWidth(col)) << label << " column " << col << " cuts its texts";
            total += width;
        }
        EXPECT_EQ(form.GridWidth, std::min(total + 80 + 270, 11625)) << label;
        EXPECT_EQ(form.GridRight, TwipsLeft(f.Grid()) + TwipsWidth(f.Grid())) << label;
    }
}

TEST(MaintenanceSetUp, TheWindowFollowsTheGridWhenTheClassChanges)
{
    MaintenanceFixture f;
    MasterMaintenanceForm& form = f.Open(kind::SteelSections);
    const int fiveColumns = form.FormWidth();
    form.List分類リスト共通->setCurrentRow(13);  // class 14: two P columns
    EXPECT_LT(form.FormWidth(), fiveColumns) << "no blank space beside the narrower grid";
    EXPECT_GE(form.FormWidth(), 3955 + 2175 + 120) << "the list and picture still fit";
    form.List分類リスト共通->setCurrentRow(0);
    EXPECT_EQ(form.FormWidth(), fiveColumns);

    // A text wider than its column widens it, and the window with it.
    MaintenanceFixture loads;
    MasterMaintenanceForm& live = loads.Open(kind::LiveLoads);
    const int before = live.FormWidth();
    loads.Sql(QStringLiteral("UPDATE 積載荷重M SET 室の種類 = '%1' WHERE No = 1").arg(QString(40, QChar(0x5BA4))));
    live.Form_Activate();
    EXPECT_GE(loads.Grid().ColWidth(2), loads.Grid().ContentWidth(2));
    EXPECT_GT(live.FormWidth(), before);
}

TEST(MaintenanceSetUp, ClassListShowsTwoDigitNumbersAndNames)
{
    MaintenanceFixture f;
    f.Sql(QStringLiteral("INSERT INTO 建築物の部分M (No, 部分名称, 区分CD, 順) VALUES (123, '外壁', 1, 6)"));
    MasterMaintenanceForm& form = f.Open(kind::DeadLoads);
    QListWidget& list = *form.List分類リスト共通;
    ASSERT_EQ(list.count(), 6);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("01： 屋根"));
    EXPECT_EQ(list.item(5)->text(), QStringLiteral("23： 外壁"));
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(form.CurrentClass, 1);
    EXPECT_TRUE(list.isVisible());
}

TEST(MaintenanceSetUp, AnEmptyClassMasterIsReportedAndTheFirstClassLoads)
{
    MaintenanceFixture f;
    f.Sql(QStringLiteral("DELETE FROM 鋼材分類M"));
    f.Boxes.Plan(vbOK);
    MasterMaintenanceForm& form = f.Open(kind::SteelSections);
    ASSERT_EQ(f.Boxes.Shown.size(), 1);
    EXPECT_EQ(f.Boxes.Shown[0].Title, QStringLiteral("警告"));
    EXPECT_EQ(f.Boxes.Shown[0].Text, QStringLiteral("鋼材マスターにデータがありません"));
    EXPECT_EQ(f.Boxes.Shown[0].Icon(), vbExclamation);
    EXPECT_EQ(form.List分類リスト共通->count(), 0);
    EXPECT_EQ(form.CurrentClass, 1);
    EXPECT_FALSE(f.Cell(1, 1).isEmpty());
}

TEST(MaintenanceSetUp, AMissingHandOverFileEndsTheCallWithAWarning)
{
    MaintenanceFixture f;
    f.Boxes.Plan(vbOK);
    MaintenanceServices services;
    services.Boxes = &f.Boxes;
    services.ProgramFolder = f.Tree.Program;
    MasterMaintenanceForm form(services);
    form.ShowModal();  // returns at once: nothing to show
    ASSERT_EQ(f.Boxes.Shown.size(), 1);
    EXPECT_EQ(f.Boxes.Shown[0].Title, QStringLiteral("警告"));
    EXPECT_TRUE(f.Boxes.Shown[0].Text.startsWith(QStringLiteral("マスターデータを表示できません。\r\n53 ")));
    EXPECT_FALSE(form.isVisible());
}

TEST(MaintenanceLayout, PlacesTheControlsByKind)
{
    MaintenanceFixture f;
    MasterMaintenanceForm& form = f.Open(kind::LiveLoads);
    const int labelHeight = TwipsHeight(*form.DataSuu);
    EXPECT_EQ(TwipsTop(*form.DataSuu), 0);
    EXPECT_EQ(TwipsTop(f.Grid()), labelHeight);
    EXPECT_EQ(TwipsLeft(*form.DataSuu) + TwipsWidth(*form.DataSuu), form.GridRight);
    EXPECT_FALSE(form.List分類リスト共通->isVisible());
    EXPECT_FALSE(form.Picture1->isVisible());
    EXPECT_EQ(form.FormWidth(), form.GridRight + 120);
    EXPECT_EQ(TwipsTop(*form.Cmdキャンセル), form.GridBottom + 120);
    EXPECT_EQ(TwipsLeft(*form.Cmdキャンセル) + TwipsWidth(*form.Cmdキャンセル), form.GridRight - 360);
    EXPECT_EQ(TwipsLeft(*form.Cmd_登録) + TwipsWidth(*form.Cmd_登録), TwipsLeft(*form.Cmdキャンセル) - 120);
    EXPECT_EQ(form.FormHeight(), TwipsTop(*form.Cmdキャンセル) + TwipsHeight(*form.Cmdキャンセル) + 840);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("積載荷重マスター"));

    MaintenanceFixture pins;
    MasterMaintenanceForm& pin = pins.Open(kind::PinJoints);
    EXPECT_TRUE(pin.Picture1->isVisible());
    EXPECT_TRUE(pin.Picture2->isVisible());
    EXPECT_EQ(TwipsLeft(*pin.Picture2), 2175);
    EXPECT_EQ(TwipsTop(pins.Grid()), 1140);  // right under the pictures
    EXPECT_EQ(TwipsTop(*pin.DataSuu) + TwipsHeight(*pin.DataSuu), 1140);

    MaintenanceFixture steel;
    MasterMaintenanceForm& sections = steel.Open(kind::SteelSections);
    steel.F().List分類リスト共通->setCurrentRow(13);
    EXPECT_TRUE(sections.List分類リスト共通->isVisible());
    EXPECT_GE(TwipsWidth(*sections.List分類リスト共通), 3955);
    EXPECT_EQ(TwipsLeft(*sections.Picture1), TwipsWidth(*sections.List分類リスト共通));
    EXPECT_FALSE(sections.Picture2->isVisible());
    EXPECT_GE(sections.FormWidth(), 3955 + 2175 + 120);  // the list and picture fit in the window
}

// At every class of both classified masters, and in every other master: the list, the pictures, the count
// label and the grid each keep their own place, inside the window.
TEST(MaintenanceLayout, NothingOverlapsAnotherControlAtAnyClass)
{
    const auto check = [](const MasterMaintenanceForm& form, const std::string& where) {
        QList<const QWidget*> shown;
        for (const QWidget* w : std::initializer_list<const QWidget*>{form.List分類リスト共通, form.Picture1,
                                                                      form.Picture2, form.DataSuu, form.MSFlexGrid1})
            if (w->isVisible())
                shown.append(w);
        for (int i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(shown[i]->parentWidget()->rect().contains(shown[i]->geometry()))
                << where << ": " << shown[i]->objectName().toStdString() << " reaches out of the window";
            for (int j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << where << ": " << shown[i]->objectName().toStdString() << " overlaps "
                    << shown[j]->objectName().toStdString();
        }
        const QLabel& count = *form.DataSuu;
        EXPECT_GE(count.contentsRect().width(), count.fontMetrics().horizontalAdvance(count.text())) << where;
    };
    for (std::int16_t kind = 1; kind <= kind::Count; ++kind) {
        MaintenanceFixture f;
        MasterMaintenanceForm& form = f.Open(kind);
        if (!IsClassified(kind)) {
            check(form, "kind " + std::to_string(kind));
            continue;
        }
        for (int row = 0; row < form.List分類リスト共通->count(); ++row) {
            form.List分類リスト共通->setCurrentRow(row);
            check(form, "kind " + std::to_string(kind) + " class " + std::to_string(form.CurrentClass));
        }
    }
}

// The class list shows whole rows, none cut at its foot whichever class is chosen, and every name whole.
TEST(MaintenanceLayout, TheClassListShowsWholeRowsAndWholeNames)
{
    for (const int kind : {kind::SteelSections, kind::DeadLoads}) {
        MaintenanceFixture f;
        MasterMaintenanceForm& form = f.Open(static_cast<std::int16_t>(kind));
        QListWidget& list = *form.List分類リスト共通;
        const int row = list.sizeHintForRow(0);
        ASSERT_GT(row, 0);
        EXPECT_EQ(list.viewport()->height() % row, 0) << "kind " << kind;
        EXPECT_GE(list.viewport()->height() / row, 4) << "kind " << kind;
        EXPECT_GE(list.viewport()->width(), list.sizeHintForColumn(0)) << "kind " << kind << ": a name is cut";
        for (int current = 0; current < list.count(); ++current) {
            list.setCurrentRow(current);
            for (int i = 0; i < list.count(); ++i) {
                const QRect item = list.visualItemRect(list.item(i));
                if (item.intersects(list.viewport()->rect())) {
                    EXPECT_TRUE(list.viewport()->rect().contains(item))
                        << "kind " << kind << ", class row " << current << ": row " << i << " is cut";
                }
            }
        }
    }
}

TEST(MaintenanceLayout, AddingRowsReloadsTheStoredRowsWithTenMore)
{
    MaintenanceFixture f;
    MasterMaintenanceForm& form = f.Open(kind::BuildingParts);
    const int rows = f.Grid().Rows();
    f.Type(QStringLiteral("6"));
    f.Press(Qt::Key_Return);
    EXPECT_EQ(f.Cell(form.TopLimit, 1), QStringLiteral("6"));
    form.menu10行追加->trigger();
    EXPECT_EQ(f.Grid().Rows(), rows + 10);
    EXPECT_EQ(f.Cell(form.TopLimit, 1), QString());
    EXPECT_EQ(form.ExtraRows, 0);
    EXPECT_EQ(form.DataSuu->text(), QStringLiteral("5 / %1").arg(rows + 10));
}
