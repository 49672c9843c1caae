/*
 * Checks the BIFF record stream written for a TRLXLSWorkbook by parsing it back into records with
 * the BiffRecords helpers. streamOf writes the whole stream into memory, globalsOf takes the
 * substream at offset 0, and sheetOf reads the stream offset from the first four bytes of a
 * BOUNDSHEET record and parses the sheet substream found there. The tests compare record types,
 * sizes and exact payload bytes: CONTINUE splitting, the shared string table and its EXTSST
 * buckets, merged ranges, palette changes, number cells, and the INDEX and DBCELL offsets that
 * lead to each row.
 */
#include "BiffRecords.h"

#include "output/xls/RLBiffWriter.h"
#include "output/xls/RLXLSStream.h"
#include "output/xls/RLXLSWorkbook.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

// Record type numbers the tests look for; a type needed in only one test appears there as a
// literal.
enum : std::uint16_t {
    kBof = 0x0809, kEof = 0x000A, kBoundSheet = 0x0085, kSst = 0x00FC, kContinue = 0x003C, kExtSst = 0x00FF,
    kIndex = 0x020B, kDimensions = 0x0200, kRow = 0x0208, kLabelSst = 0x00FD, kMulBlank = 0x00BE,
    kNumber = 0x0203, kMergedCells = 0x00E5, kWindow2 = 0x023E, kDbCell = 0x00D7, kFont = 0x0031,
    kPalette = 0x0092, kXf = 0x00E0,
};

// Writes into a QBuffer over bytes, so the returned array holds the complete stream once
// writeWorkbookStream returns.
QByteArray streamOf(const TRLXLSWorkbook& workbook)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::ReadWrite);
    writeWorkbookStream(workbook, out);
    return bytes;
}

std::vector<BiffRecord> globalsOf(const QByteArray& stream)
{
    return substream(stream, 0);
}

// index picks the BOUNDSHEET in workbook order, and at() throws when the workbook has fewer sheets
// than that.
std::vector<BiffRecord> sheetOf(const QByteArray& stream, int index)
{
    const std::vector<BiffRecord> bounds = recordsOfType(globalsOf(stream), kBoundSheet);
    return substream(stream, u32At(bounds.at(std::size_t(index)).data, 0));
}

std::vector<std::uint16_t> typesOf(const std::vector<BiffRecord>& records)
{
    std::vector<std::uint16_t> types;
    for (const BiffRecord& record : records)
        types.push_back(record.type);
    return types;
}

TRLXLSRange& addText(TRLXLSWorksheet& sheet, TRLXLSCellRect rect, const QString& text)
{
    TRLXLSRange& range = sheet.rangeAt(rect);
    range.value = text;
    return range;
}

// Builds expected string bytes with the writer's own utf16, so expectations can start from plain
// strings rather than hand-written bytes.
QByteArray utf16(const QString& text)
{
    TRLBiffWriter out;
    out.utf16(text);
    return out.take();
}

}  // namespace

TEST(BiffWriter, SplitsLongRecordsIntoContinueRecords)
{
    TRLBiffWriter out;
    out.begin(0x00E5);
    // 9000 data bytes: the first record carries 8224 of them and one CONTINUE carries the
    // remaining 776.
    out.raw(QByteArray(9000, 'x'));
    out.end();
    const std::vector<BiffRecord> records = parseRecords(out.take());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].type, 0x00E5);
    EXPECT_EQ(records[0].data.size(), 8224);
    EXPECT_EQ(records[1].type, kContinue);
    EXPECT_EQ(records[1].data.size(), 9000 - 8224);
}

