// The file operations of the program, behind an interface so that tests can make any of them fail.
// Every path is found without regard to case (see paths.h); the real operations are DiskFileOps.
#pragma once

#include "platform/files/replacing_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace platform::files {

class FileOps {
public:
    virtual ~FileOps() = default;

    // A regular file (not a folder) whose name is not empty: a project path built from an empty name
    // ends in the folder itself, which must never count as a file.
    virtual bool FileExists(const QString& path) const = 0;
    virtual bool FolderExists(const QString& path) const = 0;
    // A file or a folder of that name.
    virtual bool EntryExists(const QString& path) const = 0;

    // The whole file; nothing when it is missing or cannot be read.
    virtual std::optional<QByteArray> ReadAll(const QString& path) const = 0;
    // Creates or replaces the file: the bytes are written beside it and renamed into place, so a
    // failure leaves the old file as it was.
    virtual bool WriteAtomic(const QString& path, const QByteArray& bytes) = 0;
    // The same for a file written in pieces (a PDF): it replaces path only when committed whole. Not yet open.
    virtual std::unique_ptr<ReplacingFile> BeginReplace(const QString& path) = 0;
    // Copies a regular file, replacing the target in the same write-beside-and-rename way.
    virtual bool Copy(const QString& from, const QString& to) = 0;
    // Renames or moves a regular file; fails when the target exists (unless only the letter case changes).
    virtual bool Rename(const QString& from, const QString& to) = 0;
    // Deletes a regular file; false when there is none or it cannot be deleted.
    virtual bool Remove(const QString& path) = 0;
    // Makes one folder in an existing folder; false when anything of that name exists or it fails.
    virtual bool MakeFolder(const QString& path) = 0;
    // Names of the regular files in the folder that match the wildcard ("*.pct"), without regard to case.
    virtual QStringList List(const QString& folder, const QString& wildcard) const = 0;
};

class DiskFileOps : public FileOps {
public:
    bool FileExists(const QString& path) const override;
    bool FolderExists(const QString& path) const override;
    bool EntryExists(const QString& path) const override;
    std::optional<QByteArray> ReadAll(const QString& path) const override;
    bool WriteAtomic(const QString& path, const QByteArray& bytes) override;
    std::unique_ptr<ReplacingFile> BeginReplace(const QString& path) override;
    bool Copy(const QString& from, const QString& to) override;
    bool Rename(const QString& from, const QString& to) override;
    bool Remove(const QString& path) override;
    bool MakeFolder(const QString& path) override;
    QStringList List(const QString& folder, const QString& wildcard) const override;
};

}  // namespace platform::files
