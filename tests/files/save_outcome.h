// What a save of a file reports, for tests that let several saves meet.
#pragma once

#include "platform/files/replacing_file.h"

#include <QByteArray>
#include <QString>

#include <ostream>

namespace filestest {

struct Outcome {
    bool saved = false;
    QString reason;  // empty when saved
    bool operator==(const Outcome&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Outcome& outcome)
{
    return out << (outcome.saved ? "saved " : "not saved ") << outcome.reason.toStdString();
}

// Writes the bytes through the file and commits them.
inline Outcome Save(platform::files::ReplacingFile& file, const QByteArray& bytes)
{
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.Commit();
    return {saved, file.FailureReason()};
}

}  // namespace filestest
