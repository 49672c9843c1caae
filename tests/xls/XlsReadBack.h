#pragma once

// Workbooks read back by an outside reader, python3-xlrd.

#include <QString>

#include <array>
#include <vector>

namespace rl::test {

struct ReadCell {
    int row = 0;
    int col = 0;
    QString text;  // a text cell's value
    double number = 0;  // a number cell's value
    bool isNumber = false;
};

struct ReadSheet {
    QString name;
    int rows = 0;
    int cols = 0;
    std::vector<ReadCell> cells;  // texts and numbers, row by row
    std::vector<std::array<int, 4>> merged;  // first row, end row, first col, end col (ends exclusive)

    // The text or number at a cell; null when the cell holds neither.
    const ReadCell* at(int row, int col) const;
    // Every text of the sheet, row by row.
    QStringList texts() const;
};

struct ReadBook {
    QString error;  // what xlrd said when it could not read the file
    std::vector<ReadSheet> sheets;
};

ReadBook readWithXlrd(const QString& fileName);

// The length and SHA-256 (hexadecimal) of the "Workbook" stream, as xlrd's
// compound-document reader finds it; length -1 when it cannot.
struct StreamDigest {
    qint64 length = -1;
    QString sha256;
    QString error;
};

StreamDigest workbookStreamDigest(const QString& fileName);

}  // namespace rl::test
