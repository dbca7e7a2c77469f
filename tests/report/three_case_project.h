// The small project of the report tests: first three cases (an H column, a box column and a box column
// set diagonally, patterns 1, 7 and 11), then three that reach the other branches of the checks (a round
// column, pattern 10; an H column within the kern with policy 3, pattern 3; a box column in partial
// compression with policy 2, pattern 6), written through the database layer with the shipped schema.
// fixtures/three-cases.mdb is this project, made by fixtures/make_three_cases.
#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace quorvel::test {

// The cases as the case grid would write them, field by field (No and 順 are the row number).
QList<QVariantMap> ThreeCases();
// The cases after the first three, and all six in the fixture's order.
QList<QVariantMap> CheckCases();
QList<QVariantMap> FixtureCases();

// Creates a project database at path (which must not exist) from the schema file's bytes, with a header
// record and the given cases in this order. Throws the database's errors.
void WriteCaseProject(const QString& path, const QByteArray& schemaBytes, const QList<QVariantMap>& cases);
inline void WriteThreeCaseProject(const QString& path, const QByteArray& schemaBytes)
{
    WriteCaseProject(path, schemaBytes, FixtureCases());
}

// The committed fixture.
inline const QString ThreeCaseProjectFile = QStringLiteral(QV_SOURCE_DIR "/tests/report/fixtures/three-cases.mdb");

}  // namespace quorvel::test
