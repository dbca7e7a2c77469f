// The main window's menus, status bar and the placing of the input panel, the case grid and the spinner.
#include "prg/main/main_window.h"

#include "platform/forms/cell_grid.h"
#include "platform/forms/status_bar_panels.h"
#include "platform/forms/twips.h"
#include "platform/forms/up_down.h"
#include "prg/main/input_panel.h"
#include "prg/main/main_messages.h"
#include "prg/state/case_grid_column.h"

#include <QAction>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace quorvel {

namespace {

namespace forms = platform::forms;

// The window's client area and where the panel and the grid stand in it, in twips (15 per pixel at 96 dpi).
constexpr int kClientWidth = 15000;
constexpr int kClientHeight = 10050;
constexpr int kMargin = 330;  // the grid is 660 twips narrower than the window: a margin on either side
constexpr int kPanelTop = 90;
constexpr int kPanelHeight = 5580;
constexpr int kGridTop = kPanelTop + kPanelHeight + 90;

QMenu* AddMenu(QMenuBar& bar, const QString& caption, const QString& name)
{
    QMenu* menu = bar.addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

QMenu* AddSubmenu(QMenu& parent, const QString& caption, const QString& name)
{
    QMenu* menu = parent.addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

}  // namespace

QAction* MainWindow::AddItem(QMenu& menu, const QString& caption, const QString& name, const QKeySequence& shortcut,
                             std::function<void()> handler)
{
    QAction* action = menu.addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] { Guarded(handler); });
    return action;
}

