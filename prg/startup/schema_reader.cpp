#include "prg/startup/schema_reader.h"

#include "platform/text/cp932.h"
#include "platform/text/input_reader.h"

#include <optional>

namespace quorvel {

namespace dao = platform::dao;

void ResetSchemaFlags(int& betweenTables, int& tableOpen, int& fieldSeen)
{
    betweenTables = 0;
    tableOpen = 0;
    fieldSeen = 0;
}

namespace schema_messages {
QString FileMissing(const QString& schemaPath) { return schemaPath + QStringLiteral("が見つからない。"); }
QString TableOutOfPlace(const QString& lastName)
{
    return QStringLiteral("テーブル名が指定されている位置がおかしい TBL=(") + lastName + QLatin1Char(')');
}
QString FieldOutOfPlace(const QString& lastName)
{
    return QStringLiteral("フィールド名が指定されている位置がおかしい FLD=(") + lastName + QLatin1Char(')');
}
QString BadFieldType(const QString& typeWord)
{
    return QStringLiteral("フィールドの設定内容がおかしい (") + typeWord + QLatin1Char(')');
}
QString EndOutOfPlace() { return QStringLiteral("end の設定位置がおかしい。"); }
QString BuildFailed() { return QStringLiteral("データベースの作成が正常に終了しなかった。"); }
}  // namespace schema_messages

namespace {

std::optional<dao::FieldType> FieldTypeOf(const QString& typeWord)
{
    if (typeWord == QLatin1String("text"))
        return dao::FieldType::Text;
    if (typeWord == QLatin1String("integer"))
        return dao::FieldType::Integer;
    if (typeWord == QLatin1String("single"))
        return dao::FieldType::Single;
    if (typeWord == QLatin1String("memo"))
        return dao::FieldType::Memo;
    if (typeWord == QLatin1String("date"))
        return dao::FieldType::Date;
    return std::nullopt;
}

SchemaReadResult Failed(SchemaReadResult result, const QString& message)
{
    ResetSchemaFlags(result.state.betweenTables, result.state.tableOpen, result.state.fieldSeen);
    result.messages << message << schema_messages::BuildFailed();
    return result;
}

}  // namespace

SchemaReadResult ReadSchemaText(const QString& text)
{
    platform::text::InputReader reader(text);
    SchemaReadResult result;
    result.state = kBetweenTables;
    dao::TableDef open;
    QString lastName;  // the table or field name read last, for the position messages

    // A keyword whose names are cut off by the end of the file ends reading like the end itself.
    while (std::optional<QString> item = reader.readText()) {
        const QString keyword = item->toLower();
        if (keyword == QLatin1String("tbl")) {
            if (!(result.state == kBetweenTables))
                return Failed(std::move(result), schema_messages::TableOutOfPlace(lastName));
            std::optional<QString> name = reader.readText();
            if (!name)
                break;
            lastName = *name;
            open = dao::TableDef(*name);
            result.state = kTableOpened;
        } else if (keyword == QLatin1String("fld")) {
            if (result.state == kBetweenTables)
                return Failed(std::move(result), schema_messages::FieldOutOfPlace(lastName));
            std::optional<QString> name = reader.readText();
            std::optional<QString> typeWord = name ? reader.readText() : std::nullopt;
            if (!typeWord)
                break;
            lastName = *name;
            const QString type = typeWord->toLower();
            std::optional<dao::FieldType> fieldType = FieldTypeOf(type);
            if (!fieldType)
                return Failed(std::move(result), schema_messages::BadFieldType(type));
            open.AddField(*name, *fieldType);
            result.state = kTableWithFields;
        } else if (keyword == QLatin1String("end")) {
            if (result.state == kTableWithFields) {
                result.tables.append(open);
                result.state = kBetweenTables;
            } else if (result.state == kBetweenTables) {
                result.state = kSchemaFinished;
                break;  // nothing after the final "end" is read
            } else {
                return Failed(std::move(result), schema_messages::EndOutOfPlace());
            }
        }
        // Any other item where a keyword belongs is skipped.
    }
    return result;
}

SchemaReadResult ReadSchemaBytes(const QByteArray& bytes)
{
    std::optional<QString> text = platform::text::decodeCp932(bytes);
    if (!text) {
        SchemaReadResult result;
        result.state = kSchemaFailed;
        result.messages << schema_messages::BuildFailed();
        return result;
    }
    return ReadSchemaText(*text);
}

}  // namespace quorvel
