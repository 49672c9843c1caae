/*
 * Builds one worksheet from one page. The page's non-empty texts are gathered with their extents:
 * column units across and pixels down. Each extent goes into a column axis and a row axis, which
 * are then settled into grid lines. Both counts are checked against the BIFF8 limits. The sheet
 * then gets a column and a row per grid line, and each text fills the range of cells its extent
 * spans, with its font, its alignment and, if asked, a numeric value.
 */
#include "output/xls/RLXLSSheetBuilder.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "common/RLRound.h"
#include "output/xls/RLXLSGrid.h"
#include "output/xls/RLXLSValueTest.h"
#include "output/xls/RLXLSWorkbook.h"
#include "pages/RLGraphicSurface.h"

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

// Columns narrower than 10 pixels and rows lower than 10 pixels are merged
// into their neighbours.
constexpr int kNarrowPixels = 10;
// What a BIFF8 worksheet can hold.
constexpr int kMaxColumns = 256;
constexpr int kMaxRows = 65536;

// A text of the page with its extent in column units (horizontally) and
// pixels (vertically).
struct PageText {
    const TRLTextObject* object;
    QString text;
    int left;
    int right;
    int top;
    int bottom;
};

// Only text objects with a displayed text are kept. Their left and right are converted to column
// units so they can be compared with the column axis, which works in those units.
std::vector<PageText> pageTexts(const TRLGraphicSurface& page)
{
    std::vector<PageText> texts;
    for (int i = 0; i < page.objectCount(); ++i) {
        const TRLGraphicObject& object = page.object(i);
        if (object.typeCode() != otText)
            continue;
        const auto& text = static_cast<const TRLTextObject&>(object);
        QString shown = text.DisplayText();
        if (shown.isEmpty())
            continue;
        const TRect& bounds = text.bounds();
        texts.push_back(PageText{&text, std::move(shown), pixelsToColumnUnits(bounds.left),
                                 pixelsToColumnUnits(bounds.right), bounds.top, bounds.bottom});
    }
    return texts;
}

// message has the count the page needs as %1 and the limit as %2.
void checkFits(const TRLXLSGridAxis& axis, int limit, const QString& message)
{
    // Runs after settle(), so it counts grid lines left after narrow ones were merged. The thrown
    // message carries the real count and the limit.
    if (static_cast<int>(axis.lines().size()) > limit)
        throw RLError(message.arg(axis.lines().size()).arg(limit));
}

TRLXLSFont cellFont(const TRLTextObject& text)
{
    const TRLMetaFont& meta = text.font();
    // A font without a resolution is taken as 96 pixels per inch, and its size is scaled to that.
    // For example, size 12 at 120 ppi gives roundToInt(15.0) = 15.
    const int pixelsPerInch = meta.pixelsPerInch == 0 ? 96 : meta.pixelsPerInch;
    TRLXLSFont font;
    font.name = text.fontName();
    font.size = roundToInt(double(meta.size) * pixelsPerInch / 96);
    font.style = meta.style;
    font.color = meta.color;
    font.charset = meta.charset;
    font.pitch = meta.pitch;
    return font;
}

void alignLike(TRLXLSRange& range, const TRLTextObject& text)
{
    // An alignment or layout value not listed leaves the range's alignment as it was.
    switch (text.alignment()) {
    case mtaLeft: range.horzAlignment = xhaLeft; break;
    case mtaRight: range.horzAlignment = xhaRight; break;
    case mtaCenter: range.horzAlignment = xhaCenter; break;
    case mtaJustify: range.horzAlignment = xhaJustify; break;
    }
    switch (text.layout()) {
    case mtlTop: range.vertAlignment = xvaTop; break;
    case mtlBottom: range.vertAlignment = xvaBottom; break;
    case mtlMiddle: range.vertAlignment = xvaCenter; break;
    case mtlJustify: range.vertAlignment = xvaJustify; break;
    }
}

void fillRange(TRLXLSRange& range, const PageText& text, const TRLXLSSheetSettings& settings)
{
    range.value = text.text;
    // Most texts have no line break, and looking for one character is far
    // cheaper than the search for the pair.
    if (range.value.contains(u'\r'))
        range.value.replace(u"\r\n"_s, u"\n"_s);
    range.kind = TRLXLSValueKind::String;
    // A text that reads as a number is stored as that number, and its value text is replaced by
    // the parsed number's text.
    if (settings.findValueCells) {
        if (const std::optional<TRLXLSNumber> number = readCellNumber(range.value, settings.decimalSeparator)) {
            range.kind = TRLXLSValueKind::Number;
            range.value = number->text;
            range.number = number->value;
        }
    }
    range.font = cellFont(*text.object);
    alignLike(range, *text.object);
}

}  // namespace

TRLXLSWorksheet& AddPageSheet(TRLXLSWorkbook& workbook, const TRLGraphicSurface& page,
                              const TRLXLSSheetSettings& settings)
{
    const std::vector<PageText> texts = pageTexts(page);
    // The merge threshold is converted to column units for the column axis, because that axis
    // holds column units; the row axis takes pixels as they are.
    TRLXLSGridAxis cols(pixelsToColumnUnits(kNarrowPixels));
    TRLXLSGridAxis rows(kNarrowPixels);
    for (const PageText& text : texts) {
        cols.insert(text.left, text.right - text.left);
        rows.insert(text.top, text.bottom - text.top);
    }
    cols.settle();
    rows.settle();
    // Both checks run before addSheet(), so a page that is too large throws without adding a sheet
    // to the workbook.
    checkFits(cols, kMaxColumns, msg().MsgSheetTooManyColumns);
    checkFits(rows, kMaxRows, msg().MsgSheetTooManyRows);

    TRLXLSWorksheet& sheet = workbook.addSheet(settings.pageWord);
    for (const TRLXLSGridLine& col : cols.lines())
        sheet.addCol(col.extent);
    for (const TRLXLSGridLine& row : rows.lines())
        sheet.addRow(row.extent);
    for (const PageText& text : texts) {
        // Each span gives the first and last grid-line indices covered, which become the corners
        // of the cell rectangle.
        const std::optional<TRLXLSSpan> across = cols.span(text.left, text.right);
        const std::optional<TRLXLSSpan> down = rows.span(text.top, text.bottom);
        if (!across || !down)
            continue;  // every line of the grid was too narrow to keep
        fillRange(sheet.rangeAt(TRLXLSCellRect{across->first, down->first, across->last, down->last}), text,
                  settings);
    }
    return sheet;
}

}  // namespace rl