TEST(BiffWriter, LongRecordsSplitIntoFullContinueRecords)
{
    TRLBiffWriter out;
    out.shortRecord(0x0012, 7);
    out.begin(0x00E5);
    for (int i = 0; i < 10000; ++i)
        out.u16(static_cast<std::uint16_t>(i));
    out.end();
    out.empty(0x000A);
    const QByteArray bytes = out.take();
    const std::vector<BiffRecord> records = parseRecords(bytes);
    ASSERT_EQ(records.size(), 5u);
    // shortRecord writes a single 16-bit value, little-endian.
    EXPECT_EQ(records[0].data, QByteArray::fromHex("0700"));
    std::vector<qsizetype> sizes;
    QByteArray joined;
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(records[i].type, i == 1 ? 0x00E5 : kContinue);
        sizes.push_back(records[i].data.size());
        joined += records[i].data;
    }
    EXPECT_EQ(sizes, (std::vector<qsizetype>{8224, 8224, 20000 - 2 * 8224}));
    // Joining the parts must restore the values in order, with value i at byte 2 * i.
    EXPECT_EQ(u16At(joined, 2 * 5000), 5000);
    EXPECT_EQ(u16At(joined, 2 * 9999), 9999);
    EXPECT_EQ(records[4].type, kEof);
    // EOF has no data, so its 4-byte header ends the output; take() also leaves the writer empty.
    EXPECT_EQ(bytes.size(), records[4].offset + 4);
    EXPECT_EQ(out.size(), 0);
}

// Characters Windows-1252 lacks become '?', one for a surrogate pair.
TEST(BiffWriter, TextsKeepWhatTheCodePageHolds)
{
    const std::vector<std::pair<QString, QString>> cases{
        {u"Pedido 123"_s, u"Pedido 123"_s},
        {u"Ação é já"_s, u"Ação é já"_s},
        {u"R$ 5,00 – 7 €"_s, u"R$ 5,00 – 7 €"_s},
        {u"ab"_s, u"a?b"_s},
        {u"漢字"_s, u"??"_s},
        {u"x😀y"_s, u"x?y"_s},
        {QString(), QString()},
    };
    // Each case checks that a text survives unchanged or that every character outside the code
    // page turns into one '?'.
    for (const auto& [text, kept] : cases)
        EXPECT_EQ(singleByteText(text), kept) << text.toStdString();
}

TEST(XlsRecords, WorkbookWithOneEmptySheet)
{
    TRLXLSWorkbook workbook;
    workbook.addSheet(u"Página"_s);
    const QByteArray stream = streamOf(workbook);

    const std::vector<BiffRecord> globals = globalsOf(stream);
    EXPECT_EQ(globals.front().type, kBof);
    EXPECT_EQ(globals.back().type, kEof);
    // With no text cells and no new colours, the globals carry no SST, EXTSST or PALETTE record.
    EXPECT_TRUE(recordsOfType(globals, kSst).empty());
    EXPECT_TRUE(recordsOfType(globals, kExtSst).empty());
    EXPECT_TRUE(recordsOfType(globals, kPalette).empty());
    const BiffRecord user = recordsOfType(globals, 0x005C).at(0);
    // A 3-byte header and 12 UTF-16 characters (24 bytes) make 27 bytes, and spaces pad the record
    // to 112.
    EXPECT_EQ(user.data, QByteArray::fromHex("0c0001") + utf16(u"ZodazuZevoze"_s) + QByteArray(112 - 27, ' '));
    const BiffRecord bound = recordsOfType(globals, kBoundSheet).at(0);
    // The bytes after the 4-byte stream offset; addSheet numbers the title, so the first sheet is
    // Página1.
    EXPECT_EQ(bound.data.mid(4), QByteArray("\0\0\x07\x01", 4) + utf16(u"Página1"_s));

    const std::vector<BiffRecord> sheet = sheetOf(stream, 0);
    // The full record sequence of an empty sheet, in the order it is written.
    const std::vector<std::uint16_t> expectedTypes{
        kBof,   kIndex, 0x000D, 0x000C, 0x000F, 0x0011, 0x0010, 0x005F, 0x002A, 0x002B, 0x0082, 0x0080, 0x0225,
        0x0081, 0x0083, 0x0084, 0x0026, 0x0027, 0x0028, 0x0029, 0x00A1, 0x0055, kDimensions, kWindow2, 0x001D,
        kEof};
    EXPECT_EQ(typesOf(sheet), expectedTypes);
    // With no rows, the INDEX is 16 zero bytes and no DBCELL offsets follow them, unlike the 16 +
    // 4 per block checked further down.
    EXPECT_EQ(sheet[1].data, QByteArray(16, '\0'));
    // An empty sheet's DIMENSIONS are all zero.
    EXPECT_EQ(recordsOfType(sheet, kDimensions).at(0).data, QByteArray(14, '\0'));
    EXPECT_EQ(u16At(recordsOfType(sheet, kWindow2).at(0).data, 0), 0x06B6);
    // Portrait, A4, fitted to one page, two centimetres left and right.
    const BiffRecord setup = recordsOfType(sheet, 0x00A1).at(0);
    EXPECT_EQ(setup.data.size(), 34);
    EXPECT_EQ(u16At(setup.data, 0), 9);
    EXPECT_EQ(u16At(setup.data, 10), 2);
    EXPECT_EQ(u16At(setup.data, 32), 1);
}

