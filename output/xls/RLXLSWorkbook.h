#pragma once

// The in-memory workbook that the Excel filter builds from the pages and
// RLXLSStream writes: one worksheet per page, each a grid of columns and rows
// with ranges of cells that hold the page's texts. The filter hands each
// worksheet's cells to the writer as soon as its page is done.

#include "output/xls/RLXLSPageSetup.h"
#include "pages/RLMetaAttributes.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace rl {

class TRLXLSWorkbook;

// A cell font. The workbook's default fonts carry the system's window-text
// colour instead of a colour of their own, so they never equal a range font.
struct TRLXLSFont {
    QString name = QStringLiteral("Arial");
    int size = 10;  // points
    std::uint8_t style = 0;  // TRLMetaFontStyle bits
    TRLMetaColor color;
    bool windowTextColor = false;
    std::uint8_t charset = 1;
    TRLMetaFontPitch pitch = mfpDefault;

    // Cheap fields first: the fonts of a workbook mostly differ in size or
    // style, and every range's font is looked up among them.
    bool operator==(const TRLXLSFont& other) const
    {
        return size == other.size && style == other.style && color == other.color && charset == other.charset
            && pitch == other.pitch && windowTextColor == other.windowTextColor && name == other.name;
    }
};

// Alignment codes as the file stores them.
enum TRLXLSHorzAlignment : std::uint8_t { xhaGeneral = 0, xhaLeft = 1, xhaCenter = 2, xhaRight = 3, xhaJustify = 5 };
enum TRLXLSVertAlignment : std::uint8_t { xvaTop = 0, xvaCenter = 1, xvaBottom = 2, xvaJustify = 3 };

enum class TRLXLSValueKind { Number, String };

// Inclusive cell coordinates, 0-based.
struct TRLXLSCellRect {
    int firstCol = 0;
    int firstRow = 0;
    int lastCol = 0;
    int lastRow = 0;

    bool operator==(const TRLXLSCellRect&) const = default;
    bool overlaps(const TRLXLSCellRect& other) const;
    bool isSingleCell() const { return firstCol == lastCol && firstRow == lastRow; }
};

// A rectangle of cells holding one value, merged in the file when it covers
// more than one cell. Borders, fills, rotation, wrapping and number formats
// are never set by the filter, so the file writes their defaults.
struct TRLXLSRange {
    TRLXLSCellRect rect;
    TRLXLSFont font;
    TRLXLSHorzAlignment horzAlignment = xhaGeneral;
    TRLXLSVertAlignment vertAlignment = xvaBottom;
    QString value;  // as shown; a number in the locale's notation
    TRLXLSValueKind kind = TRLXLSValueKind::String;
    double number = 0;  // the value of a number range
};

struct TRLXLSCol {
    int index = 0;
    int width = 2048;  // 1/256 of a character width
};

struct TRLXLSRow {
    int index = 0;
    int height = 255;  // page pixels
};

class TRLXLSWorksheet {
public:
    explicit TRLXLSWorksheet(QString title) : m_title(std::move(title)) {}

    const QString& title() const { return m_title; }

    const std::vector<TRLXLSRange>& ranges() const { return m_ranges; }
    const std::vector<TRLXLSCol>& cols() const { return m_cols; }
    const std::vector<TRLXLSRow>& rows() const { return m_rows; }

    // The range with exactly this rectangle; otherwise every range that
    // overlaps it is deleted and a new one appended, so a later text replaces
    // the earlier ones under it. Rows and columns count from 0; a range's
    // rectangle stays as it was given.
    TRLXLSRange& rangeAt(const TRLXLSCellRect& rect);
    // The positions in ranges() of the ranges that cross the row, ascending.
    const std::vector<std::size_t>& rangesOfRow(int row) const;
    void addCol(int width);
    void addRow(int height);
    // Frees the ranges, columns and rows once they are written; the title
    // and the bounds stay.
    void releaseCells();

    // -1 while nothing widened them.
    int firstCol() const { return m_firstCol; }
    int firstRow() const { return m_firstRow; }
    int lastCol() const { return m_lastCol; }
    int lastRow() const { return m_lastRow; }
    bool hasBounds() const { return m_firstCol >= 0 && m_firstRow >= 0 && m_lastCol >= 0 && m_lastRow >= 0; }

private:
    void widenCols(int first, int last);
    void widenRows(int first, int last);
    void indexRange(std::size_t position);
    void reindexRanges();

    QString m_title;
    std::vector<TRLXLSRange> m_ranges;
    // rangesOfRow() of each row up to the last one a range crosses: finding
    // the ranges under a new one looks at its rows only.
    std::vector<std::vector<std::size_t>> m_rangesByRow;
    std::vector<TRLXLSCol> m_cols;
    std::vector<TRLXLSRow> m_rows;
    int m_firstCol = -1;
    int m_firstRow = -1;
    int m_lastCol = -1;
    int m_lastRow = -1;
};

class TRLXLSWorkbook {
public:
    // Written into the file as the last author.
    QString userName() const { return QStringLiteral("ZodazuZevoze"); }

    TRLXLSPageSetup& pageSetup() { return m_pageSetup; }
    const TRLXLSPageSetup& pageSetup() const { return m_pageSetup; }

    int sheetCount() const { return static_cast<int>(m_sheets.size()); }
    TRLXLSWorksheet& sheet(int index) const { return *m_sheets.at(static_cast<std::size_t>(index)); }

    // Appends a worksheet titled pageWord followed by the first number from
    // sheetCount() + 1 on that no worksheet's title has, ignoring case.
    TRLXLSWorksheet& addSheet(const QString& pageWord);
    void clear()
    {
        m_sheets.clear();
        m_foldedTitles.clear();
    }

private:
    bool hasTitle(const QString& title) const;

    TRLXLSPageSetup m_pageSetup;
    std::vector<std::unique_ptr<TRLXLSWorksheet>> m_sheets;
    // The worksheets' titles in one case: comparing each new title with
    // every earlier one made a workbook of many pages slow.
    QSet<QString> m_foldedTitles;
};

}  // namespace rl
