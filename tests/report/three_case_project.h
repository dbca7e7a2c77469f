// The small project of the report tests: three cases (an H column, a box column and a box column set
// diagonally, patterns 1, 7 and 11), written through the database layer with the shipped schema.
// fixtures/three-cases.mdb is this project, made by fixtures/make_three_cases; a second project with
// further patterns follows below.
#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace quorvel::test {

// A case's fields with some of them changed.
inline QVariantMap With(QVariantMap fields, const QVariantMap& changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it)
        fields.insert(it.key(), it.value());
    return fields;
}

// The cases as the case grid would write them, field by field (No and 順 are the row number).
QList<QVariantMap> ThreeCases();

// A second small project for the checks the three cases do not reach: a round column (pattern 10), an
// H column with rib plates and bolts in tension (pattern 4), a box column whose plate is a cantilever
// (pattern 5), an H column within the kern whose policy 3 doubles the stresses into bolt tension
// (pattern 3) and a box column in partial compression with a reduced plastic moment (pattern 6).
// fixtures/more-patterns.mdb, made by fixtures/make_three_cases --more-patterns.
QList<QVariantMap> MorePatternCases();

// Creates a project database at path (which must not exist) from the schema file's bytes, with a header
// record and the given cases in this order. Throws the database's errors.
void WriteCaseProject(const QString& path, const QByteArray& schemaBytes, const QList<QVariantMap>& cases);
inline void WriteThreeCaseProject(const QString& path, const QByteArray& schemaBytes)
{
    WriteCaseProject(path, schemaBytes, ThreeCases());
}

// The committed fixtures.
inline const QString ThreeCaseProjectFile = QStringLiteral(QV_SOURCE_DIR "/tests/report/fixtures/three-cases.mdb");
inline const QString MorePatternsProjectFile = QStringLiteral(QV_SOURCE_DIR "/tests/report/fixtures/more-patterns.mdb");

}  // namespace quorvel::test
