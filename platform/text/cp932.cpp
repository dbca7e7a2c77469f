#include "platform/text/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace platform::text {
namespace {

// Runs one whole conversion; any invalid or incomplete sequence fails the lot.
std::optional<QByteArray> convert(const char* to, const char* from, const QByteArray& input)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::unique_ptr<void, int (*)(iconv_t)> closer(cd, iconv_close);

    QByteArray out(input.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(input.constData());
    size_t inLeft = static_cast<size_t>(input.size());
    char* outPtr = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1))
            continue;
        if (errno != E2BIG)
            return std::nullopt;  // EILSEQ (no code for it) or EINVAL (cut-off sequence)
        const qsizetype used = outPtr - out.data();
        out.resize(out.size() * 2);
        outPtr = out.data() + used;
        outLeft = static_cast<size_t>(out.size() - used);
    }
    // Flush any shift state (none for these code pages, but cheap to be correct).
    if (iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<size_t>(-1))
        return std::nullopt;
    out.resize(outPtr - out.data());
    return out;
}

// QString::toUtf8 would turn a lone surrogate into "?", a silent replacement.
bool hasLoneSurrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

}  // namespace

std::optional<QByteArray> encodeCp932(const QString& text)
{
    if (hasLoneSurrogate(text))
        return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    std::optional<QByteArray> bytes = convert("CP932", "UTF-8", utf8);
    // iconv also maps look-alikes one way ("〜" U+301C becomes the code of "～", "¥" that of the backslash);
    // such a text would come back different, so it counts as not encodable.
    if (!bytes || convert("UTF-8", "CP932", *bytes) != utf8)
        return std::nullopt;
    return bytes;
}

std::optional<QString> decodeCp932(const QByteArray& bytes)
{
    const auto utf8 = convert("UTF-8", "CP932", bytes);
    if (!utf8)
        return std::nullopt;
    return QString::fromUtf8(*utf8);
}

std::optional<int> cp932Width(const QString& text)
{
    const auto bytes = encodeCp932(text);
    if (!bytes)
        return std::nullopt;
    return static_cast<int>(bytes->size());
}

}  // namespace platform::text
