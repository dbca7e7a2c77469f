// The registration store: keys written like registry paths ("CLSID\{…}\InprocServer32"), each holding
// named text values ("" names the key's default value). It lives in one UTF-8 text file laid out like a
// registry export, by default $XDG_CONFIG_HOME/Vemlo/classes.reg (~/.config/Vemlo/classes.reg): per user,
// as the component's registration is, and outside any installation tree, so that several trees share
// one registration as they share one system registry. UTF-8 because registry texts are Unicode and a
// library path need not be encodable in code page 932. Key paths compare without regard to case.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform::com {

class Registry {
public:
    // Reads the file; a missing file is an empty registry.
    explicit Registry(QString file = DefaultPath());

    static QString DefaultPath();
    const QString& File() const { return m_file; }
    // False when the file exists but could not be read as a registry: it is then never overwritten.
    bool IsReadable() const { return m_readable; }

    bool HasKey(const QString& key) const;
    // The value, or nothing when the key or the value is missing. name "" = the default value.
    std::optional<QString> Value(const QString& key, const QString& name = {}) const;
    // Sets a value, making the key (and no parent keys) as needed.
    void SetValue(const QString& key, const QString& name, const QString& value);
    // Removes the key and every key below it.
    void DeleteTree(const QString& key);
    // Keys in the order they were first written.
    QStringList Keys() const;

    // Writes the file beside the old one and renames it into place; false when that fails or the
    // file was unreadable when loaded.
    bool Save() const;

    // The file's text for the keys held, and the keys read back from such a text (nothing when the
    // text is not in that form).
    struct Entry {
        QString Key;
        QList<std::pair<QString, QString>> Values;
    };
    static QString Serialize(const QList<Entry>& entries);
    static std::optional<QList<Entry>> Parse(const QString& text);

private:
    Entry* find(const QString& key);
    const Entry* find(const QString& key) const;

    QString m_file;
    bool m_readable = true;
    QList<Entry> m_entries;
};

}  // namespace platform::com
