// Open and save-as dialogs as the program asks for them: the settings of the old platform's common dialog in,
// the chosen file's full path and its name alone out, or nothing when the user cancelled.
// No Qt Widgets here, so that any module can ask for a file through this interface.
#pragma once

#include <QString>

#include <optional>

namespace platform::forms {

// Flags.
inline constexpr int cdlOFNReadOnly = 0x1;
inline constexpr int cdlOFNOverwritePrompt = 0x2;  // save: ask before replacing an existing file
inline constexpr int cdlOFNHideReadOnly = 0x4;     // no read-only check box (there is never one here)
inline constexpr int cdlOFNPathMustExist = 0x800;
inline constexpr int cdlOFNFileMustExist = 0x1000;  // open only: only an existing file can be chosen

struct FileDialogRequest {
    QString DialogTitle;
    QString Filter;      // "description|pattern|description|pattern|", patterns joined by ';'
    QString InitDir;     // folder shown first
    QString FileName;    // name proposed in the name box
    QString DefaultExt;  // added (without its dot) to a name typed without one; empty adds nothing
    int Flags = 0;
};

struct ChosenFile {
    QString FileName;   // full path
    QString FileTitle;  // the name alone

    // The path and the name taken from it.
    static ChosenFile FromPath(const QString& path);
    bool operator==(const ChosenFile&) const = default;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Nothing when the user cancelled.
    virtual std::optional<ChosenFile> ShowOpen(const FileDialogRequest& request) = 0;
    virtual std::optional<ChosenFile> ShowSave(const FileDialogRequest& request) = 0;
};

}  // namespace platform::forms
