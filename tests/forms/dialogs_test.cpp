// File and printer dialogs: how the requests reach the toolkit's dialogs, and the test fakes' contract.
#include "platform/forms/file_filter.h"
#include "platform/forms/qt_file_dialogs.h"
#include "platform/forms/qt_printer_dialogs.h"
#include "platform/forms/qt_translation.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/fake_file_dialogs.h"
#include "support/fake_printer_dialogs.h"

using namespace platform::forms;
using testsupport::FakeFileDialogs;
using testsupport::FakePrinterDialogs;

namespace {

const QString kDataFilter = QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ(*.mdb)|*.mdb|");

FileDialogRequest Request(const QString& title, const QString& folder = {}, int flags = 0)
{
    FileDialogRequest request;
    request.DialogTitle = title;
    request.Filter = kDataFilter;
    request.InitDir = folder;
    request.Flags = flags;
    return request;
}

FileDialogRequest OpenRequest(const QString& folder)
{
    return Request(QStringLiteral("データファイルを開く"), folder, cdlOFNFileMustExist);
}

PrinterDialogRequest PrintRequest(int flags)
{
    PrinterDialogRequest request;
    request.Flags = flags;
    return request;
}

// Answers the next modal file dialog as a user would: picks the name, or cancels when it is empty.
void AnswerNextFileDialog(const QString& name)
{
    QTimer::singleShot(0, [name] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(name);
        static_cast<QDialog*>(dialog)->accept();
    });
}

}  // namespace

