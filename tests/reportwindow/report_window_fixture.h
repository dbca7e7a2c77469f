// A report window in a temporary installation, on a report of a chosen shape drawn through the real writer
// and page canvas, with scripted message boxes, printer dialog and modal dialogs.
#pragma once

#include "platform/dao/database.h"
#include "platform/files/file_ops.h"
#include "platform/surface/shared_font_files.h"
#include "prg/calc/case_table_grid.h"
#include "prg/calc/report_writer.h"
#include "prg/report/preview_widgets.h"
#include "prg/report/report_procedures.h"
#include "prg/report/report_window.h"
#include "prg/startup/anchor_bolt_master.h"
#include "prg/startup/page_model.h"
#include "support/failing_file_ops.h"
#include "support/fake_message_boxes.h"
#include "support/fake_print_system.h"
#include "support/fake_printer_dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace quorvel::testing {

// A report of pagesPerCase[c − 1] pages for case c, each page showing its case and page, failed checks on
// the pages listed in ngPages. It follows a report run's steps: set-up, pages ended through the writer,
// page 1 shown at the end of a preview.
class ShapedReport : public ReportProcedures {
public:
    ShapedReport(ReportWriter& writer, ProgramState& state) : w_(writer), state_(state) {}

    std::vector<int> PagesPerCase{1};
    std::set<int> NgPages;
    int Runs = 0;
    int PrintRuns = 0;
    std::function<void()> FailDuring;  // called in the middle of the run when set
    // A print run stops while drawing this page, as a Cancel at a question stops it; 0: never.
    int StopPrintingAt = 0;

    bool ReportRotationalStiffnessList() override { return Run(); }
    bool MakeCalcReport() override { return Run(); }

private:
    bool Run()
    {
        ++Runs;
        const bool printing = state_.Page.PrintMode != 0;
        PrintRuns += printing ? 1 : 0;
        if (!printing && w_.PageCount > 0)
            w_.DeletePageImages();
        w_.PreviewScale = printing ? 1.0f : ReportWriter::PreviewFontScale;
        w_.ComputeFontSizes();
        w_.PageCount = 0;
        w_.SetReportTabStops();
        w_.StartNgList();
        w_.PrintCoverPage();
        if (!printing)
            w_.objOutput->Cls();
        const int cases = static_cast<int>(PagesPerCase.size());
        for (int c = 1; c <= cases; ++c) {
            w_.CaseNo = static_cast<std::int16_t>(c);
            w_.RecordCaseStart();
            w_.LeftMargin = w_.CurX = w_.ReportTab1;
            w_.TextTop = w_.CurY = state_.Page.FrameTop;
            if (!printing)
                w_.DrawPageFrame();
            w_.objOutput->SetFontName(QStringLiteral("ＭＳ Ｐゴシック"));
            w_.objOutput->SetFontSize(w_.ReportFontSizeMid);
            w_.MeasureLineHeight();
            for (int k = 1; k <= PagesPerCase[c - 1]; ++k) {
                w_.CurY += 20.0f;
                w_.PrintAt(QStringLiteral("case %1 page %2").arg(c).arg(w_.PageCount + 1));
                if (NgPages.count(w_.PageCount + 1))
                    w_.MarkNG();
                if (FailDuring && c == cases && k == PagesPerCase[c - 1])
                    FailDuring();
                if (printing && StopPrintingAt == w_.PageCount + 1) {
                    w_.objOutput->AbortPage();
                    return false;
                }
                const bool last = c == cases && k == PagesPerCase[c - 1];
                w_.EndPage(printing && last ? 1 : 0);
            }
        }
        // As a report run ends: the NG list is shown before page 1, which may fail.
        if (!printing) {
            if (w_.NGCount > 0 && w_.CmbNG)
                static_cast<NgCombo*>(w_.CmbNG)->SetVisible(true);
            w_.objOutput->LoadPicture(w_.PageImagePath(1));
        }
        return true;
    }

    ReportWriter& w_;
    ProgramState& state_;
};

class ReportWindowTest : public ::testing::Test {
protected:
    ReportWindowTest()
    {
        QDir root(dir.path());
        root.mkpath(QStringLiteral("Vemlo/Quorvel/prg"));
        root.mkpath(QStringLiteral("Vemlo/Quorvel/tmp"));
        root.mkpath(QStringLiteral("Vemlo/Quorvel/dat"));
        state.AppPath = root.filePath(QStringLiteral("Vemlo/Quorvel/prg"));
        state.DatFolder = root.filePath(QStringLiteral("Vemlo/Quorvel/dat"));
        SetPageModel(state.Page, 0.855f);
        state.OutputKind = 2;
        state.CaseCount = 1;
    }

