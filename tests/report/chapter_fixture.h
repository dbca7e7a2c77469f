// A writer drawing on a recording surface, set up as a report run leaves it at the top of a page, for
// tests that print one chapter and read its texts back.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/surface/recording_surface.h"
#include "prg/calc/report_writer.h"
#include "text/qstring_printer.h"

namespace quorvel::test {

class ChapterTest : public ::testing::Test {
protected:
    ChapterTest()
    {
        writer.objOutput = &surface;
        writer.CmbNG = &ng;
        writer.SetReportTabStops();
        writer.PreviewScale = 1.0f;
        writer.ComputeFontSizes();
        surface.SetFontSize(writer.ReportFontSizeMid);
        writer.MeasureLineHeight();
        writer.LeftMargin = writer.CurX = writer.ReportTab1;
        writer.TextTop = writer.CurY = state.Page.FrameTop;
    }

    // The texts drawn so far, in drawing order (superscripts are texts of their own).
    QStringList Texts() const
    {
        QStringList out;
        for (const auto& t : surface.Texts)
            out << t.Text;
        return out;
    }

    // The x (mm) of the first text equal to `text`; -1 when there is none.
    float XOf(const QString& text) const
    {
        for (const auto& t : surface.Texts)
            if (t.Text == text)
                return t.X;
        return -1.0f;
    }

    ProgramState state;
    ReportOptions options;
    NgItems ng;
    platform::surface::RecordingSurface surface{platform::surface::RecordingSurface::Device::Canvas};
    ReportWriter writer{state, options};
};

}  // namespace quorvel::test
