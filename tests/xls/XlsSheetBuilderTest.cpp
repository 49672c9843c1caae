/*
 * Tests the path from a drawn page to a worksheet. TRLXLSGridAxis turns text edges into columns
 * and rows, AddPageSheet (through build) places each TextRect text as a TRLXLSRange over the cells
 * it covers, and readCellNumber parses values when number detection is asked for. TRLXLSWorkbook
 * and TRLXLSWorksheet then name the sheets and keep ranges findable by their cells. The starts and
 * extents helpers flatten an axis into its lines after settle(), and each build call adds a
 * further sheet to the same workbook.
 */
#include "common/RLConsts.h"
#include "common/RLError.h"
#include "output/xls/RLXLSGrid.h"
#include "output/xls/RLXLSSheetBuilder.h"
#include "output/xls/RLXLSValueTest.h"
#include "output/xls/RLXLSWorkbook.h"
#include "pages/RLGraphicSurface.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

void addText(TRLGraphicSurface& page, TRect bounds, const QString& text,
             TRLMetaTextAlignment alignment = mtaLeft, TRLMetaTextLayout layout = mtlTop)
{
    // The text's position is taken from the top-left of its bounds.
    page.TextRect(bounds, bounds.left, bounds.top, text, alignment, layout, 0);
}

const TRLXLSWorksheet& build(TRLXLSWorkbook& workbook, const TRLGraphicSurface& page,
                             bool findValueCells = false, QChar decimalSeparator = u',')
{
    // Every sheet is titled from Página; number detection is off and the decimal separator is a
    // comma unless a test says otherwise.
    return AddPageSheet(workbook, page, TRLXLSSheetSettings{u"Página"_s, findValueCells, decimalSeparator});
}

std::vector<int> starts(const TRLXLSGridAxis& axis)
{
    std::vector<int> result;
    for (const TRLXLSGridLine& line : axis.lines())
        result.push_back(line.start);
    return result;
}

std::vector<int> extents(const TRLXLSGridAxis& axis)
{
    std::vector<int> result;
    for (const TRLXLSGridLine& line : axis.lines())
        result.push_back(line.extent);
    return result;
}

}  // namespace

TEST(XlsGrid, PixelsBecomeColumnUnitsHalvesToEven)
{
    EXPECT_EQ(pixelsToColumnUnits(0), 0);
    EXPECT_EQ(pixelsToColumnUnits(1), 38);
    // Ten pixels give exactly 381 units, about 38.1 a pixel; halves go to the even neighbour
    // (190.5 to 190, 571.5 to 572), negatives mirror positives, and 794 pixels give 30251.4,
    // rounded to 30251.
    EXPECT_EQ(pixelsToColumnUnits(5), 190);    // 190.5
    EXPECT_EQ(pixelsToColumnUnits(15), 572);   // 571.5
    EXPECT_EQ(pixelsToColumnUnits(10), 381);
    EXPECT_EQ(pixelsToColumnUnits(794), 30251);
    EXPECT_EQ(pixelsToColumnUnits(-5), -190);  // -190.5
}

TEST(XlsGrid, LinesReachToTheNextStartAndNarrowOnesGo)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> items;  // start, extent
        std::vector<int> starts;
        std::vector<int> extents;
    };
    // In these cases the axis is built with 10: lines that reach less than 10 pixels (5 or 4) go,
    // and lines reaching 13 or more stay.
    const Case cases[] = {
        {"shared start keeps the wider extent", {{0, 30}, {0, 50}}, {0}, {50}},
        {"each line reaches the next start", {{40, 15}, {0, 12}, {20, 30}}, {0, 20, 40}, {20, 20, 15}},
        {"a narrow first line goes alone", {{0, 100}, {5, 100}}, {5}, {100}},
        {"a narrow middle line joins the one before", {{0, 100}, {20, 100}, {25, 100}}, {0, 25}, {25, 100}},
        {"a narrow last line goes, the one before stays", {{0, 100}, {30, 4}}, {0}, {30}},
        {"the widened line is examined again", {{0, 10}, {4, 10}, {7, 10}, {20, 10}}, {7, 20}, {13, 10}},
    };
    for (const Case& c : cases) {
        TRLXLSGridAxis axis(10);
        for (const auto& [start, extent] : c.items)
            axis.insert(start, extent);
        // settle() runs once after every insert, and the lines are read only after it.
        axis.settle();
        EXPECT_EQ(starts(axis), c.starts) << c.what;
        EXPECT_EQ(extents(axis), c.extents) << c.what;
    }
}

