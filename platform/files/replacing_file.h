// A file that replaces another only when it was written whole: its bytes go to "<target>.part" beside the
// target, and Commit renames that over the target once every write, the flush to disk and the close have
// succeeded. A full disk or any other failed write leaves no file under the target's name and an older file
// of that name as it was, and says why in the system's words.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace platform::files {

class ReplacingFile : public QIODevice {
public:
    // Whether Commit forces the data to disk before the rename: a file that is made again on every run
    // (a page image) need not be.
    enum class Sync { ToDisk, NotForced };

    explicit ReplacingFile(const QString& target, Sync sync = Sync::ToDisk);
    // A file not committed is discarded.
    ~ReplacingFile() override;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    const QString& Target() const { return target_; }

    // Opens the partial file for writing (WriteOnly), replacing any partial file an earlier attempt left;
    // false once anything has failed.
    bool open(OpenMode mode) override;
    // Ends the writing; the partial file waits for Commit or Discard. A writer that closes its device when
    // it is done (a PDF engine) does not decide whether the file is put in place.
    void close() override;
    // Puts the file in place; false when any write or any step of the commit failed, the partial file then
    // removed and the target untouched.
    bool Commit();
    // Removes the partial file; the target stays as it was.
    void Discard();
    // The system's reason for the first failure, in Japanese; empty while nothing has failed.
    QString FailureReason() const;

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;
    // Writes bytes to the partial file: how many were written, or −1 with errno set. Every byte passes here,
    // so a test can put a disk that fills up in its place.
    virtual qint64 WriteToFile(int fd, const char* data, qint64 size);

private:
    bool WriteAll(const char* data, qint64 size);
    bool WriteGathered();
    void Fail(int errorNumber);
    void CloseDescriptor();

    QString target_;
    QString partial_;
    Sync sync_;
    int fd_ = -1;
    QByteArray gathered_;  // small writes, written together
    int failure_ = 0;      // errno of the first failure
    bool committed_ = false;
};

}  // namespace platform::files