TEST(XlsRecords, LongFirstStringContinuesInASecondRecord)
{
    TRLXLSWorkbook workbook;
    // The string is written as UTF-16 (flag 01), so each é takes two bytes.
    addText(workbook.addSheet(u"Page"_s), {0, 0, 0, 0}, QString(5000, u'é'));
    const QByteArray stream = streamOf(workbook);
    const std::vector<BiffRecord> globals = globalsOf(stream);

    const auto sst = std::find_if(globals.begin(), globals.end(), [](const BiffRecord& r) { return r.type == kSst; });
    ASSERT_NE(sst, globals.end());
    // The counts, the string's header and 4106 characters: 8212 of the
    // 8213 bytes left, kept even.
    EXPECT_EQ(sst->data.size(), 8223);
    EXPECT_EQ(sst->data.left(11), QByteArray::fromHex("01000000 01000000 8813 01"));
    const BiffRecord& next = *(sst + 1);
    EXPECT_EQ(next.type, kContinue);
    // The other 5000 - 4106 = 894 characters follow in the CONTINUE, which repeats the flag byte
    // 01 before them.
    EXPECT_EQ(next.data, QByteArray(1, '\x01') + utf16(QString(894, u'é')));
    // EXTSST comes straight after the last piece of the string table.
    EXPECT_EQ((sst + 2)->type, kExtSst);
}

TEST(XlsRecords, EveryEighthStringStartsAnExtSstBucket)
{
    TRLXLSWorkbook workbook;
    TRLXLSWorksheet& sheet = workbook.addSheet(u"Page"_s);
    for (int i = 0; i < 9; ++i)
        addText(sheet, {0, i, 0, i}, u"text %1"_s.arg(i + 1));
    const QByteArray stream = streamOf(workbook);
    const std::vector<BiffRecord> globals = globalsOf(stream);
    const BiffRecord sst = recordsOfType(globals, kSst).at(0);
    const BiffRecord ext = recordsOfType(globals, kExtSst).at(0);

    // A 2-byte strings-per-bucket count followed by 8 bytes per bucket; nine strings at 8 per
    // bucket need two buckets.
    ASSERT_EQ(ext.data.size(), 2 + 2 * 8);
    EXPECT_EQ(u16At(ext.data, 0), 8);
    // The first bucket points 12 bytes into the SST: its 4-byte header and the two 4-byte counts;
    // the offset within the record, at byte 6, is the same 12.
    EXPECT_EQ(u32At(ext.data, 2), std::uint32_t(sst.offset + 12));
    EXPECT_EQ(u16At(ext.data, 6), 12);
    // The second bucket points at the ninth string, in the stream and in
    // its record.
    const std::uint32_t ninth = u32At(ext.data, 10);
    // Each string is a 2-byte length, a flag byte and its UTF-16 characters: 6 characters give 3 +
    // 12 bytes.
    EXPECT_EQ(stream.mid(ninth, 3 + 12), QByteArray::fromHex("060001") + utf16(u"text 9"_s));
    // All nine strings fit in one record, so the in-record offset is the stream offset minus the
    // SST record's start.
    EXPECT_EQ(u16At(ext.data, 14), ninth - sst.offset);
}

