#include "platform/com/registry.h"

#include "platform/files/file_ops.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace platform::com {

namespace {

const QString kHeader = QStringLiteral("Vemlo Registration Editor Version 1.00");

bool sameKey(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The key itself or a key below it.
bool inTree(const QString& key, const QString& root)
{
    return sameKey(key, root) || (key.size() > root.size() && key.at(root.size()) == QLatin1Char('\\') &&
                                  sameKey(key.left(root.size()), root));
}

QString quoted(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

// Reads a quoted text at pos; nothing when it is not well formed. pos ends after the closing quote.
std::optional<QString> unquote(const QString& line, qsizetype& pos)
{
    if (pos >= line.size() || line.at(pos) != QLatin1Char('"'))
        return std::nullopt;
    QString out;
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line.at(pos);
        if (c == QLatin1Char('"')) {
            ++pos;
            return out;
        }
        if (c == QLatin1Char('\\')) {
            if (++pos >= line.size())
                return std::nullopt;
            out += line.at(pos) == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : line.at(pos);
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

}  // namespace

Registry::Registry(QString file) : m_file(std::move(file))
{
    QFile f(m_file);
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly)) {
        m_readable = false;
        return;
    }
    const std::optional<QList<Entry>> entries = Parse(QString::fromUtf8(f.readAll()));
    if (!entries) {
        m_readable = false;
        return;
    }
    m_entries = *entries;
}

QString Registry::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Vemlo/classes.reg");
}

Registry::Entry* Registry::find(const QString& key)
{
    for (Entry& e : m_entries)
        if (sameKey(e.Key, key))
            return &e;
    return nullptr;
}

const Registry::Entry* Registry::find(const QString& key) const { return const_cast<Registry*>(this)->find(key); }

bool Registry::HasKey(const QString& key) const { return find(key) != nullptr; }

std::optional<QString> Registry::Value(const QString& key, const QString& name) const
{
    if (const Entry* e = find(key))
        for (const auto& [n, v] : e->Values)
            if (n.compare(name, Qt::CaseInsensitive) == 0)
                return v;
    return std::nullopt;
}

void Registry::SetValue(const QString& key, const QString& name, const QString& value)
{
    Entry* e = find(key);
    if (!e) {
        m_entries.append(Entry{key, {}});
        e = &m_entries.last();
    }
    for (auto& [n, v] : e->Values)
        if (n.compare(name, Qt::CaseInsensitive) == 0) {
            v = value;
            return;
        }
    e->Values.append({name, value});
}

void Registry::DeleteTree(const QString& key)
{
    m_entries.removeIf([&](const Entry& e) { return inTree(e.Key, key); });
}

QStringList Registry::Keys() const
{
    QStringList keys;
    for (const Entry& e : m_entries)
        keys.append(e.Key);
    return keys;
}

bool Registry::Save() const
{
    if (!m_readable)
        return false;
    if (!QDir().mkpath(QFileInfo(m_file).path()))
        return false;
    files::DiskFileOps disk;
    return disk.WriteAtomic(m_file, Serialize(m_entries).toUtf8());
}

QString Registry::Serialize(const QList<Entry>& entries)
{
    QString text = kHeader + QLatin1Char('\n');
    for (const Entry& e : entries) {
        text += QStringLiteral("\n[") + e.Key + QStringLiteral("]\n");
        for (const auto& [name, value] : e.Values)
            text += (name.isEmpty() ? QStringLiteral("@") : quoted(name)) + QLatin1Char('=') + quoted(value) +
                    QLatin1Char('\n');
    }
    return text;
}

std::optional<QList<Registry::Entry>> Registry::Parse(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.isEmpty() || lines.first().trimmed() != kHeader)
        return std::nullopt;
    QList<Entry> entries;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')) || line.size() < 3)
                return std::nullopt;
            entries.append(Entry{line.mid(1, line.size() - 2), {}});
            continue;
        }
        if (entries.isEmpty())
            return std::nullopt;
        qsizetype pos = 0;
        QString name;
        if (line.startsWith(QLatin1Char('@'))) {
            pos = 1;
        } else {
            const std::optional<QString> n = unquote(line, pos);
            if (!n)
                return std::nullopt;
            name = *n;
        }
        if (pos >= line.size() || line.at(pos) != QLatin1Char('='))
            return std::nullopt;
        ++pos;
        const std::optional<QString> value = unquote(line, pos);
        if (!value || pos != line.size())
            return std::nullopt;
        entries.last().Values.append({name, *value});
    }
    return entries;
}

}  // namespace platform::com
