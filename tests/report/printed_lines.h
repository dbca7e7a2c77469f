// The report as a reader sees it: the texts of one baseline joined into one line, superscripts written
// "^(…)" behind the text they follow. Read from report_dump's text rows (page, x, y, size, text).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace quorvel::test {

struct PrintedLine {
    int page = 0;
    QString text;
};

std::vector<PrintedLine> PrintedLinesOf(const QStringList& dumpRows);

// The rows of a golden text of tests/report/fixtures.
QStringList GoldenRows(const QString& goldenName);

}  // namespace quorvel::test