// Excel reads at most 128 buckets: from 1024 strings on they grow.
TEST(XlsRecords, ManyStringsKeepTo128Buckets)
{
    TRLXLSWorkbook workbook;
    TRLXLSWorksheet& sheet = workbook.addSheet(u"Page"_s);
    for (int i = 0; i < 1500; ++i)
        addText(sheet, {0, i, 0, i}, u"s"_s);
    const BiffRecord ext = recordsOfType(globalsOf(streamOf(workbook)), kExtSst).at(0);
    // 1500 strings at 8 per bucket would need 188 buckets, above 128; at 11 they would need 137;
    // at 12 they need exactly 125.
    EXPECT_EQ(u16At(ext.data, 0), 12);
    EXPECT_EQ(ext.data.size(), 2 + 8 * 125);
}

TEST(XlsRecords, MergedRangeHasItsValueAndBlanks)
{
    TRLXLSWorkbook workbook;
    // A cell rect lists first column, first row, last column, last row, so this range covers
    // columns 2 to 4 of rows 3 and 4.
    addText(workbook.addSheet(u"Page"_s), {2, 3, 4, 4}, u"merged"_s);
    const std::vector<BiffRecord> sheet = sheetOf(streamOf(workbook), 0);
    const std::vector<BiffRecord> globals = globalsOf(streamOf(workbook));

    // The range's XF: font 5, bottom aligned, merged.
    const BiffRecord xf = recordsOfType(globals, kXf).back();
    EXPECT_EQ(xf.data, QByteArray::fromHex("0500 0000 0100 20 00 207c 0000 0000 00000000 0804"));
    const std::uint16_t xfIndex = 16;

    const std::vector<BiffRecord> rows = recordsOfType(sheet, kRow);
    ASSERT_EQ(rows.size(), 2u);
    // Each ROW record gives its row, its first column and the column one past its last: rows 3 and
    // 4, columns 2 to 5.
    EXPECT_EQ(rows[0].data.left(6), QByteArray::fromHex("0300 0200 0500"));
    EXPECT_EQ(rows[1].data.left(6), QByteArray::fromHex("0400 0200 0500"));

    const std::vector<BiffRecord> labels = recordsOfType(sheet, kLabelSst);
    ASSERT_EQ(labels.size(), 1u);
    // Only the top-left cell (row 3, column 2) carries the value, through a LABELSST with XF 16
    // and string 0.
    EXPECT_EQ(labels[0].data, QByteArray::fromHex("0300 0200 1000 00000000"));
    const std::vector<BiffRecord> blanks = recordsOfType(sheet, kMulBlank);
    ASSERT_EQ(blanks.size(), 2u);
    // The other five cells become one MULBLANK per row: columns 3 to 4 on row 3 and columns 2 to 4
    // on row 4, each cell with XF 16.
    EXPECT_EQ(blanks[0].data, QByteArray::fromHex("0300 0300 1000 1000 0400"));
    EXPECT_EQ(blanks[1].data, QByteArray::fromHex("0400 0200 1000 1000 1000 0400"));
    EXPECT_EQ(u16At(blanks[1].data, 4), xfIndex);
    // One range: rows 3 to 4, columns 2 to 4.
    EXPECT_EQ(recordsOfType(sheet, kMergedCells).at(0).data, QByteArray::fromHex("0100 0300 0400 0200 0400"));
}

