// Reading a default-data text file item by item as Input # reads it, with the run-time errors a
// loader stops on: 53 for a missing file, 62 for reading past its end, 13 for a text where a number
// belongs, 6 for a number its variable cannot hold.
#pragma once

#include "platform/files/file_ops.h"
#include "platform/text/input_reader.h"

#include <QString>
#include <cstdint>

namespace dravelin {

class DefaultTextInput {
public:
    // Opens the file (ComError 53 when missing, 13 when it is not code page 932 text).
    DefaultTextInput(const platform::files::FileOps& files, const QString& path);

    bool AtEnd() const { return m_reader.atEnd(); }
    std::int16_t ReadInteger();
    float ReadSingle();
    QString ReadText();  // "" for an empty item

private:
    double readNumber();

    QString m_path;
    platform::text::InputReader m_reader;
};

}  // namespace dravelin