TEST(XlsGrid, SpansStayInsideTheGrid)
{
    TRLXLSGridAxis axis(10);
    // Four lines starting at 0, 20, 40 and 60, each 20 wide.
    for (const int start : {0, 20, 40, 60})
        axis.insert(start, 20);
    axis.settle();
    struct Case {
        int low, high, first, last;
    };
    const Case cases[] = {
        {0, 20, 0, 0},    // one line
        {0, 61, 0, 2},    // reaches past the starts of 20 and 40, not far enough past 60
        {0, 71, 0, 3},
        {20, 25, 1, 1},   // too narrow to reach its own line's end: still one cell
        {65, 90, 3, 3},   // starts past the last line's start
        {15, 45, 1, 1},   // starts inside a line: the next line is its first
    };
    for (const Case& c : cases) {
        const std::optional<TRLXLSSpan> span = axis.span(c.low, c.high);
        ASSERT_TRUE(span) << c.low;
        EXPECT_EQ(span->first, c.first) << c.low << ".." << c.high;
        EXPECT_EQ(span->last, c.last) << c.low << ".." << c.high;
    }
    // An axis with no lines has no span to give.
    EXPECT_FALSE(TRLXLSGridAxis(10).span(0, 10));
}

TEST(XlsSheetBuilder, PageWithoutTextsGivesAnEmptySheet)
{
    TRLGraphicSurface page;
    // Neither a filled rectangle nor an empty text makes a range; firstCol() returns -1 when the
    // sheet has no bounds.
    page.FillRect(TRect{0, 0, 100, 100});
    addText(page, {10, 10, 80, 30}, QString());
    TRLXLSWorkbook workbook;
    const TRLXLSWorksheet& sheet = build(workbook, page);
    EXPECT_TRUE(sheet.ranges().empty());
    EXPECT_TRUE(sheet.cols().empty());
    EXPECT_TRUE(sheet.rows().empty());
    EXPECT_FALSE(sheet.hasBounds());
    EXPECT_EQ(sheet.firstCol(), -1);
}

TEST(XlsSheetBuilder, TextsGetCellsWithTheirFontAndAlignment)
{
    TRLGraphicSurface page;
    TRLSurfaceFont font;
    font.name = u"Verdana"_s;
    font.meta.size = 7;
    font.meta.pixelsPerInch = 96;
    font.meta.style = mfsBold;
    font.meta.color = TRLMetaColor{0, 0, 128};
    page.setFont(font);
    addText(page, {38, 100, 200, 116}, u"Produto"_s);
    addText(page, {200, 100, 300, 116}, u"Total"_s, mtaRight, mtlMiddle);
    addText(page, {38, 116, 300, 132}, u"across both\r\ncolumns"_s, mtaCenter, mtlBottom);
    TRLXLSWorkbook workbook;
    const TRLXLSWorksheet& sheet = build(workbook, page);

    ASSERT_EQ(sheet.cols().size(), 2u);
    // Each width is the difference of the converted edges, not the conversion of the 162-pixel
    // gap.
    EXPECT_EQ(sheet.cols()[0].width, pixelsToColumnUnits(200) - pixelsToColumnUnits(38));
    EXPECT_EQ(sheet.cols()[1].width, pixelsToColumnUnits(300) - pixelsToColumnUnits(200));
    ASSERT_EQ(sheet.rows().size(), 2u);
    // The row height is the text's height in pixels, 116 - 100.
    EXPECT_EQ(sheet.rows()[0].height, 16);

    ASSERT_EQ(sheet.ranges().size(), 3u);
    const TRLXLSRange& first = sheet.ranges()[0];
    EXPECT_EQ(first.rect, (TRLXLSCellRect{0, 0, 0, 0}));
    EXPECT_EQ(first.value, u"Produto"_s);
    EXPECT_EQ(first.font.name, u"Verdana"_s);
    // Size 7 recorded at 96 pixels per inch stays 7.
    EXPECT_EQ(first.font.size, 7);
    EXPECT_EQ(first.font.style, mfsBold);
    EXPECT_EQ(first.font.color, (TRLMetaColor{0, 0, 128}));
    EXPECT_EQ(first.horzAlignment, xhaLeft);
    EXPECT_EQ(first.vertAlignment, xvaTop);
    EXPECT_EQ(sheet.ranges()[1].horzAlignment, xhaRight);
    EXPECT_EQ(sheet.ranges()[1].vertAlignment, xvaCenter);
    const TRLXLSRange& wide = sheet.ranges()[2];
    EXPECT_EQ(wide.rect, (TRLXLSCellRect{0, 1, 1, 1}));
    // The page text's CR LF becomes a single line feed in the cell.
    EXPECT_EQ(wide.value, u"across both\ncolumns"_s);
    EXPECT_EQ(wide.horzAlignment, xhaCenter);
    EXPECT_EQ(wide.vertAlignment, xvaBottom);
    EXPECT_EQ(sheet.lastCol(), 1);
    EXPECT_EQ(sheet.lastRow(), 1);
}