// A MERGEDCELLS record holds at most 1,026 ranges; the rest go into a
// further one, never into a CONTINUE, which readers refuse there.
TEST(XlsRecords, MergedRangesBeyondOneRecordGoIntoAnother)
{
    TRLXLSWorkbook workbook;
    TRLXLSWorksheet& page = workbook.addSheet(u"Page"_s);
    for (int row = 0; row < 1030; ++row)
        addText(page, {0, row, 1, row}, u"m"_s);
    const std::vector<BiffRecord> sheet = sheetOf(streamOf(workbook), 0);
    const std::vector<BiffRecord> merged = recordsOfType(sheet, kMergedCells);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(u16At(merged[0].data, 0), 1026);
    // 2 count bytes plus 1026 ranges of 8 bytes make 8210 bytes, under the 8224 bytes a record
    // carries before a CONTINUE.
    EXPECT_EQ(merged[0].data.size(), 2 + 1026 * 8);
    // The first record ends with row 1025 (0x0401), columns 0 to 1; the second starts at row 1026
    // (0x0402).
    EXPECT_EQ(merged[0].data.mid(2 + 1025 * 8, 8), QByteArray::fromHex("0104 0104 0000 0100"));
    EXPECT_EQ(merged[1].data, QByteArray::fromHex("0400 0204 0204 0000 0100 0304 0304 0000 0100 "
                                                  "0404 0404 0000 0100 0504 0504 0000 0100"));
    EXPECT_TRUE(recordsOfType(sheet, kContinue).empty());
}

// A string's length is a 16-bit count: a longer one is cut to 65,535
// characters, and the strings after it stay where their counts say.
TEST(XlsRecords, AStringBeyond65535CharactersIsCut)
{
    TRLXLSWorkbook workbook;
    TRLXLSWorksheet& page = workbook.addSheet(u"Page"_s);
    addText(page, {0, 0, 0, 0}, QString(70000, u'y'));
    addText(page, {0, 1, 0, 1}, u"after"_s);
    const std::vector<BiffRecord> globals = globalsOf(streamOf(workbook));
    const auto sst = std::find_if(globals.begin(), globals.end(), [](const BiffRecord& r) { return r.type == kSst; });
    ASSERT_NE(sst, globals.end());
    // 0xFFFF is the cut length of 65535 characters, followed by flag 01 for UTF-16.
    EXPECT_EQ(sst->data.mid(8, 3), QByteArray::fromHex("ffff01"));
    // The string data joined again: each CONTINUE that carries the string
    // on starts with its flag byte.
    QByteArray strings = sst->data.mid(8);
    auto record = sst + 1;
    for (; record != globals.end() && record->type == kContinue; ++record)
        strings += record->data.mid(1);
    // The loop stops at the first record that is not a CONTINUE, and that record must be EXTSST.
    EXPECT_EQ(record->type, kExtSst);
    // Exactly 65535 characters are kept, and the next string starts right after them with its own
    // 5-character header.
    EXPECT_EQ(strings, QByteArray::fromHex("ffff01") + utf16(QString(65535, u'y')) + QByteArray::fromHex("050001")
                           + utf16(u"after"_s));
}

TEST(XlsRecords, OnlyTheFirstSheetIsSelected)
{
    TRLXLSWorkbook workbook;
    workbook.addSheet(u"Page"_s);
    workbook.addSheet(u"Page"_s);
    const QByteArray stream = streamOf(workbook);
    EXPECT_EQ(u16At(recordsOfType(sheetOf(stream, 0), kWindow2).at(0).data, 0), 0x06B6);
    // The two flag words differ only in bit 0x0200, which is set on the first sheet and clear on
    // the second.
    EXPECT_EQ(u16At(recordsOfType(sheetOf(stream, 1), kWindow2).at(0).data, 0), 0x04B6);
    EXPECT_EQ(sheetOf(stream, 1).front().type, kBof);
}

