#include "platform/com/com_error.h"

namespace platform::com {

ComError::ComError(int number, const QString& description, const QString& source)
    : std::runtime_error(QStringLiteral("%1 %2").arg(number).arg(description).toStdString()), m_number(number),
      m_description(description), m_source(source)
{}

QString RuntimeErrorText(int number)
{
    switch (number) {
    case rt::InvalidCall: return QStringLiteral("プロシージャの呼び出し、または引数が不正です。");
    case rt::Overflow: return QStringLiteral("オーバーフローしました。");
    case rt::SubscriptOutOfRange: return QStringLiteral("インデックスが有効範囲にありません。");
    case rt::TypeMismatch: return QStringLiteral("型が一致しません。");
    case rt::BadFileName: return QStringLiteral("ファイル名または番号が不正です。");
    case rt::FileNotFound: return QStringLiteral("ファイルが見つかりません。");
    case rt::InputPastEnd: return QStringLiteral("ファイルにこれ以上データがありません。");
    case rt::PathFileAccess: return QStringLiteral("パス名が無効です。");
    case rt::PathNotFound: return QStringLiteral("パスが見つかりません。");
    case rt::CannotCreateObject: return QStringLiteral("コンポーネントはオブジェクトを作成できません。");
    case rt::NoSuchMethod:
        return QStringLiteral("オブジェクトは、このプロパティまたはメソッドをサポートしていません。");
    case rt::WrongArgumentCount:
        return QStringLiteral("引数の数が一致していません。またはプロパティの設定が不正です。");
    case rt::WrongThread:
        return QStringLiteral("別のスレッド用にマーシャリングされたインターフェイスを呼び出しました。");
    default: return QString();
    }
}

void Raise(int number, const QString& source, const QString& detail)
{
    QString text = RuntimeErrorText(number);
    if (!detail.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + detail;
    throw ComError(number, text, source);
}

}  // namespace platform::com
