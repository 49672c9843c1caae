#include "output/xls/RLXLSSheetRecords.h"

#include "output/xls/RLBiffWriter.h"
#include "output/xls/RLXLSRowBlocks.h"
#include "output/xls/RLXLSWorkbook.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

// Record types ([MS-XLS] 2.3).
enum : std::uint16_t {
    kBof = 0x0809, kIndex = 0x020B, kCalcMode = 0x000D, kCalcCount = 0x000C, kCalcRefMode = 0x000F,
    kCalcIter = 0x0011, kCalcSaveRecalc = 0x005F, kPrintHeaders = 0x002A, kPrintGridLines = 0x002B,
    kGridSet = 0x0082, kGuts = 0x0080, kDefaultRowHeight = 0x0225, kWsBool = 0x0081, kHeader = 0x0014,
    kFooter = 0x0015, kHCenter = 0x0083, kVCenter = 0x0084, kLeftMargin = 0x0026, kRightMargin = 0x0027,
    kTopMargin = 0x0028, kBottomMargin = 0x0029, kSetup = 0x00A1, kDefColWidth = 0x0055, kColInfo = 0x007D,
    kDimensions = 0x0200, kWindow2 = 0x023E, kSelection = 0x001D, kMergedCells = 0x00E5, kEof = 0x000A,
};

// CALCDELTA with the double 0.001, as Excel writes it.
const QByteArray& calcDeltaRecord()
{
    static const QByteArray record = QByteArray::fromHex("10 00 08 00 fc a9 f1 d2 4d 62 50 3f");
    return record;
}

constexpr double kCentimetresPerInch = 2.54;
// A record's header: type and data length.
constexpr qsizetype kRecordHeader = 4;
constexpr qsizetype kBofData = 16;
// The INDEX's fields before its DBCELL offsets.
constexpr qsizetype kIndexFixedData = 16;
constexpr std::size_t kMaxMergedPerRecord = 1026;

void eightBytes(TRLBiffWriter& out, std::uint16_t type, double value)
{
    out.begin(type);
    out.f64(value);
    out.end();
}

// The INDEX with room for one DBCELL offset per row block; returns where
// those offsets go.
qsizetype writeIndex(TRLBiffWriter& out, const TRLXLSWorksheet& sheet)
{
    const int blocks = rowBlockCount(sheet);
    out.begin(kIndex);
    out.u32(0)
        .u32(static_cast<std::uint32_t>(blocks > 0 ? sheet.firstRow() : 0))      // first row
        .u32(static_cast<std::uint32_t>(blocks > 0 ? sheet.lastRow() + 1 : 0))  // last row + 1
        .u32(0);
    const qsizetype entries = out.size();
    out.zeros(4 * blocks);
    out.end();
    return entries;
}

// Automatic page breaks shown, outline symbols below and right of their
// groups, shown; and fitting to pages on whenever the SETUP asks for a fit,
// which Calc and Excel ignore without it.
std::uint16_t sheetOptions(const TRLXLSPageSetup& setup)
{
    constexpr std::uint16_t kFitToPage = 0x0100;
    return 0x04C1 | (setup.FitToPagesWide || setup.FitToPagesTall ? kFitToPage : 0);
}

void writeCalcSettings(TRLBiffWriter& out, const TRLXLSPageSetup& setup)
{
    out.shortRecord(kCalcMode, 1);
    out.shortRecord(kCalcCount, 100);
    out.shortRecord(kCalcRefMode, 1);
    out.shortRecord(kCalcIter, 0);
    out.raw(calcDeltaRecord());
    out.shortRecord(kCalcSaveRecalc, 1);
    out.shortRecord(kPrintHeaders, TRLXLSPageSetup::kPrintHeadings ? 1 : 0);
    out.shortRecord(kPrintGridLines, setup.PrintGridLines ? 1 : 0);
    out.shortRecord(kGridSet, 1);
    out.begin(kGuts);
    out.zeros(8);
    out.end();
    out.begin(kDefaultRowHeight);
    out.u16(0).u16(255);
    out.end();
    out.shortRecord(kWsBool, sheetOptions(setup));
}