void MainWindow::BuildMenus()
{
    QMenuBar& bar = *menuBar();

    QMenu& file = *AddMenu(bar, QStringLiteral("ファイル(&F)"), QStringLiteral("grpファイル"));
    menu新規データの作成 = AddItem(file, QStringLiteral("新規データの作成"), QStringLiteral("menu新規データの作成"),
                                   QKeySequence(Qt::CTRL | Qt::Key_N), [this] { menu新規データの作成_Click(); });
    menu開く = AddItem(file, QStringLiteral("開く"), QStringLiteral("menu開く"), QKeySequence(Qt::CTRL | Qt::Key_O),
                       [this] { menu開く_Click(); });
    menu上書き保存 = AddItem(file, QStringLiteral("上書き保存"), QStringLiteral("menu上書き保存"),
                             QKeySequence(Qt::CTRL | Qt::Key_S), [this] { menu上書き保存_Click(); });
    menu名前を付けて保存 = AddItem(file, QStringLiteral("名前を付けて保存"), QStringLiteral("menu名前を付けて保存"),
                                   QKeySequence(Qt::CTRL | Qt::Key_A), [this] { menu名前を付けて保存_Click(); });
    file.addSeparator();
    menuQuorvel終了 = AddItem(file, QStringLiteral("Quorvelの終了"), QStringLiteral("menuQuorvel終了"),
                              QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { menuQuorvel終了_Click(); });

    QMenu& edit = *AddMenu(bar, QStringLiteral("編集(&E)"), QStringLiteral("grp編集"));
    menu1行クリア = AddItem(edit, QStringLiteral("1行削除"), QStringLiteral("menu1行クリア"), {},
                            [this] { menu1行クリア_Click(); });
    menu以下クリア = AddItem(edit, QStringLiteral("以下削除"), QStringLiteral("menu以下クリア"), {},
                             [this] { menu以下クリア_Click(); });
    menu全クリア =
        AddItem(edit, QStringLiteral("全削除"), QStringLiteral("menu全クリア"), {}, [this] { menu全クリア_Click(); });
    edit.addSeparator();
    QMenu& addRows = *AddSubmenu(edit, QStringLiteral("入力行追加"), QStringLiteral("grp入力行追加"));
    menu10行追加 = AddItem(addRows, QStringLiteral("現在+10行追加"), QStringLiteral("menu10行追加"), {},
                           [this] { menu10行追加_Click(); });
    menu20行追加 = AddItem(addRows, QStringLiteral("現在+20行追加"), QStringLiteral("menu20行追加"), {},
                           [this] { menu20行追加_Click(); });
    QMenu& shrinkRows = *AddSubmenu(edit, QStringLiteral("入力行削除"), QStringLiteral("grp入力行削除"));
    menu削除有効行P5行 = AddItem(shrinkRows, QStringLiteral("有効行+5行に削除"), QStringLiteral("menu削除有効行P5行"),
                                 {}, [this] { menu削除有効行P5行_Click(); });
    menu削除有効行P10行 = AddItem(shrinkRows, QStringLiteral("有効行+10行に削除"),
                                  QStringLiteral("menu削除有効行P10行"), {}, [this] { menu削除有効行P10行_Click(); });
    edit.addSeparator();
    menuキャンセル時の動作 =
        AddItem(edit, QStringLiteral("キャンセル時のメッセージ"), QStringLiteral("menuキャンセル時の動作"), {},
                [this] { menuキャンセル時の動作_Click(); });

    QMenu& header = *AddMenu(bar, QStringLiteral("工事名入力・他"), QStringLiteral("grp工事名入力"));
    menu工事名 = AddItem(header, QStringLiteral("工事名の入力"), QStringLiteral("menu工事名"), {},
                         [this] { menu工事名_Click(); });
    header.addSeparator();
    QMenu& collapse =
        *AddSubmenu(header, QStringLiteral("崩壊メカニズム時の出力指定"), QStringLiteral("grp崩壊メカ出力"));
    SyuturyokuSuru = AddItem(collapse, QStringLiteral("出力する"), QStringLiteral("SyuturyokuSuru"), {},
                             [this] { SyuturyokuSuru_Click(); });
    SyuturyokuSinai = AddItem(collapse, QStringLiteral("出力しない"), QStringLiteral("SyuturyokuSinai"), {},
                              [this] { SyuturyokuSinai_Click(); });
    SyuturyokuSuru->setCheckable(true);
    SyuturyokuSinai->setCheckable(true);

    QMenu& output = *AddMenu(bar, QStringLiteral("計算実行・結果出力"), QStringLiteral("grp計算実行"));
    menu簡易出力 = AddItem(output, QStringLiteral("柱脚の回転剛性のみ計算→簡易出力"), QStringLiteral("menu簡易出力"),
                           {}, [this] { menu簡易出力_Click(); });
    output.addSeparator();
    menu設計結果出力 = AddItem(output, QStringLiteral("計算実行→結果出力"), QStringLiteral("menu設計結果出力"), {},
                               [this] { menu設計結果出力_Click(); });

    QMenu& other = *AddMenu(bar, QStringLiteral("その他(&H)"), QStringLiteral("grpその他"));
    menu目次 = AddItem(other, QStringLiteral("目次..."), QStringLiteral("menu目次"), {}, [] {});
    menu目次Separator = other.addSeparator();
    menuMorventサポートページ =
        AddItem(other, QStringLiteral("Vemlo サポートページ"), QStringLiteral("menuMorventサポートページ"), {},
                [this] { menuMorventサポートページ_Click(); });
    other.addSeparator();
    menuバージョン情報 = AddItem(other, QStringLiteral("バージョン情報"), QStringLiteral("menuバージョン情報"), {},
                                 [this] { menuバージョン情報_Click(); });
}

