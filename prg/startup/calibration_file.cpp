#include "prg/startup/calibration_file.h"

#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/text/input_reader.h"
#include "platform/text/print_line.h"
#include "platform/text/val.h"

#include <limits>

namespace quorvel {

namespace {

QString calibrationPath(const ProgramState& state)
{
    return platform::files::InProgramFolder(state.AppPath, QStringLiteral("cntr.dat"));
}

}  // namespace

Calibration ParseCalibration(const QByteArray& bytes)
{
    Calibration result;
    auto reader = platform::text::InputReader::fromCp932(bytes);
    if (!reader)
        return result;
    if (const auto scale = reader->readNumber()) {
        const double max = std::numeric_limits<float>::max();
        if (*scale > 0 && *scale <= max) {
            const auto single = static_cast<float>(*scale);
            if (single > 0)  // a tiny positive value may still round to zero in single precision
                result.ScreenScale = single;
        }
    }
    if (const auto aux = reader->readNumber()) {
        if (const auto integer = platform::text::CInt(*aux))
            result.CalibAux = *integer;
    }
    return result;
}

void ReadCalibration(ProgramState& state, platform::files::FileOps& files)
{
    const QString path = calibrationPath(state);
    if (!files.FileExists(path)) {
        state.ScreenScale = kDefaultScreenScale;
        state.CalibAux = kDefaultCalibAux;
        WriteCalibration(state, files);
        return;
    }
    const Calibration read = ParseCalibration(files.ReadAll(path).value_or(QByteArray()));
    state.ScreenScale = read.ScreenScale;
    state.CalibAux = read.CalibAux;
}

bool WriteCalibration(const ProgramState& state, platform::files::FileOps& files)
{
    const auto line = platform::text::PrintLine().add(state.ScreenScale).nextZone().add(state.CalibAux).bytes();
    return line && files.WriteAtomic(calibrationPath(state), *line);
}

}  // namespace quorvel
