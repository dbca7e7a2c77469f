#include "platform/dao/dao_error.h"

namespace platform::dao {

DaoError::DaoError(int number, const QString& description, const QString& source)
    : std::runtime_error(QStringLiteral("%1 %2").arg(number).arg(description).toStdString()), number_(number),
      description_(description), source_(source)
{}

QString ErrorMessage(int number, const QString& detail)
{
    switch (number) {
    case err::InvalidArgument: return QStringLiteral("引数が正しくありません。");
    case err::TableExists: return QStringLiteral("テーブル '%1' は既に存在します。").arg(detail);
    case err::NotInEditMode:
        return QStringLiteral("AddNew または Edit を実行せずに Update または CancelUpdate を実行しようとしました。");
    case err::NoCurrentRecord: return QStringLiteral("カレント レコードがありません。");
    case err::DuplicateKey:
        return QStringLiteral(
            "インデックス、主キー、またはリレーションシップで重複する値が生じるため、テーブルを変更できませんでした。");
    case err::FileNotFound: return QStringLiteral("ファイル '%1' が見つかりません。").arg(detail);
    case err::DiskFull: return QStringLiteral("ディスクの空き容量が不足しています。");
    case err::ReadOnly: return QStringLiteral("データベースまたはオブジェクトが読み取り専用のため、更新できません。");
    case err::NotCommitted:
        return QStringLiteral("BeginTrans を実行せずにトランザクションをコミットまたはロールバックしようとしました。");
    case err::DiskError: return QStringLiteral("ディスクまたはネットワークのエラーです。");
    case err::InvalidPath: return QStringLiteral("'%1' は正しいパスではありません。").arg(detail);
    case err::CannotOpen: return QStringLiteral("ファイル '%1' を開けません。").arg(detail);
    case err::NullInIndex: return QStringLiteral("インデックスまたは主キーに Null 値は使えません。");
    case err::TooFewParameters:
        return QStringLiteral("パラメータが少なすぎます。'%1' は見つからない名前です。").arg(detail);
    case err::SyntaxError: return QStringLiteral("クエリ式 '%1' の構文エラーです。").arg(detail);
    case err::TableNotFound: return QStringLiteral("入力テーブルまたはクエリ '%1' が見つかりません。").arg(detail);
    case err::InvalidName: return QStringLiteral("'%1' は正しい名前ではありません。").arg(detail);
    case err::FieldTooSmall:
        return QStringLiteral("フィールド '%1' が小さすぎるため、データを追加できません。").arg(detail);
    case err::RecordDeleted: return QStringLiteral("レコードは削除されています。");
    case err::FieldDefinedTwice: return QStringLiteral("フィールド '%1' は複数回定義できません。").arg(detail);
    case err::DatabaseExists: return QStringLiteral("データベース '%1' は既に存在します。").arg(detail);
    case err::Locked: return QStringLiteral("ロックされているため、更新できませんでした。");
    case err::NoFields: return QStringLiteral("フィールドが定義されていないため、追加できません。");
    case err::ItemNotFound: return QStringLiteral("'%1' はこのコレクションにありません。").arg(detail);
    case err::UnrecognizedFormat: return QStringLiteral("'%1' は認識できないデータベース形式です。").arg(detail);
    case err::NumericOverflow: return QStringLiteral("フィールド '%1' の数値がオーバーフローしました。").arg(detail);
    case err::ObjectClosed: return QStringLiteral("オブジェクトが無効か、設定されていません。");
    case err::ConversionError:
        return QStringLiteral("フィールド '%1' でデータ型変換エラーが発生しました。").arg(detail);
    default: return QStringLiteral("データベース エンジンのエラーです。%1").arg(detail);
    }
}

void Raise(int number, const QString& source, const QString& detail)
{
    throw DaoError(number, ErrorMessage(number, detail), source);
}

}  // namespace platform::dao
