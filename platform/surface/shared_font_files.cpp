#include "platform/surface/shared_font_files.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <fontconfig/fontconfig.h>
#include <memory>

namespace platform::surface {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* Utf8(const QByteArray& text) { return reinterpret_cast<const FcChar8*>(text.constData()); }

// A font carries its family under several names (an English one and a Japanese one).
bool HasFamily(FcPattern* font, const QString& family)
{
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (QString::fromUtf8(reinterpret_cast<const char*>(name)).compare(family, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

QString FontFileOf(const QString& family)
{
    if (family.isEmpty() || !FcInit())
        return {};
    const QByteArray name = family.toUtf8();
    const Pattern pattern(FcPatternCreate());
    if (!pattern || !FcPatternAddString(pattern.get(), FC_FAMILY, Utf8(name)))
        return {};
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* file = nullptr;
    if (!match || result != FcResultMatch || !HasFamily(match.get(), family) ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return {};
    return QFile::decodeName(reinterpret_cast<const char*>(file));
}

void SharedFontFiles::Share(const QString& fontName)
{
    if (names_.contains(fontName))
        return;
    names_.insert(fontName);
    const QString family = QFont::substitute(fontName);
    const QString path = FontFileOf(family);
    // Two names of one family (a substitute and the family itself) share one registration.
    if (path.isEmpty() || ids_.contains(path))
        return;
    int& id = ids_[path];
    id = -1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    id = QFontDatabase::addApplicationFontFromData(file.readAll());
    // Registered under another family it would not stand in for the file it was read from: taken back.
    if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).contains(family, Qt::CaseInsensitive)) {
        QFontDatabase::removeApplicationFont(id);
        id = -1;
    }
}

}  // namespace platform::surface
