// One small workbook, every record of its stream written out by hand: the
// formatting bytes (fonts, formats, styles, cell formats), the order of the
// global records, and the worksheet's page setup, columns, rows and cells.
// Nothing here comes from the record writers under test.

#include "BiffRecords.h"

#include "output/xls/RLXLSStream.h"
#include "output/xls/RLXLSWorkbook.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

struct Record {
    std::uint16_t type;
    QByteArray data;
};

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// UTF-16LE, one code unit at a time.
QByteArray units(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

QByteArray le16(unsigned value)
{
    return QByteArray(1, char(value & 0xFF)) + char(value >> 8 & 0xFF);
}

QByteArray le32(unsigned value)
{
    return le16(value & 0xFFFF) + le16(value >> 16);
}

qsizetype sizeOf(const std::vector<Record>& records)
{
    qsizetype size = 0;
    for (const Record& record : records)
        size += 4 + record.data.size();
    return size;
}

// A FONT record: height in twips, flags, colour index, weight, underline,
// pitch and character set, then the name with a one-byte length.
Record font(unsigned twips, unsigned flags, unsigned colour, unsigned weight, unsigned underline, unsigned pitch,
            unsigned charset, const QString& name)
{
    return {0x0031, le16(twips) + le16(flags) + le16(colour) + le16(weight) + le16(0) + char(underline) + char(pitch)
                        + char(charset) + char(0) + char(name.size()) + char(1) + units(name)};
}

Record format(unsigned index, const QString& text)
{
    return {0x041E, le16(index) + le16(unsigned(text.size())) + char(1) + units(text)};
}

// The workbook: one page with a bold, italic, underlined, struck-out Verdana
// text in a single cell, and under it a red Arial text in a fixed pitch
// merged over two columns; page setup values away from their defaults.
QByteArray sampleStream()
{
    TRLXLSWorkbook workbook;
    TRLXLSPageSetup& setup = workbook.pageSetup();
    setup.Copies = 2;
    setup.Zoom = 90;
    setup.CenterHorizontally = true;
    setup.BlackAndWhite = true;
    setup.PrintNotes = true;
    setup.PrintGridLines = true;
    setup.LeftMargin = 2.54;
    setup.RightMargin = 1.27;
    setup.TopMargin = 5.08;
    setup.BottomMargin = 0.635;
    setup.FirstPageNumber = 3;
    setup.FitToPagesTall = false;
    setup.LeftHeader = u"Left"_s;
    setup.RightHeader = u"Right"_s;
    setup.CenterFooter = u"Pág. &P"_s;
    setup.HeaderMargin = 1.27;
    setup.FooterMargin = 2.54;

    TRLXLSWorksheet& sheet = workbook.addSheet(u"Página"_s);
    sheet.addCol(1000);
    sheet.addCol(3000);
    sheet.addRow(16);
    sheet.addRow(20);
    TRLXLSRange& first = sheet.rangeAt({0, 0, 0, 0});
    first.value = u"Ab"_s;
    first.font.name = u"Verdana"_s;
    first.font.size = 8;
    first.font.style = mfsBold | mfsItalic | mfsUnderline | mfsStrikeOut;
    first.font.charset = 0;
    first.font.pitch = mfpVariable;
    first.horzAlignment = xhaLeft;
    first.vertAlignment = xvaTop;
    TRLXLSRange& second = sheet.rangeAt({0, 1, 1, 1});
    second.value = u"Cd"_s;
    second.font.color = TRLMetaColor{255, 0, 0};
    second.font.pitch = mfpFixed;
    second.horzAlignment = xhaCenter;

    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::ReadWrite);
    writeWorkbookStream(workbook, out);
    return bytes;
}