void MainWindow::BuildStatusBar()
{
    StatusBar1 = new forms::StatusBarPanels(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    StatusBar1->AddPanel(main_messages::kMakerNotice, 0, forms::PanelAutoSize::Spring);
    StatusBar1->AddPanel(main_messages::kMakerWeb, 3300);
    StatusBar1->AddPanel(main_messages::kMakerMail, 3000);
    StatusBar1->AddPanel(main_messages::kRevision, 1400);
    const int exitPanel = StatusBar1->AddPanel(main_messages::kExitPanel, 900);
    StatusBar1->PanelWidget(exitPanel)->setAlignment(Qt::AlignCenter);
    StatusBar1->PanelWidget(exitPanel)->setCursor(Qt::PointingHandCursor);
    StatusBar1->OnPanelClick = [this](int index, const QString& text) {
        Guarded([&] { StatusBar1_PanelClick(index, text); });
    };
    setStatusBar(StatusBar1);
}

void MainWindow::BuildCentralArea()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("MainClientArea"));
    forms::SetTwipsWidth(*central, kClientWidth);
    forms::SetTwipsHeight(*central, kClientHeight);
    central->setFixedSize(central->size());
    setCentralWidget(central);

    Panel = new InputPanel(m_state, GridRows, PanelReady, central);
    forms::MoveTwips(*Panel, kMargin, kPanelTop, kClientWidth - 2 * kMargin, kPanelHeight);

    MSFlexGrid1 = new forms::CellGrid(central);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    // The column widths are sized for this face at 9 points; a wider default face would clip the cells.
    MSFlexGrid1->setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    forms::SetTwipsLeft(*MSFlexGrid1, kMargin);
    forms::SetTwipsTop(*MSFlexGrid1, kGridTop);
    m_gridView = std::make_unique<CaseGridOnCellGrid>(*MSFlexGrid1);
    // A click on a row loads its case into the panel, or prepares the next case on a free row.
    MSFlexGrid1->OnClick = [this] { Guarded([this] { Panel->MSFlexGrid1_RowSelect(); }); };
    InputPanelHost host;
    host.Grid = MSFlexGrid1;
    host.Boxes = &m_services.Project.Boxes;
    host.GrowGrid = [this] {
        GridRows = static_cast<std::int16_t>(GridRows + 10);
        ResizeCaseGrid();
    };
    host.Guard = [this](const std::function<void()>& handler) { Guarded(handler); };
    Panel->Attach(host);

    UpDown1 = new forms::UpDown(central);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    forms::SetTwipsWidth(*UpDown1, 255);
    forms::SetTwipsHeight(*UpDown1, 900);
    Text1 = new QLineEdit(central);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAlignment(Qt::AlignCenter);
    UpDown1->SetBuddy(Text1);
    UpDown1->OnChange = [this] { Guarded([this] { UpDown1_Change(); }); };

    // The window keeps the size the grid was laid out for.
    adjustSize();
    setFixedSize(sizeHint());
}

void MainWindow::SetupCaseGrid()
{
    VisibleGridRows = 10;
    GridRows = 50;
    forms::CellGrid& grid = *MSFlexGrid1;
    {
        GridBulkUpdate suspended(m_flexGrid, grid);
        GridTitles titles;
        std::int16_t lastColumn = 0;
        DefineGridColumns(lastColumn, titles, GridColWidth, GridColAlign);

        grid.Clear();
        grid.SetCols(lastColumn + 1);
        grid.SetRows(GridRows + 1);
        QString format;
        for (int col = case_column::First; col <= lastColumn; ++col)
            format += QLatin1Char('|') + titles[static_cast<std::size_t>(col)];
        format += QLatin1Char(';');
        for (int row = 1; row <= GridRows; ++row)
            format += QLatin1Char('|') + QString::number(row);
        grid.SetFormatString(format);

        for (int col = case_column::RowNumber; col <= lastColumn; ++col)
            SetGridColumnFormat(col, GridColWidth[static_cast<std::size_t>(col)],
                                GridColAlign[static_cast<std::size_t>(col)]);
        for (int row = 0; row <= GridRows; ++row)
            grid.SetRowHeight(row, 300);
        forms::SetTwipsHeight(grid, (VisibleGridRows + 3) * (300 + 10));
        forms::SetTwipsWidth(grid, forms::TwipsWidth(*this) - 660);
    }
    forms::SetTwipsLeft(*UpDown1, forms::TwipsLeft(grid) + forms::TwipsWidth(grid) + 20);
    forms::SetTwipsTop(*UpDown1, forms::TwipsTop(grid));
    forms::MoveTwips(*Text1, forms::TwipsLeft(*UpDown1), forms::TwipsTop(grid) + forms::TwipsHeight(*UpDown1) + 60,
                     forms::TwipsWidth(*UpDown1), 330);
}

void MainWindow::SetGridColumnFormat(int col, int width, const QString& align)
{
    MSFlexGrid1->SetColWidth(col, width);
    if (const auto code = GridAlignmentOf(align))
        MSFlexGrid1->SetColAlignment(col, *code);
}

void MainWindow::ResizeCaseGrid()
{
    forms::CellGrid& grid = *MSFlexGrid1;
    grid.SetRows(GridRows + 1);
    {
        GridBulkUpdate suspended(m_flexGrid, grid);
        QString format(QLatin1Char(';'));
        for (int row = 1; row <= GridRows; ++row)
            format += QLatin1Char('|') + QString::number(row);
        grid.SetFormatString(format);
        SetGridColumnFormat(0, GridColWidth[0], GridColAlign[0]);
        for (int row = 0; row <= GridRows; ++row)
            grid.SetRowHeight(row, 300);
    }
    m_state.DataChanged = -1;
}

}  // namespace quorvel
