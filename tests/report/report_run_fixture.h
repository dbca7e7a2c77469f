// A full report run on a recording surface: a program folder and work folder of its own, a working copy
// of a project in the work folder, scripted message boxes.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "platform/surface/recording_surface.h"
#include "prg/calc/calc_report.h"
#include "report/case_record_fixture.h"
#include "report/three_case_project.h"
#include "support/fake_message_boxes.h"

namespace quorvel::test {

using platform::surface::RecordingSurface;

inline QByteArray ShippedSchema()
{
    QFile file(QStringLiteral(QV_SOURCE_DIR "/install/Quorvel/prg/bpldbtf.bin"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

class ReportRunTest : public ::testing::Test {
protected:
    ReportRunTest()
    {
        QDir(root.path()).mkpath(QStringLiteral("prg"));
        QDir(root.path()).mkpath(QStringLiteral("tmp"));
        state.AppPath = root.filePath(QStringLiteral("prg"));
        state.DataName = QStringLiteral("project.mdb");
        state.DataFileName = QStringLiteral("TR_project.mdb");
        writer.CmbNG = &ng;
    }

    QString WorkingCopy() const { return root.filePath(QStringLiteral("tmp/TR_project.mdb")); }

    // The working copy holds these cases; CaseCount follows.
    void UseCases(const QList<QVariantMap>& cases)
    {
        WriteCaseProject(WorkingCopy(), ShippedSchema(), cases);
        state.CaseCount = static_cast<std::int16_t>(cases.size());
    }

    // One report run on a new recording surface standing for the canvas or the printer.
    bool Run(RecordingSurface::Device device = RecordingSurface::Device::Canvas)
    {
        surface = std::make_unique<RecordingSurface>(device);
        state.Page.PrintMode = device == RecordingSurface::Device::Printer ? -1 : 0;
        writer.objOutput = surface.get();
        return report.MakeCalcReport();
    }

    // Every text of a page joined by line ends, for searching.
    QString PageText(int page) const { return surface->TextsOn(page).join(QLatin1Char('\n')); }

    QTemporaryDir root;
    ProgramState state = StateWithBoltTable();
    ReportOptions options;
    NgItems ng;
    testsupport::FakeMessageBoxes boxes;
    ReportWriter writer{state, options};
    CalcReport report{state, options, writer, boxes};
    std::unique_ptr<RecordingSurface> surface;
};

}  // namespace quorvel::test
