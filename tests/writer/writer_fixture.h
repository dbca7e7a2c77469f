// A report writer on a recording surface, set up the way a report run sets it up.
#pragma once

#include "platform/surface/recording_surface.h"
#include "prg/calc/report_writer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace quorvel::testing {

using platform::surface::RecordingSurface;

class WriterTest : public ::testing::Test {
protected:
    WriterTest()
    {
        // Program folder "prg" beside the work folder "tmp", as installed.
        QDir(root.path()).mkpath(QStringLiteral("prg"));
        QDir(root.path()).mkpath(QStringLiteral("tmp"));
        state.AppPath = root.filePath(QStringLiteral("prg"));
    }

    // Preview or print run set-up: scale, sizes, tab stops, NG list, first case at the page top.
    void StartRun(RecordingSurface::Device device)
    {
        surface = std::make_unique<RecordingSurface>(device);
        const bool printing = device == RecordingSurface::Device::Printer;
        state.Page.PrintMode = printing ? -1 : 0;
        writer.objOutput = surface.get();
        writer.CmbNG = &ng;
        writer.PreviewScale = printing ? 1.0f : ReportWriter::PreviewFontScale;
        writer.ComputeFontSizes();
        writer.PageCount = 0;
        writer.SetReportTabStops();
        writer.StartNgList();
        writer.PrintCoverPage();
        writer.CaseNo = 1;
        writer.RecordCaseStart();
        writer.LeftMargin = writer.CurX = writer.ReportTab1;
        writer.TextTop = writer.CurY = state.Page.FrameTop;
        surface->SetFontName(options.ReportFontName);
        surface->SetFontSize(writer.ReportFontSizeMid);
        writer.MeasureLineHeight();
    }

    QString WorkFile(const QString& name) const { return root.filePath(QStringLiteral("tmp/") + name); }

    // Footer texts in drawing order.
    QStringList Footers() const
    {
        QStringList out;
        for (const auto& t : surface->TextsContaining(QStringLiteral(" -")))
            if (t.Text.startsWith(QStringLiteral("- ")))
                out << t.Text;
        return out;
    }

    QTemporaryDir root;
    ProgramState state;
    ReportOptions options;
    NgItems ng;
    ReportWriter writer{state, options};
    std::unique_ptr<RecordingSurface> surface;
};

}  // namespace quorvel::testing