// "&L", "&C" and "&R" before each part that is not empty.
QString headerText(const QString& left, const QString& centre, const QString& right)
{
    QString text;
    if (!left.isEmpty())
        text += u"&L"_s + left;
    if (!centre.isEmpty())
        text += u"&C"_s + centre;
    if (!right.isEmpty())
        text += u"&R"_s + right;
    return singleByteText(text);
}

void writeHeaderText(TRLBiffWriter& out, std::uint16_t type, const QString& text)
{
    if (text.isEmpty())
        return;
    out.begin(type);
    out.u16(static_cast<std::uint16_t>(text.size())).u8(TRLBiffWriter::kUtf16).utf16(text);
    out.end();
}

std::uint16_t setupFlags(const TRLXLSPageSetup& setup)
{
    return (TRLXLSPageSetup::kPageOrderOverThenDown ? 1 : 0) | (TRLXLSPageSetup::kLandscape ? 0 : 2)
         | (setup.BlackAndWhite ? 8 : 0) | (setup.Draft ? 16 : 0) | (setup.PrintNotes ? 32 : 0)
         | (setup.FirstPageNumber != 1 ? 128 : 0);
}

void writePageSetup(TRLBiffWriter& out, const TRLXLSPageSetup& setup)
{
    writeHeaderText(out, kHeader, headerText(setup.LeftHeader, setup.CenterHeader, setup.RightHeader));
    writeHeaderText(out, kFooter, headerText(setup.LeftFooter, setup.CenterFooter, setup.RightFooter));
    out.shortRecord(kHCenter, setup.CenterHorizontally ? 1 : 0);
    out.shortRecord(kVCenter, setup.CenterVertically ? 1 : 0);
    eightBytes(out, kLeftMargin, setup.LeftMargin / kCentimetresPerInch);
    eightBytes(out, kRightMargin, setup.RightMargin / kCentimetresPerInch);
    eightBytes(out, kTopMargin, setup.TopMargin / kCentimetresPerInch);
    eightBytes(out, kBottomMargin, setup.BottomMargin / kCentimetresPerInch);
    out.begin(kSetup);
    out.u16(TRLXLSPageSetup::kPaperSize)
        .u16(static_cast<std::uint16_t>(setup.Zoom))
        .u16(static_cast<std::uint16_t>(setup.FirstPageNumber))
        .u16(setup.FitToPagesWide ? 1 : 0)
        .u16(setup.FitToPagesTall ? 1 : 0)
        .u16(setupFlags(setup))
        .u16(0)  // print resolution
        .u16(0)  // vertical print resolution
        .f64(setup.HeaderMargin / kCentimetresPerInch)
        .f64(setup.FooterMargin / kCentimetresPerInch)
        .u16(static_cast<std::uint16_t>(setup.Copies));
    out.end();
}

void writeColumns(TRLBiffWriter& out, const TRLXLSWorksheet& sheet)
{
    out.shortRecord(kDefColWidth, 8);
    for (const TRLXLSCol& col : sheet.cols()) {
        out.begin(kColInfo);
        out.u16(static_cast<std::uint16_t>(col.index))
            .u16(static_cast<std::uint16_t>(col.index))
            .u16(static_cast<std::uint16_t>(std::min(col.width, 0xFFFF)))
            .zeros(5);
        out.end();
    }
    const bool bounded = sheet.hasBounds();
    out.begin(kDimensions);
    out.u32(static_cast<std::uint32_t>(bounded ? sheet.firstRow() : 0))
        .u32(static_cast<std::uint32_t>(bounded ? sheet.lastRow() + 1 : 0))
        .u16(static_cast<std::uint16_t>(bounded ? sheet.firstCol() : 0))
        .u16(static_cast<std::uint16_t>(bounded ? sheet.lastCol() + 1 : 0))
        .u16(0);
    out.end();
}