TEST(XlsRecords, NewColoursReplacePaletteEntries)
{
    TRLXLSWorkbook workbook;
    TRLXLSWorksheet& sheet = workbook.addSheet(u"Page"_s);
    // Red gets colour index 10 without any palette change, as the font colours below show.
    addText(sheet, {0, 0, 0, 0}, u"red"_s).font.color = TRLMetaColor{255, 0, 0};
    addText(sheet, {1, 0, 1, 0}, u"first"_s).font.color = TRLMetaColor{0x12, 0x34, 0x56};
    addText(sheet, {2, 0, 2, 0}, u"second"_s).font.color = TRLMetaColor{0x65, 0x43, 0x21};
    addText(sheet, {3, 0, 3, 0}, u"first again"_s).font.color = TRLMetaColor{0x12, 0x34, 0x56};
    const std::vector<BiffRecord> globals = globalsOf(streamOf(workbook));

    // Four default fonts in the window-text colour (black, index 8), then
    // the three range fonts.
    std::vector<std::uint16_t> fontColours;
    for (const BiffRecord& font : recordsOfType(globals, kFont))
        fontColours.push_back(u16At(font.data, 4));
    // The two new colours take indices 24 and 25, and the repeat of the first colour shares its
    // font, so only three range fonts follow the four defaults.
    EXPECT_EQ(fontColours, (std::vector<std::uint16_t>{8, 8, 8, 8, 10, 24, 25}));

    const std::vector<BiffRecord> palettes = recordsOfType(globals, kPalette);
    ASSERT_EQ(palettes.size(), 1u);
    const QByteArray& palette = palettes[0].data;
    ASSERT_EQ(palette.size(), 2 + 56 * 4);
    EXPECT_EQ(u16At(palette, 0), 56);
    EXPECT_EQ(palette.mid(2 + 15 * 4, 4), QByteArray::fromHex("80808000"));
    // Index 24 lands at palette position 16 and index 25 at 17, so a position is the colour index
    // minus 8.
    EXPECT_EQ(palette.mid(2 + 16 * 4, 4), QByteArray::fromHex("12345600"));
    EXPECT_EQ(palette.mid(2 + 17 * 4, 4), QByteArray::fromHex("65432100"));
    // Positions 15 and 18 keep their values: only as many entries change as there are new colours.
    EXPECT_EQ(palette.mid(2 + 18 * 4, 4), QByteArray::fromHex("FFFFCC00"));
}

TEST(XlsRecords, NumberCellHoldsTheDouble)
{
    TRLXLSWorkbook workbook;
    TRLXLSRange& range = addText(workbook.addSheet(u"Page"_s), {1, 0, 1, 0}, u"1,5E+000"_s);
    // The range's text does not match number, and the NUMBER record must carry number, not a value
    // parsed from the text.
    range.kind = TRLXLSValueKind::Number;
    range.number = 1234.56;
    const std::vector<BiffRecord> sheet = sheetOf(streamOf(workbook), 0);
    const BiffRecord number = recordsOfType(sheet, kNumber).at(0);
    TRLBiffWriter expected;
    // Row 0, column 1, XF 16, then the 8-byte double as the writer's f64 lays it out.
    expected.raw(QByteArray::fromHex("0000 0100 1000"));
    expected.f64(1234.56);
    EXPECT_EQ(number.data, expected.take());
    // With the only range a number, no string is shared and the SST is left out.
    EXPECT_TRUE(recordsOfType(globalsOf(streamOf(workbook)), kSst).empty());
}

