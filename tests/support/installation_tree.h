// A temporary installation tree laid out as an install makes it: <root>/Vemlo/mas with the shipped
// anchor-bolt master, <root>/Vemlo/Quorvel/prg with the shipped schema file. The data and work folders,
// which an install makes too, are left out, so that start-up is seen to make them when they are missing.
#pragma once

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

class InstallationTree {
public:
    InstallationTree()
    {
        EXPECT_TRUE(m_dir.isValid());
        Root = m_dir.path();
        Maker = Root + QStringLiteral("/Vemlo");
        Master = Maker + QStringLiteral("/mas");
        Product = Maker + QStringLiteral("/Quorvel");
        Program = Product + QStringLiteral("/prg");
        Data = Product + QStringLiteral("/dat");
        Work = Product + QStringLiteral("/tmp");
        EXPECT_TRUE(QDir().mkpath(Master));
        EXPECT_TRUE(QDir().mkpath(Program));
        Write(QStringLiteral("mas/ABRmas.bin"), Shipped(QStringLiteral("mas/ABRmas.bin")));
        Write(QStringLiteral("Quorvel/prg/bpldbtf.bin"), Shipped(QStringLiteral("Quorvel/prg/bpldbtf.bin")));
    }

    // A file of the source tree's install/ folder.
    static QByteArray Shipped(const QString& relative)
    {
        QFile file(QStringLiteral(QV_SOURCE_DIR "/install/") + relative);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        return file.readAll();
    }

    // Paths below are relative to the maker folder ("Quorvel/prg/cntr.dat").
    QString Path(const QString& relative) const { return Maker + QLatin1Char('/') + relative; }

    void Write(const QString& relative, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(Path(relative)).path());
        QFile file(Path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << relative.toStdString();
        file.write(bytes);
    }

    QByteArray Read(const QString& relative) const
    {
        QFile file(Path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool IsFile(const QString& relative) const { return QFileInfo(Path(relative)).isFile(); }
    bool IsFolder(const QString& relative) const { return QFileInfo(Path(relative)).isDir(); }

    // Every file and folder under the root with a digest of its bytes, to show that nothing changed.
    QStringList Snapshot() const
    {
        QStringList all;
        QDirIterator it(Root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            const QByteArray digest = it.fileInfo().isDir() || !file.open(QIODevice::ReadOnly)
                                          ? QByteArray("folder")
                                          : QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
            all.append(path.mid(Root.size()) + QLatin1Char(' ') + QString::fromLatin1(digest));
        }
        all.sort();
        return all;
    }

    QString Root, Maker, Master, Product, Program, Data, Work;

private:
    QTemporaryDir m_dir;
};

}  // namespace testsupport