void writeWindow(TRLBiffWriter& out, TRLXLSSheetPlace place)
{
    // Gridlines, headings, zeros and outline symbols shown; the first sheet
    // is the selected one.
    out.begin(kWindow2);
    out.u16(place == TRLXLSSheetPlace::First ? 0x06B6 : 0x04B6)
        .u16(0)   // top row
        .u16(0)   // left column
        .u16(64)  // gridline colour: the window text
        .zeros(10);
    out.end();
    out.begin(kSelection);
    out.u8(3)                   // pane
        .u16(0).u16(0)          // active cell
        .u16(0)                 // active reference
        .u16(1)                 // references
        .zeros(6);              // A1
    out.end();
}

void writeMergedCells(TRLBiffWriter& out, const TRLXLSWorksheet& sheet)
{
    std::vector<const TRLXLSRange*> merged;
    for (const TRLXLSRange& range : sheet.ranges())
        if (!range.rect.isSingleCell())
            merged.push_back(&range);
    // Readers refuse a MERGEDCELLS carried on in a CONTINUE record: the
    // ranges go into as many records as they need, each full one holding
    // 1,026 (its 8,210 bytes of data fit a record).
    for (std::size_t first = 0; first < merged.size(); first += kMaxMergedPerRecord) {
        const std::size_t count = std::min(kMaxMergedPerRecord, merged.size() - first);
        out.begin(kMergedCells);
        out.u16(static_cast<std::uint16_t>(count));
        for (std::size_t i = first; i < first + count; ++i)
            out.u16(static_cast<std::uint16_t>(merged[i]->rect.firstRow))
                .u16(static_cast<std::uint16_t>(merged[i]->rect.lastRow))
                .u16(static_cast<std::uint16_t>(merged[i]->rect.firstCol))
                .u16(static_cast<std::uint16_t>(merged[i]->rect.lastCol));
        out.end();
    }
}

}  // namespace

QByteArray worksheetRecords(const TRLXLSWorksheet& sheet, const TRLXLSPageSetup& setup, TRLXLSSheetPlace place,
                            const TRLXLSSheetCells& cells, qint64 streamOffset)
{
    TRLBiffWriter out;
    out.begin(kBof);
    out.u16(0x0600)      // BIFF8
        .u16(0x0010)     // worksheet
        .u16(3515)       // build
        .u16(1996)       // year
        .u32(0)          // file history
        .u32(0);         // lowest BIFF version
    out.end();
    const qsizetype indexEntries = writeIndex(out, sheet);
    writeCalcSettings(out, setup);
    writePageSetup(out, setup);
    writeColumns(out, sheet);
    const std::vector<std::uint32_t> dbCells = writeRowBlocks(out, sheet, cells, streamOffset);
    for (std::size_t i = 0; i < dbCells.size(); ++i)
        out.patchU32(indexEntries + 4 * qsizetype(i), dbCells[i]);
    writeWindow(out, place);
    writeMergedCells(out, sheet);
    out.empty(kEof);
    return out.take();
}

void moveWorksheetRecords(QByteArray& records, qint64 distance)
{
    // The INDEX follows the BOF.
    const qsizetype index = kRecordHeader + kBofData;
    Q_ASSERT(qFromLittleEndian<std::uint16_t>(records.constData() + index) == kIndex);
    const qsizetype dataSize = qFromLittleEndian<std::uint16_t>(records.constData() + index + 2);
    char* const offsets = records.data() + index + kRecordHeader + kIndexFixedData;
    for (qsizetype at = 0; at < dataSize - kIndexFixedData; at += 4)
        qToLittleEndian(static_cast<std::uint32_t>(qFromLittleEndian<std::uint32_t>(offsets + at) + distance),
                        offsets + at);
}

}  // namespace rl