std::vector<Record> expectedGlobals(unsigned sheetOffset)
{
    const Record arial{font(200, 0, 8, 100, 0, 0, 1, u"Arial"_s)};
    const QByteArray normalStyle = hex("0000 0000 f5ff 2000 0000 0000 0000 0000 0000 c020");
    const QByteArray styleOfFont = hex("0000 f5ff 2000 00f4 0000 0000 0000 0000 c020");
    std::vector<Record> records{
        {0x0809, hex("0006 0500 bb0d cc07 00000000 00060000")},
        {0x00E1, hex("e404")},
        {0x00C1, hex("0000")},
        {0x00E2, {}},
        // The user name as a string with its length, padded with blanks.
        {0x005C, hex("0c00 01") + units(u"ZodazuZevoze"_s) + QByteArray(112 - 27, ' ')},
        {0x0042, hex("e404")},
        {0x0161, hex("0000")},
        {0x01C0, {}},
        {0x013D, hex("0000")},
        {0x009C, hex("0e00")},
        {0x0019, hex("0000")},
        {0x0012, hex("0000")},
        {0x0013, hex("0000")},
        {0x01AF, hex("0000")},
        {0x01BC, hex("0000")},
        {0x003D, hex("6801 1e00 1e1d 6018 3800 0000 0000 0100 5802")},
        {0x0040, hex("0000")},
        {0x008D, hex("0000")},
        {0x0022, hex("0000")},
        {0x000E, hex("0100")},
        {0x01B7, hex("0000")},
        {0x00DA, hex("0000")},
        arial, arial, arial, arial,
        // 8 points, italic and struck out, black, bold, underlined, variable
        // pitch, the ANSI character set.
        font(160, 0x000A, 8, 1000, 1, 2, 0, u"Verdana"_s),
        // 10 points, red (palette entry 10), regular, fixed pitch.
        font(200, 0, 10, 100, 0, 1, 1, u"Arial"_s),
        format(5, u"#,##0\"ð.\";\\-#,##0\"ð.\""_s),
        format(6, u"#,##0\"ð.\";[Red]\\-#,##0\"ð.\""_s),
        format(7, u"#,##0.00\"ð.\";\\-#,##0.00\"ð.\""_s),
        format(8, u"#,##0.00\"ð.\";[Red]\\-#,##0.00\"ð.\""_s),
        format(42, u"_-* #,##0\"ð.\"_-;\\-* #,##0\"ð.\"_-;_-* \"-\"\"ð.\"_-;_-@_-"_s),
        format(41, u"_-* #,##0_ð_._-;\\-* #,##0_ð_._-;_-* \"-\"_ð_._-;_-@_-"_s),
        format(44, u"_-* #,##0.00\"ð.\"_-;\\-* #,##0.00\"ð.\"_-;_-* \"-\"??\"ð.\"_-;_-@_-"_s),
        format(43, u"_-* #,##0.00_ð_._-;\\-* #,##0.00_ð_._-;_-* \"-\"??_ð_._-;_-@_-"_s),
        {0x00E0, normalStyle},
        {0x00E0, hex("0100") + styleOfFont},
        {0x00E0, hex("0100") + styleOfFont},
        {0x00E0, hex("0200") + styleOfFont},
        {0x00E0, hex("0200") + styleOfFont},
    };
    for (int i = 0; i < 10; ++i)
        records.push_back({0x00E0, hex("0000") + styleOfFont});
    const std::vector<Record> rest{
        // The default cell format, then one per range: font 5, left and top;
        // font 6, centred and bottom, merged. Both filled black on black.
        {0x00E0, hex("0000 0000 0100 2000 0000 0000 0000 0000 0000 c020")},
        {0x00E0, hex("0500 0000 0100 01 00 007c 0000 0000 00000000 0804")},
        {0x00E0, hex("0600 0000 0100 22 00 207c 0000 0000 00000000 0804")},
        {0x0293, hex("1080 04ff")},
        {0x0293, hex("1180 07ff")},
        {0x0293, hex("0080 00ff")},
        {0x0293, hex("1280 05ff")},
        {0x0293, hex("1380 03ff")},
        {0x0293, hex("1480 06ff")},
        {0x0160, hex("0000")},
        {0x0085, le32(sheetOffset) + hex("0000 07 01") + units(u"Página1"_s)},
        {0x008C, hex("0700 0700")},
        {0x00FC, hex("02000000 02000000 0200 01") + units(u"Ab"_s) + hex("0200 01") + units(u"Cd"_s)},
    };
    records.insert(records.end(), rest.begin(), rest.end());
    // One bucket: the first string, 12 bytes into the SST record.
    const unsigned sstOffset = unsigned(sizeOf(records)) - (4 + 8 + 7 + 7);
    records.push_back({0x00FF, hex("0800") + le32(sstOffset + 12) + hex("0c00 0000")});
    records.push_back({0x000A, {}});
    return records;
}

