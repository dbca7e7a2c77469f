// The report's fonts held in memory once while pages are painted on many threads. A font used from its
// file is opened again by every thread that paints with it, and each thread maps and reads most of the
// file (about 6 MB for a Japanese font): eight painting threads held eight copies. A font registered from
// memory is one block that the font engines of every thread read. The block holds the file's own bytes,
// so the pages are painted to the same pixels either way.
//
// A registration lasts as long as the process: one object, made in main, serves every report window.
// Taking a font back would free its registration's number for the next font registered, and a font
// engine still held anywhere (a text laid out on the window's thread) would then paint that next font
// with the glyphs of the one taken back.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>

namespace platform::surface {

class SharedFontFiles {
public:
    SharedFontFiles() = default;
    SharedFontFiles(const SharedFontFiles&) = delete;
    SharedFontFiles& operator=(const SharedFontFiles&) = delete;

    // Registers from memory the font file that the font name (substitutions applied) comes from, the first
    // time the name is asked for. A name whose family has no readable file of its own is left alone: its
    // pages are painted from wherever the font comes from, as before. Call it on the thread of the
    // application object, before other threads paint with the font.
    void Share(const QString& fontName);

private:
    QSet<QString> names_;      // font names asked for
    QHash<QString, int> ids_;  // file -> application font id, -1 when it could not be registered
};

// The file the installed font family comes from, as the system's font configuration matches it; empty when
// no installed file has that family (the configuration would give a stand-in).
QString FontFileOf(const QString& family);

}  // namespace platform::surface
