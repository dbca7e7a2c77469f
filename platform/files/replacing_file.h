// A file that replaces another only when it was written whole: its bytes go to a partial file beside the
// target, and Commit renames that over the target once every write, the flush to disk and the close have
// succeeded. A full disk or any other failed write leaves no file under the target's name and an older file
// of that name as it was, and says why in the system's words.
//
// The replacement keeps what the user set on the file it replaces: a file without write permission is not
// replaced at all, the new file takes the old one's mode (and owner and group where the system allows), and
// a target that is a symbolic link is written through to the file it names, the link left a link.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace platform::files {

class ReplacingFile : public QIODevice {
public:
    // Whether Commit forces the data, and then the folder's entry, to disk: a file that is made again on
    // every run (a page image) need not be.
    enum class Sync { ToDisk, NotForced };

    explicit ReplacingFile(const QString& target, Sync sync = Sync::ToDisk);
    // A file not committed is discarded.
    ~ReplacingFile() override;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // How many names a save may try for its partial file.
    static constexpr int kPartialNames = 4;
    // A name of the partial file written for the file at path (already past any link), in the folder of that
    // file: hidden, and ending in a way that no file the program names, a save dialog gives or the page images
    // use ever ends. The first is the target's hidden name with that ending; the others, tried in turn when a
    // name is too long for the folder or holds something this save may not remove (another user's leftover in a
    // folder with the sticky bit, a link, a folder, a partial file on a file system without locks), keep the
    // start of the target's name and a tag made from the whole name, no longer than the target's name once that
    // is long. Every save of one file tries the same names in the same order, so that two saves of it meet at
    // the same name.
    static QString PartialPathFor(const QString& path, int choice = 0);

    const QString& Target() const { return target_; }

    // Opens the partial file for writing (WriteOnly), removing any partial file a killed run left whose lock
    // shows that run over; false once anything has failed, when the target may not be written, and (busy) when
    // another save of the same file is under way. When no name serves, the reason told is one that holds for
    // the whole folder (no write access) before one that holds for a single name.
    bool open(OpenMode mode) override;
    // Ends the writing; the partial file waits for Commit or Discard. A writer that closes its device when
    // it is done (a PDF engine) does not decide whether the file is put in place.
    void close() override;
    // Puts the file in place, and then removes what killed saves left under the later partial names or set aside
    // under names of their own; false when any write or any step of the commit failed, the partial file then
    // removed and the target untouched. A disk that fails to write the folder after the rename is told too: the
    // new file is in place, but a crash could still bring the old one back.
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
    // Forces the partial file, and after the rename its folder, to disk: 0, or −1 with errno set.
    virtual int SyncToDisk(int fd);
    // Takes the lock of a partial file without waiting: 0, or −1 with errno set (EWOULDBLOCK while another
    // holds it, ENOLCK or EOPNOTSUPP where the file system has none). A test can put a file system without
    // locks in its place.
    virtual int LockFile(int fd);

    // The points of a save where another save of the same file may come between. A test stops a save at one
    // to let another run there.
    enum class Step {
        RemovingLeftover,  // a leftover partial file is locked and still under its name; it is removed next
        Creating,          // the name is free; the partial file is made under it next
        Locking,           // the partial file is made, not yet locked
        Renaming,          // written, closed and still locked: it is set aside under this save's own name next
        SetAside,          // under this save's own name, still locked: it is renamed over the target next
        Renamed,           // in place, still locked
    };
    virtual void Reached(Step) {}

private:
    bool StartPartial();
    bool TakePartialName();
    int TakeName(const QByteArray& partial);
    int RemoveLeftover(const QByteArray& partial);
    int Lock(int fd);
    void RemoveLaterLeftovers();
    int SetAside();
    bool PartialIsOurs() const;
    void RemovePartial();
    bool WriteAll(const char* data, qint64 size);
    bool WriteGathered();
    void SyncFolder();
    void Fail(int errorNumber);
    void CloseDescriptor();

    QString target_;      // as the caller named it, for messages
    QByteArray real_;     // the file replaced: the target past its links
    QByteArray partial_;  // empty until open has made it, and once another save's file came under its name
    QByteArray aside_;    // this save's own name for the partial file, once it is set aside there
    int choice_ = -1;     // of the partial file's name
    Sync sync_;
    int fd_ = -1;          // the partial file, locked; after the close that ends the writing, the lock alone
    QByteArray gathered_;  // small writes, written together
    int failure_ = 0;      // errno of the first failure
    bool committed_ = false;
};

}  // namespace platform::files
