// The texts of the boxes that start-up shows.
#pragma once

#include <QString>

namespace quorvel::startup_messages {

// A second copy of the program was started (critical icon, an empty title).
inline QString SecondInstance()
{
    return QString::fromUtf16(u"「Quorvel」は既に起動しています。"
                              "\r\n\r\n"
                              u"<OK>ボタンをクリックしてください。");
}

// The schema file is in neither the master folder nor the program folder ("警告", exclamation).
inline QString SchemaFileMissing()
{
    return QString::fromUtf16(u"本バージョン(ver.1.20)が実行できる環境が整っていません。"
                              "\r\n"
                              u"実行環境を再構築するために、「ver.1.20（rev.060304）」 以降のメンテナンス"
                              "\r\n"
                              u"ファイルを弊社ホームページのダウンロードコーナーからダウンロードし、"
                              "\r\n"
                              u"「Quorvel」を更新してください。"
                              "\r\n"
                              u"なお不明な点は弊社までお問い合わせください｡ ");
}

// The installation lacks its master folder or has not the expected shape (exclamation, program's title).
inline QString MasterFolderMissing()
{
    return QString::fromUtf16(
        u"弊社プログラムを実行するのに必要なマスターファイル群が格納されているホルダが見つかりません。"
        "\r\n"
        u"インストールが正しく行われている可能性があり、プログラムを正常に実行できません。"
        "\r\n"
        u"実行を中止します。");
}

inline const QString kWarningTitle = QStringLiteral("警告");

}  // namespace quorvel::startup_messages