TEST(XlsSheetBuilder, FontSizeFollowsTheRecordedResolution)
{
    TRLGraphicSurface page;
    TRLSurfaceFont font;
    font.meta.size = 10;
    font.meta.pixelsPerInch = 144;
    page.setFont(font);
    addText(page, {0, 0, 50, 20}, u"x"_s);
    TRLXLSWorkbook workbook;
    // The size is scaled by pixelsPerInch / 96: 10 * 144 / 96 = 15.
    EXPECT_EQ(build(workbook, page).ranges().at(0).font.size, 15);
}

TEST(XlsSheetBuilder, TextOverThreeColumnStartsCoversThem)
{
    TRLGraphicSurface page;
    for (const int left : {105, 160, 200})
        addText(page, {left, 10, left + 40, 30}, u"%1"_s.arg(left));
    // Its right edge lies more than 10 pixels past the start of 200.
    addText(page, {100, 40, 300, 60}, u"wide"_s);
    TRLXLSWorkbook workbook;
    const TRLXLSWorksheet& sheet = build(workbook, page);
    ASSERT_EQ(sheet.ranges().size(), 4u);
    // Columns start at 105, 160 and 200; wide's right edge at 300 lies 100 past 200, so its range
    // runs from column 0 to column 2 on row 1.
    EXPECT_EQ(sheet.ranges()[3].rect, (TRLXLSCellRect{0, 1, 2, 1}));
}

TEST(XlsSheetBuilder, LaterTextsReplaceTheOnesTheyOverlap)
{
    TRLGraphicSurface page;
    // Left edges 5 pixels apart: the first column is too narrow and goes,
    // so both texts start in one column and the later one stays.
    addText(page, {100, 10, 150, 30}, u"first"_s);
    addText(page, {105, 10, 160, 30}, u"second"_s);
    addText(page, {160, 40, 200, 60}, u"start"_s);
    addText(page, {200, 40, 250, 60}, u"end"_s);
    // Added last and covering the cells of both start and end, so both are replaced.
    addText(page, {160, 40, 250, 60}, u"over both"_s);
    TRLXLSWorkbook workbook;
    const TRLXLSWorksheet& sheet = build(workbook, page);

    ASSERT_EQ(sheet.cols().size(), 3u);
    // The column at 100 went, so the first column starts at 105 and reaches the next start, 160.
    EXPECT_EQ(sheet.cols()[0].width, pixelsToColumnUnits(160) - pixelsToColumnUnits(105));
    std::vector<QString> values;
    for (const TRLXLSRange& range : sheet.ranges())
        values.push_back(range.value);
    EXPECT_EQ(values, (std::vector<QString>{u"second"_s, u"over both"_s}));
    EXPECT_EQ(sheet.ranges()[0].rect, (TRLXLSCellRect{0, 0, 0, 0}));
    EXPECT_EQ(sheet.ranges()[1].rect, (TRLXLSCellRect{1, 1, 2, 1}));
}

TEST(XlsSheetBuilder, ExactSameCellsReuseTheRange)
{
    TRLGraphicSurface page;
    addText(page, {0, 0, 100, 20}, u"12"_s);
    // The same cells again: the range is reused, and the later text and alignment overwrite the
    // earlier ones.
    addText(page, {0, 0, 100, 20}, u"later"_s, mtaRight);
    TRLXLSWorkbook workbook;
    const TRLXLSWorksheet& sheet = build(workbook, page, true);
    ASSERT_EQ(sheet.ranges().size(), 1u);
    EXPECT_EQ(sheet.ranges()[0].value, u"later"_s);
    // 12 would have been a number, but later is not, so the range ends as a String.
    EXPECT_EQ(sheet.ranges()[0].kind, TRLXLSValueKind::String);
    EXPECT_EQ(sheet.ranges()[0].horzAlignment, xhaRight);
}