std::vector<Record> expectedSheet(unsigned sheetOffset)
{
    std::vector<Record> records{
        {0x0809, hex("0006 1000 bb0d cc07 00000000 00000000")},
        {0x020B, {}},  // the INDEX, once the DBCELL's place is known
        {0x000D, hex("0100")},
        {0x000C, hex("6400")},
        {0x000F, hex("0100")},
        {0x0011, hex("0000")},
        {0x0010, hex("fca9f1d24d62503f")},
        {0x005F, hex("0100")},
        {0x002A, hex("0000")},
        {0x002B, hex("0100")},
        {0x0082, hex("0100")},
        {0x0080, hex("0000 0000 0000 0000")},
        {0x0225, hex("0000 ff00")},
        // Fitted to pages, since one page wide is asked.
        {0x0081, hex("c105")},
        {0x0014, hex("0d00 01") + units(u"&LLeft&RRight"_s)},
        {0x0015, hex("0900 01") + units(u"&CPág. &P"_s)},
        {0x0083, hex("0100")},
        {0x0084, hex("0000")},
        {0x0026, hex("000000000000f03f")},  // 2.54 cm: 1 inch
        {0x0027, hex("000000000000e03f")},  // 1.27 cm
        {0x0028, hex("0000000000000040")},  // 5.08 cm
        {0x0029, hex("000000000000d03f")},  // 0.635 cm
        // A4, 90 %, from page 3, one page wide, any height; portrait, black
        // and white, notes, own first page number; header 0.5 and footer 1
        // inch; 2 copies.
        {0x00A1, hex("0900 5a00 0300 0100 0000 aa00 0000 0000 000000000000e03f 000000000000f03f 0200")},
        {0x0055, hex("0800")},
        {0x007D, hex("0000 0000 e803 0000000000")},
        {0x007D, hex("0100 0100 b80b 0000000000")},
        {0x0200, hex("00000000 02000000 0000 0200 0000")},
        // Heights 16 and 20 pixels in twentieths, the row's own height.
        {0x0208, hex("0000 0000 0100 4001 0000 0000 4000 0000")},
        {0x0208, hex("0100 0000 0200 9001 0000 0000 4000 0000")},
        {0x00FD, hex("0000 0000 1000 00000000")},
        {0x00FD, hex("0100 0000 1100 01000000")},
        {0x0201, hex("0100 0100 1100")},
        // Back 78 bytes to the first ROW; row 0's first cell 20 bytes after
        // the end of that ROW, row 1's 14 bytes after row 0's.
        {0x00D7, hex("4e000000 1400 0e00")},
        {0x023E, hex("b606 0000 0000 4000 0000 0000 0000 0000 0000")},
        {0x001D, hex("03 0000 0000 0000 0100 0000 0000 0000")},
        {0x00E5, hex("0100 0100 0100 0000 0100")},
        {0x000A, {}},
    };
    const std::vector<Record> beforeDbCell(records.begin(), records.begin() + 32);
    const unsigned dbCell = sheetOffset + unsigned(sizeOf(beforeDbCell)) + 20;  // the INDEX's own 20 bytes
    records[1].data = hex("00000000 00000000 02000000 00000000") + le32(dbCell);
    return records;
}

void expectRecords(const std::vector<BiffRecord>& actual, const std::vector<Record>& expected, const char* part)
{
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        EXPECT_EQ(actual[i].type, expected[i].type) << part << " record " << i;
        EXPECT_EQ(actual[i].data.toHex(' '), expected[i].data.toHex(' '))
            << part << " record " << i << " (type " << std::hex << expected[i].type << ")";
    }
    EXPECT_EQ(actual.size(), expected.size()) << part;
}

}  // namespace

TEST(XlsWorksheetBytes, EveryRecordAsTheFormatGivesIt)
{
    const QByteArray stream = sampleStream();
    const std::vector<BiffRecord> globals = substream(stream, 0);
    ASSERT_FALSE(globals.empty());
    const auto sheetOffset = unsigned(globals.back().offset + 4);
    expectRecords(globals, expectedGlobals(sheetOffset), "globals");
    expectRecords(substream(stream, sheetOffset), expectedSheet(sheetOffset), "worksheet");
    EXPECT_EQ(stream.size(), sheetOffset + sizeOf(expectedSheet(sheetOffset)));
}

}  // namespace rl::test