    ~ReportWindowTest() override
    {
        window.reset();
        EXPECT_EQ(boxes.Unused(), 0) << "planned message boxes left";
        EXPECT_EQ(printers.Unused(), 0) << "planned printer dialogs left";
    }

    // Cases with the given page counts; the window opened (loaded and first activation done).
    Form表示& Open(std::vector<int> pagesPerCase, std::set<int> ngPages = {}, QSize mainWindow = QSize(12000, 11000))
    {
        report.PagesPerCase = std::move(pagesPerCase);
        report.NgPages = std::move(ngPages);
        state.CaseCount = static_cast<std::int16_t>(report.PagesPerCase.size());
        return OpenWith(report, mainWindow);
    }

    Form表示& OpenWith(ReportProcedures& procedures, QSize mainWindow = QSize(12000, 11000))
    {
        window = std::make_unique<Form表示>(state, writer, options, procedures, Services(), mainWindow);
        window->show();
        QCoreApplication::processEvents();
        return *window;
    }

    ReportWindowServices Services()
    {
        return ReportWindowServices{
            boxes, printers,         files,         spooler, [this](QDialog& d) { ShowModal(d); },
            96.0,  pageImageThreads, &ReportFonts()};
    }
    // As in the program, one for the whole process: the windows of every test share it.
    static platform::surface::SharedFontFiles& ReportFonts()
    {
        static platform::surface::SharedFontFiles fonts;
        return fonts;
    }
    // Threads that write the page images; 0: one per core.
    int pageImageThreads = 0;

    // Answers our own modal dialogs: the test sets what happens in them.
    std::function<void(QDialog&)> modalScript = [](QDialog& d) {
        ADD_FAILURE() << "unplanned dialog " << d.objectName().toStdString();
    };
    void ShowModal(QDialog& dialog)
    {
        dialog.show();
        modalScript(dialog);
        dialog.hide();
    }

    // The three-case project (patterns 1, 7 and 11) as the main window leaves it for the report window:
    // its working copy, the case count, the grid for the list, the anchor-bolt names; collapse output off.
    void LoadThreeCaseProject(CaseTableGrid& grid)
    {
        state.DataName = QStringLiteral("three-cases.mdb");
        state.DataNameNoExt = QStringLiteral("three-cases");
        state.DataFileName = QStringLiteral("TR_three-cases.mdb");
        EXPECT_TRUE(QFile::copy(QStringLiteral(QV_SOURCE_DIR "/tests/report/fixtures/three-cases.mdb"),
                                Work(state.DataFileName)));
        QFile::setPermissions(Work(state.DataFileName), QFile::ReadOwner | QFile::WriteOwner);
        QFile master(QStringLiteral(QV_SOURCE_DIR "/install/mas/ABRmas.bin"));
        EXPECT_TRUE(master.open(QIODevice::ReadOnly));
        ParseAnchorBoltMaster(master.readAll(), state.AnchorBoltTable);
        auto db = platform::dao::Database::Open(Work(state.DataFileName), true);
        grid = CaseTableGrid::Load(db);
        state.CaseCount = static_cast<std::int16_t>(grid.RowCount());
        state.GridControl = &grid;
        state.CollapseOutput = 0;
    }

    QString Work(const QString& name) const { return state.AppPath + QStringLiteral("/../tmp/") + name; }
    QString Data(const QString& name) const { return state.DatFolder + QLatin1Char('/') + name; }
    QString Program(const QString& name) const { return state.AppPath + QLatin1Char('/') + name; }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The canvas shows the saved image of this page.
    bool ShowsPage(int page) const
    {
        const QImage saved(writer.PageImagePath(page));
        return !saved.isNull() && saved.convertToFormat(QImage::Format_RGB32) ==
                                      window->Canvas().Image().convertToFormat(QImage::Format_RGB32);
    }
    bool ShowsBlankPage() const
    {
        QImage blank(window->Canvas().Image().size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        return window->Canvas().Image().convertToFormat(QImage::Format_RGB32) == blank;
    }

    QTemporaryDir dir;
    ProgramState state;
    ReportOptions options;
    ReportWriter writer{state, options};
    ShapedReport report{writer, state};
    testsupport::FakeMessageBoxes boxes;
    testsupport::FakePrinterDialogs printers;
    testsupport::FakePrintSystem spooler;
    testsupport::FailingFileOps files;  // the disk, unless a test makes it fail
    std::unique_ptr<Form表示> window;
};

}  // namespace quorvel::testing