// A row's cells go left to right whatever order the ranges came in; a
// range over several rows has its value on the first and blanks below.
TEST(XlsRecords, CellsOfARowGoLeftToRight)
{
    TRLXLSWorkbook workbook;
    TRLXLSWorksheet& sheet = workbook.addSheet(u"Page"_s);
    // Rects are first column, first row, last column, last row: right is column 4 of row 0, tall
    // fills column 2 of rows 0 to 1, left fills columns 0 to 1 of row 1.
    addText(sheet, {4, 0, 4, 0}, u"right"_s);
    addText(sheet, {2, 0, 2, 1}, u"tall"_s);
    addText(sheet, {0, 1, 1, 1}, u"left"_s);
    addText(sheet, {6, 1, 6, 1}, u"end"_s);
    const std::vector<BiffRecord> records = sheetOf(streamOf(workbook), 0);

    std::vector<std::pair<int, int>> cells;  // row, column of each cell record
    for (const BiffRecord& record : records)
        if (record.type == kLabelSst || record.type == kMulBlank || record.type == 0x0201)
            cells.emplace_back(u16At(record.data, 0), u16At(record.data, 2));
    // Row 1 gets left at column 0, left's blank at column 1, tall's blank at column 2 and then end
    // at column 6, although tall and end were added first.
    const std::vector<std::pair<int, int>> expected{{0, 2}, {0, 4}, {1, 0}, {1, 1}, {1, 2}, {1, 6}};
    EXPECT_EQ(cells, expected);

    const std::vector<BiffRecord> rows = recordsOfType(records, kRow);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].data.left(6), QByteArray::fromHex("0000 0200 0500"));
    // Row 0 spans columns 2 to 4 (one past: 5); row 1 spans 0 to 6 (one past: 7).
    EXPECT_EQ(rows[1].data.left(6), QByteArray::fromHex("0100 0000 0700"));
}

// Two blocks of rows: the INDEX finds each DBCELL, and each DBCELL finds its
// first ROW record and, row by row, that row's first cell.
TEST(XlsRecords, DbCellsLeadToEveryRowsFirstCell)
{
    TRLXLSWorkbook workbook;
    TRLXLSWorksheet& sheet = workbook.addSheet(u"Page"_s);
    for (int row = 0; row < 40; ++row) {
        // Every row is added even when it gets no cell, so the INDEX covers rows 0 to 40 (end
        // exclusive) in blocks of 32 and 8 rows.
        sheet.addRow(16);
        // Rows 3, 8, 13 and so on get no cell; the others get a range across two columns starting
        // at column row % 3.
        if (row % 5 != 3)  // some rows without cells
            addText(sheet, {row % 3, row, row % 3 + 1, row}, u"r%1"_s.arg(row));
    }
    const QByteArray stream = streamOf(workbook);
    const std::vector<BiffRecord> records = sheetOf(stream, 0);
    const BiffRecord index = recordsOfType(records, kIndex).at(0);
    EXPECT_EQ(u32At(index.data, 4), 0u);
    EXPECT_EQ(u32At(index.data, 8), 40u);
    // 16 header bytes, then one 4-byte DBCELL offset per block.
    ASSERT_EQ(index.data.size(), 16 + 2 * 4);

    for (int block = 0; block < 2; ++block) {
        const qsizetype dbCellAt = u32At(index.data, 16 + 4 * block);
        ASSERT_EQ(u16At(stream, dbCellAt), kDbCell);
        const QByteArray dbCell = parseRecords(stream.mid(dbCellAt, 4 + u16At(stream, dbCellAt + 2))).at(0).data;
        // The DBCELL's first word is the backward distance from the DBCELL to its block's first
        // ROW record.
        const qsizetype firstRow = dbCellAt - u32At(dbCell, 0);
        ASSERT_EQ(u16At(stream, firstRow), kRow);
        // Offset 4 is the first data word of that ROW record, its row number: 0 for block 0 and 32
        // for block 1.
        EXPECT_EQ(u16At(stream, firstRow + 4), 32 * block);
        const int rowsInBlock = block == 0 ? 32 : 8;
        ASSERT_EQ(dbCell.size(), 4 + 2 * rowsInBlock);
        // A ROW record is 4 header bytes plus 16 data bytes, so the walk starts at the second ROW
        // and each DBCELL word adds the distance to the next row's first cell.
        qsizetype at = firstRow + 20;
        for (int i = 0; i < rowsInBlock; ++i) {
            at += u16At(dbCell, 4 + 2 * i);
            const int row = 32 * block + i;
            // A row without cells still has its offset added, but there is no cell there to check.
            if (row % 5 == 3)
                continue;
            EXPECT_EQ(u16At(stream, at), kLabelSst) << row;
            EXPECT_EQ(u16At(stream, at + 4), row);
        }
    }
}

}  // namespace rl::test