TEST(FileFilter, DescriptionAndPatternPairsBecomeNameFilters)
{
    EXPECT_EQ(NameFiltersFromFilter(kDataFilter), QStringList{QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ(*.mdb)")});
    EXPECT_EQ(NameFiltersFromFilter(QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ|*.mdb|")),
              QStringList{QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ (*.mdb)")});
    EXPECT_EQ(NameFiltersFromFilter(QStringLiteral("画像|*.png;*.bmp|すべて|*.*")),
              (QStringList{QStringLiteral("画像 (*.png *.bmp)"), QStringLiteral("すべて (*.*)")}));
    EXPECT_EQ(NameFiltersFromFilter(QStringLiteral("名前だけ")), QStringList{QStringLiteral("名前だけ (*)")});
    EXPECT_TRUE(NameFiltersFromFilter({}).isEmpty());
}

TEST(QtFileDialogs, ToolkitTextsAreJapaneseOnceInstalled)
{
    ASSERT_TRUE(InstallJapaneseToolkitTexts(*qApp))
        << "qtbase_ja.qm is missing: scripts/ensure-packages.sh installs it";
    ASSERT_TRUE(InstallJapaneseToolkitTexts(*qApp));
    EXPECT_EQ(qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly).size(), 1) << "installed once";
    // The file list's column heads and the dialog's own messages.
    EXPECT_EQ(QCoreApplication::translate("QFileSystemModel", "Name"), QStringLiteral("名前"));
    EXPECT_NE(QCoreApplication::translate("QFileSystemModel", "Date Modified"), QStringLiteral("Date Modified"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

TEST(QtFileDialogs, RequestsSetUpTheDialog)
{
    QFileDialog open;
    ConfigureFileDialog(open, OpenRequest(QDir::tempPath()), false);
    EXPECT_EQ(open.windowTitle(), QStringLiteral("データファイルを開く"));
    EXPECT_EQ(open.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(open.nameFilters(), QStringList{QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ(*.mdb)")});
    EXPECT_EQ(open.directory().absolutePath(), QDir(QDir::tempPath()).absolutePath());
    // Sizes, types and dates are shown whole; the name takes the rest of the list.
    auto* list = open.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->header()->sectionResizeMode(0), QHeaderView::Stretch);
    for (int column = 1; column < list->header()->count(); ++column)
        EXPECT_EQ(list->header()->sectionResizeMode(column), QHeaderView::ResizeToContents) << column;

    QFileDialog save;
    // The save-as flags of the program carry "must exist" too; a new name must still be possible.
    ConfigureFileDialog(save, Request(QStringLiteral("名前を付けて保存"), QDir::tempPath(), 0x1006), true);
    EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save.fileMode(), QFileDialog::AnyFile);
    EXPECT_FALSE(save.testOption(QFileDialog::DontConfirmOverwrite));
    QFileDialog quietSave;
    ConfigureFileDialog(quietSave, {}, true);
    EXPECT_TRUE(quietSave.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(quietSave.windowTitle(), QStringLiteral("名前を付けて保存"));
}

TEST(QtFileDialogs, ChosenFileOrCancel)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("現場A.mdb"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QtFileDialogs dialogs;
    AnswerNextFileDialog(path);
    const std::optional<ChosenFile> chosen = dialogs.ShowOpen(OpenRequest(folder.path()));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->FileName, path);
    EXPECT_EQ(chosen->FileTitle, QStringLiteral("現場A.mdb"));

    AnswerNextFileDialog({});
    EXPECT_FALSE(dialogs.ShowOpen(OpenRequest(folder.path())).has_value());
}

TEST(FakeFileDialogs, AnswersAsPlannedAndFailsOnTheUnplanned)
{
    FakeFileDialogs dialogs;
    dialogs.PlanOpen(QStringLiteral("/data/現場B.mdb")).PlanSave(std::nullopt);

    // A save-as dialog while an open dialog is planned fails the test and is cancelled; the plan stays.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(dialogs.ShowSave(Request(QStringLiteral("名前を付けて保存"))).has_value()),
                            "unplanned save-as dialog \"名前を付けて保存\"");
    const std::optional<ChosenFile> chosen = dialogs.ShowOpen(OpenRequest(QStringLiteral("/data")));
    EXPECT_EQ(chosen, ChosenFile::FromPath(QStringLiteral("/data/現場B.mdb")));
    EXPECT_EQ(chosen->FileTitle, QStringLiteral("現場B.mdb"));
    EXPECT_FALSE(dialogs.ShowSave({}).has_value());  // the planned cancel
    EXPECT_EQ(dialogs.Unused(), 0);
    EXPECT_NONFATAL_FAILURE(dialogs.ShowOpen({}), "unplanned open dialog");

    ASSERT_EQ(dialogs.Shown.size(), 4);
    EXPECT_EQ(dialogs.Shown[1].kind, FakeFileDialogs::Kind::Open);
    EXPECT_EQ(dialogs.Shown[1].request.Filter, kDataFilter);
    EXPECT_EQ(dialogs.Shown[1].request.Flags, cdlOFNFileMustExist);
}

TEST(PrinterDialogs, FlagsOfThePrintCommand)
{
    const auto options = PrintDialogOptionsFromFlags(0x140004);
    EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintToFile));
    EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintSelection));
    EXPECT_TRUE(options.testFlag(QAbstractPrintDialog::PrintPageRange));
    EXPECT_TRUE(PrintDialogOptionsFromFlags(0).testFlag(QAbstractPrintDialog::PrintToFile));
}

// The print dialog as the user fills it in; each page is its own print job, so what would act on one job
// alone is not offered, and the pages, copies, collation and page set come back for the run to honour.
TEST(PrinterDialogs, ThePrintDialogHandsPagesCopiesAndPageSetToTheRun)
{
    FakeFileDialogs files;
    QtPrinterDialogs printers(files, {}, [] { return true; });
    QStringList offered;
    bool filled = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* optionTabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabs"));
        auto* optionsTab = dialog->findChild<QWidget*>(QStringLiteral("optionsTab"));
        ASSERT_TRUE(optionTabs && optionsTab);
        EXPECT_FALSE(optionTabs->isTabVisible(optionTabs->indexOf(optionsTab)));  // held two-sided printing
        for (const char* name : {"reverse", "duplex", "pagesRadioButton", "printRange", "collate", "pageSetCombo"}) {
            const auto* control = dialog->findChild<QWidget*>(QLatin1String(name));
            if (control && !control->isHidden())
                offered << QLatin1String(name);
        }
        // The printer's properties: no page tab (paper, orientation, margins, pages per sheet), no banner pages.
        QTimer::singleShot(0, [&] {
            auto* properties = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(properties, dialog);
            ASSERT_NE(properties, nullptr);
            auto* tabs = properties->findChild<QTabWidget*>(QStringLiteral("tabs"));
            auto* pageTab = properties->findChild<QWidget*>(QStringLiteral("tabPage"));
            ASSERT_TRUE(tabs && pageTab);
            EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(pageTab)));
            if (const auto* banners = properties->findChild<QWidget*>(QStringLiteral("bannerPagesGroupBox"))) {
                EXPECT_TRUE(banners->isHidden());
            }
            properties->reject();
        });
        if (auto* button = dialog->findChild<QPushButton*>(QStringLiteral("properties")))
            button->click();
        auto* range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
        auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
        auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
        auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        auto* collate = dialog->findChild<QCheckBox*>(QStringLiteral("collate"));
        auto* pageSet = dialog->findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
        if (range && from && to && copies && collate && pageSet) {
            range->setChecked(true);
            from->setValue(2);
            to->setValue(5);
            copies->setValue(3);
            collate->setChecked(false);
            pageSet->setCurrentIndex(2);  // even pages
            filled = true;
        }
        dialog->accept();
    });
    std::optional<PrinterChoice> choice = printers.ShowPrinter(PrintRequest(0x140004));
    ASSERT_TRUE(filled) << "the print dialog's controls were not found";
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(offered, (QStringList{"printRange", "collate", "pageSetCombo"}));
    EXPECT_EQ(choice->Pages(), (PrintPages{2, 5, 3, false, PageSet::Even}));
}