TEST(XlsSheetBuilder, NumbersOnlyWhenAsked)
{
    TRLGraphicSurface page;
    addText(page, {0, 0, 100, 20}, u"1.234,56"_s);
    addText(page, {0, 20, 100, 40}, u"12,3 kg"_s);
    TRLXLSWorkbook workbook;
    const TRLXLSWorksheet& plain = build(workbook, page);
    EXPECT_EQ(plain.ranges()[0].kind, TRLXLSValueKind::String);
    EXPECT_EQ(plain.ranges()[0].value, u"1.234,56"_s);

    const TRLXLSWorksheet& valued = build(workbook, page, true);
    // Asking for numbers parses 1.234,56 with a comma separator; 12,3 kg has a unit after it and
    // stays a String.
    EXPECT_EQ(valued.ranges()[0].kind, TRLXLSValueKind::Number);
    EXPECT_DOUBLE_EQ(valued.ranges()[0].number, 1234.56);
    // The value text is rewritten in a scientific form with 14 decimals and the comma separator.
    EXPECT_EQ(valued.ranges()[0].value, u"1,23456000000000E+03"_s);
    EXPECT_EQ(valued.ranges()[1].kind, TRLXLSValueKind::String);
}

// A worksheet holds 256 columns and 65,536 rows: a page that needs more is
// refused in the message table's words, with what it needs.
TEST(XlsSheetBuilder, APageBeyondTheWorksheetsLimitsIsRefused)
{
    const struct {
        int texts;
        bool across;
        QString message;
    } cases[] = {
        {257, true, msg().MsgSheetTooManyColumns.arg(257).arg(256)},
        {65537, false, msg().MsgSheetTooManyRows.arg(65537).arg(65536)},
    };
    for (const auto& c : cases) {
        TRLGraphicSurface page;
        for (int i = 0; i < c.texts; ++i)
            addText(page, c.across ? TRect{i * 12, 0, i * 12 + 12, 12} : TRect{0, i * 12, 12, i * 12 + 12}, u"x"_s);
        TRLXLSWorkbook workbook;
        try {
            build(workbook, page);
            ADD_FAILURE() << c.texts << " texts made a worksheet";
        } catch (const RLError& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

TEST(XlsValueTest, ReadsNumbersInTheLocaleNotation)
{
    struct Case {
        const char16_t* text;
        QChar separator;
        std::optional<double> value;
    };
    // Grouping marks are accepted and surrounding whitespace is dropped; a trailing unit, an empty
    // text, a currency prefix or an exponent out of double range gives no number.
    const Case cases[] = {
        {u"1.234,56", u',', 1234.56},
        {u" 12,5\n", u',', 12.5},
        {u"-0,25", u',', -0.25},
        {u"1e3", u',', 1000},
        {u"1,234.5", u'.', 1234.5},
        {u"12,3 kg", u',', std::nullopt},
        {u"", u',', std::nullopt},
        {u"R$ 10,00", u',', std::nullopt},
        {u"1e999", u',', std::nullopt},
        {u"0,1234567890123456789", u',', 0.123456789012346},
    };
    for (const Case& c : cases) {
        const std::optional<TRLXLSNumber> number = readCellNumber(QString::fromUtf16(c.text), c.separator);
        ASSERT_EQ(number.has_value(), c.value.has_value()) << QString::fromUtf16(c.text).toStdString();
        if (number) {
            EXPECT_DOUBLE_EQ(number->value, *c.value) << QString::fromUtf16(c.text).toStdString();
        }
    }
}

TEST(XlsWorkbook, SheetTitlesCountPagesAndSkipTakenOnes)
{
    TRLXLSWorkbook workbook;
    EXPECT_EQ(workbook.addSheet(u"Página"_s).title(), u"Página1"_s);
    EXPECT_EQ(workbook.addSheet(u"Página"_s).title(), u"Página2"_s);
    workbook.addSheet(u"PÁGINA"_s);  // PÁGINA3
    // The count follows the sheets so far: PÁGINA3 was the third, so the next Página is the
    // fourth.
    EXPECT_EQ(workbook.addSheet(u"Página"_s).title(), u"Página4"_s);

    // A title already taken in other letters moves the number on.
    TRLXLSWorkbook taken;
    taken.addSheet(u"x"_s);                                        // x1
    // The base gets the next count appended, 2 here, even when it already ends in a digit.
    EXPECT_EQ(taken.addSheet(u"PÁGINA1"_s).title(), u"PÁGINA12"_s);
    while (taken.sheetCount() < 11)
        taken.addSheet(u"x"_s);
    // The twelfth sheet would be página12, which matches PÁGINA12 apart from letter case, so the
    // number moves on to 13.
    EXPECT_EQ(taken.addSheet(u"página"_s).title(), u"página13"_s);
    // A title is cut to 31 characters, which here leaves only w's.
    EXPECT_EQ(taken.addSheet(QString(40, u'w')).title(), QString(31, u'w'));

    TRLXLSWorkbook cyrillic;
    cyrillic.addSheet(u"ЛИСТ1"_s);  // ЛИСТ11
    while (cyrillic.sheetCount() < 10)
        cyrillic.addSheet(u"x"_s);
    // The eleventh sheet would be лист11, which matches ЛИСТ11 apart from letter case, so it
    // becomes лист12.
    EXPECT_EQ(cyrillic.addSheet(u"лист"_s).title(), u"лист12"_s);

    // A new document starts counting again.
    workbook.clear();
    EXPECT_EQ(workbook.addSheet(u"Página"_s).title(), u"Página1"_s);
}

// Replacing ranges moves the ones after them; every later look-up must still
// find the ranges by their cells.
TEST(XlsWorksheet, RangesStayFoundAfterOthersAreReplaced)
{
    TRLXLSWorksheet sheet(u"Página1"_s);
    struct Step {
        TRLXLSCellRect rect;
        QString value;
        std::vector<QString> valuesAfter;
    };
    const std::vector<Step> steps{
        {{0, 0, 1, 0}, u"a"_s, {u"a"_s}},
        {{0, 1, 0, 3}, u"tall"_s, {u"a"_s, u"tall"_s}},
        {{2, 2, 2, 2}, u"c"_s, {u"a"_s, u"tall"_s, u"c"_s}},
        {{3, 0, 3, 0}, u"d"_s, {u"a"_s, u"tall"_s, u"c"_s, u"d"_s}},
        // Over the tall range's third row and c: both go.
        {{0, 2, 2, 2}, u"e"_s, {u"a"_s, u"d"_s, u"e"_s}},
        // d's cell again: d itself, now earlier in the list.
        {{3, 0, 3, 0}, u"d again"_s, {u"a"_s, u"d again"_s, u"e"_s}},
        // Over a and d.
        {{1, 0, 3, 0}, u"f"_s, {u"e"_s, u"f"_s}},
        {{1, 40, 1, 41}, u"far"_s, {u"e"_s, u"f"_s, u"far"_s}},
    };
    for (const Step& step : steps) {
        // rangeAt returns the range already on exactly these cells, or else removes every range it
        // overlaps and appends a new one.
        sheet.rangeAt(step.rect).value = step.value;
        std::vector<QString> values;
        for (const TRLXLSRange& range : sheet.ranges())
            values.push_back(range.value);
        EXPECT_EQ(values, step.valuesAfter) << step.value.toStdString();
    }

    // rangesOfRow gives indexes into ranges(): e (index 0) is on row 2 and f (index 1) on row 0,
    // while rows 1 and 3 lost their ranges.
    const std::vector<std::vector<std::size_t>> expectedByRow{{1}, {}, {0}, {}};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(sheet.rangesOfRow(row), expectedByRow[std::size_t(row)]) << row;
    // far covers rows 40 and 41 and has index 2; rows outside the sheet give nothing.
    EXPECT_EQ(sheet.rangesOfRow(41), (std::vector<std::size_t>{2}));
    EXPECT_TRUE(sheet.rangesOfRow(-1).empty());
    EXPECT_TRUE(sheet.rangesOfRow(42).empty());
    // The last row is far's bottom row.
    EXPECT_EQ(sheet.lastRow(), 41);
}

}  // namespace rl::test
