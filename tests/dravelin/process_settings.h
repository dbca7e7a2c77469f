// What a test changes about its process for its length: the configuration folder the registration is kept
// in, and the current folder a client's (and so the component's) relative paths start from.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace dravelintest {

// A registration store of the test's own: the component writes to the user's config folder.
class OwnConfigFolder {
public:
    OwnConfigFolder() : m_old(qgetenv("XDG_CONFIG_HOME")) { qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit()); }
    ~OwnConfigFolder() { qputenv("XDG_CONFIG_HOME", m_old); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

// The client's current folder is its program folder: the component's relative paths start there.
class CurrentFolder {
public:
    explicit CurrentFolder(const QString& folder) : m_old(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~CurrentFolder() { QDir::setCurrent(m_old); }

private:
    QString m_old;
};

}  // namespace dravelintest