// The run reads the page set from the dialog's list of all, odd and even pages. A list it cannot read (another
// shape, or none under that name) is not offered, so no choice is shown that the run would not honour.
TEST(PrinterDialogs, APageSetListThatCannotBeReadIsNotOffered)
{
    for (const int items : {3, 2, -1}) {  // -1: no list under the toolkit's name
        SCOPED_TRACE(items);
        QWidget dialog;
        auto* label = new QLabel(QStringLiteral("Page Set:"), &dialog);
        label->setObjectName(QStringLiteral("pageSetLabel"));
        auto* list = new QComboBox(&dialog);
        list->setObjectName(items < 0 ? QStringLiteral("pageSetChoice") : QStringLiteral("pageSetCombo"));
        for (int i = 0; i < items; ++i)
            list->addItem(QString::number(i));
        HideChoicesActingPerJob(dialog);
        EXPECT_EQ(label->isHidden(), items != 3);
        if (items >= 0) {
            EXPECT_EQ(list->isHidden(), items != 3);
        }
    }
}

TEST(PrinterDialogs, WithoutAPrinterTheUserPicksAPdfFile)
{
    FakeFileDialogs files;
    QtPrinterDialogs printers(files, {}, [] { return false; });
    files.PlanSave(QStringLiteral("/out/報告書.pdf")).PlanSave(std::nullopt);

    PrinterDialogRequest request = PrintRequest(0x140004);
    request.PdfInitDir = QStringLiteral("/out");
    request.PdfFileName = QStringLiteral("報告書.pdf");
    std::optional<PrinterChoice> choice = printers.ShowPrinter(request);
    ASSERT_TRUE(choice.has_value());
    EXPECT_TRUE(choice->IsPdfFile());
    EXPECT_EQ(choice->PdfPath(), QStringLiteral("/out/報告書.pdf"));
    EXPECT_EQ(choice->TakePrinter(), nullptr);
    EXPECT_FALSE(printers.ShowPrinter(request).has_value());  // cancelled

    ASSERT_EQ(files.Shown.size(), 2);
    const FileDialogRequest& asked = files.Shown[0].request;
    EXPECT_EQ(asked.Filter, QStringLiteral("PDFファイル(*.pdf)|*.pdf|"));
    EXPECT_EQ(asked.InitDir, QStringLiteral("/out"));
    EXPECT_EQ(asked.FileName, QStringLiteral("報告書.pdf"));
    EXPECT_EQ(asked.DefaultExt, QStringLiteral("pdf"));
    EXPECT_TRUE(asked.Flags & cdlOFNOverwritePrompt);
}

TEST(FakePrinterDialogs, HandsOverThePlannedPrinterOnce)
{
    FakePrinterDialogs dialogs;
    auto printer = std::make_unique<QPrinter>();
    QPrinter* planned = printer.get();
    dialogs.PlanPrinter(std::move(printer)).PlanCancel().PlanPdfFile(QStringLiteral("/out/a.pdf"));

    std::optional<PrinterChoice> first = dialogs.ShowPrinter(PrintRequest(0x140004));
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(first->IsPdfFile());
    std::unique_ptr<QPrinter> taken = first->TakePrinter();
    EXPECT_EQ(taken.get(), planned);
    EXPECT_EQ(first->TakePrinter(), nullptr);
    EXPECT_FALSE(dialogs.ShowPrinter({}).has_value());
    EXPECT_EQ(dialogs.ShowPrinter({})->PdfPath(), QStringLiteral("/out/a.pdf"));
    EXPECT_EQ(dialogs.Unused(), 0);
    EXPECT_NONFATAL_FAILURE(dialogs.ShowPrinter({}), "unplanned printer dialog");
    EXPECT_EQ(dialogs.Shown.front().Flags, 0x140004);
}
