/*
 * Turns a system error number into a Japanese message for the user, and names a file by its
 * folder's name and its own name rather than by its whole path.
 */
#include "platform/files/system_error_text.h"

#include "platform/files/paths.h"

#include <QDir>
#include <cerrno>

namespace platform::files {

QString SystemErrorText(int errorNumber)
{
    // EACCES and EPERM share one message, as do EMFILE and ENFILE, and EBUSY and ETXTBSY. Any
    // number not listed falls to the default, which puts the number itself into the text: 9999
    // gives "システム エラー 9999 が発生しました。".
    switch (errorNumber) {
    case ENOSPC: return QStringLiteral("ディスクの空き容量が不足しています。");
    case EDQUOT: return QStringLiteral("ディスクの使用量が上限に達しています。");
    case EFBIG: return QStringLiteral("ファイルが大きすぎます。");
    case EACCES:
    case EPERM: return QStringLiteral("アクセスが拒否されました。");
    case EROFS: return QStringLiteral("ディスクが書き込み禁止になっています。");
    case EISDIR: return QStringLiteral("同じ名前のフォルダーがあります。");
    case EEXIST: return QStringLiteral("同じ名前のファイルがあります。");
    case ENOENT: return QStringLiteral("フォルダーが見つかりません。");
    case ENOTDIR: return QStringLiteral("パスが見つかりません。");
    case ENAMETOOLONG: return QStringLiteral("ファイル名が長すぎます。");
    case ELOOP: return QStringLiteral("シンボリック リンクが循環しています。");
    case EIO: return QStringLiteral("ディスクの読み書きでエラーが発生しました。");
    case EMFILE:
    case ENFILE: return QStringLiteral("開いているファイルが多すぎます。");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("ファイルが使用中です。");
    case ENOMEM: return QStringLiteral("メモリが不足しています。");
    default: return QStringLiteral("システム エラー %1 が発生しました。").arg(errorNumber);
    }
}

QString PlaceOf(const QString& path)
{
    // cleanPath turns native separators into '/' and drops repeated and trailing ones, so the last
    // slash always comes just before the final name: "/a//tmp/1.pct" becomes "/a/tmp/1.pct".
    const QString clean = QDir::cleanPath(path);
    const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
    // A bare name with no folder part comes back as it is.
    if (slash < 0)
        return clean;
    // The part before the last slash goes to FileNameOf to name the folder; when that gives an
    // empty name, as for "/1.pct", the file's own name is shown alone.
    const QString folder = FileNameOf(clean.left(slash));
    const QString name = clean.mid(slash + 1);
    return folder.isEmpty() ? name : folder + QStringLiteral(" の ") + name;
}

}  // namespace platform::files
