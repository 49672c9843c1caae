/*
 * Writes small tables with ParadoxWriter, reads them back through rl::test::readBack, and checks
 * that each value decodes as written. It covers every field kind over a range of blob sizes, an
 * all-null record, number and date extremes, the header layout of each file version, records
 * following the block chain when blocks are placed in reverse, and keyed tables read in key order.
 * sampleRow rebuilds a row from its blob size and serial, so expected values are recomputed at
 * check time rather than stored.
 */
#include "SampleBytes.h"
#include "WrittenTables.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using rl::paradox_writer::FieldKind;
using rl::paradox_writer::ParadoxWriter;
using rl::paradox_writer::WriterField;
using rl::paradox_writer::WriterOptions;
using rl::test::binaryOf;
using rl::test::bmpPicture;

namespace {

// Cycles through nine characters, some of them non-ASCII, putting a CR LF pair on every 40th step.
// Because that pair adds two characters, the loop can end one past size, and left(size) trims the
// result to exactly size characters.
QString textOf(int size)
{
    QString text;
    for (int i = 0; text.size() < size; ++i)
        text += (i % 40 == 39) ? u"\r\n"_s : QString(QChar(u"açãoÇ-xyz"[i % 9]));
    return text.left(size);
}

// The order of these fields is the order of sampleRow's values and of the field index f in the
// checks, so the three must change together.
const std::vector<WriterField> everyKind = {
    {u"ALPHA"_s, FieldKind::Alpha, 12},       {u"DATE"_s, FieldKind::Date, 0},
    {u"SHORT"_s, FieldKind::Short, 0},        {u"LONG"_s, FieldKind::Long, 0},
    {u"MONEY"_s, FieldKind::Money, 0},        {u"NUMBER"_s, FieldKind::Number, 0},
    {u"LOGICAL"_s, FieldKind::Logical, 0},    {u"MEMO"_s, FieldKind::Memo, 20},
    {u"BINARY"_s, FieldKind::Binary, 10},     {u"FMEMO"_s, FieldKind::FormattedMemo, 15},
    {u"OLE"_s, FieldKind::Ole, 10},           {u"GRAPHIC"_s, FieldKind::Graphic, 40},
    {u"TIME"_s, FieldKind::Time, 0},          {u"STAMP"_s, FieldKind::Timestamp, 0},
    {u"AUTO"_s, FieldKind::AutoIncrement, 0}, {u"BCD"_s, FieldKind::Bcd, 2},
    {u"BYTES"_s, FieldKind::Bytes, 4},
};

// The serial varies the LONG, LOGICAL and AUTO values, and blobSize sizes the memo, binary,
// formatted memo and OLE values. The picture also depends on blobSize: blobSize 100 gives
// bmpPicture(13, 2).
QVariantList sampleRow(int blobSize, int serial)
{
    const QDateTime stamp(QDate(2020, 2, 1), QTime(1, 0, 1, 250), Qt::UTC);
    // The ALPHA value carries trailing spaces, and the equality check requires them to survive the
    // round trip.
    return {u"Ação ok  "_s, QDate(2024, 2, 29), -40, -2147483647 + serial, 1234.5, -0.1,
            serial % 2 == 0, textOf(blobSize), binaryOf(blobSize), textOf(blobSize),
            binaryOf(blobSize), bmpPicture(1 + blobSize / 8, 2), QTime(23, 59, 59, 999), stamp,
            serial, u"-12.30"_s, QByteArray("\x01\xff", 2)};
}

}  // namespace

// Blob sizes cover the leader, the slots of shared blocks and blocks of their
// own, either side of each limit.
TEST(RoundTrip, EveryFieldKindAndBlobSizeReadsBackAsWritten)
{
    ParadoxWriter writer(everyKind);
    // Neighbours such as 10 and 11, or 2047, 2048 and 2049, put one row on each side of a size
    // limit.
    const std::vector<int> blobSizes = {1, 5, 10, 11, 100, 2047, 2048, 2049, 5000, 9000};
    for (std::size_t i = 0; i < blobSizes.size(); ++i)
        writer.addRecord(sampleRow(blobSizes[i], int(i)));
    // One null per field, written last, so this record's index equals blobSizes.size().
    QVariantList nulls;
    for (std::size_t i = 0; i < everyKind.size(); ++i)
        nulls << QVariant();
    writer.addRecord(nulls);

    const auto table = rl::test::readBack(writer);
    // One record per blob size plus the null record.
    ASSERT_EQ(table->recordCount(), int(blobSizes.size()) + 1);
    for (std::size_t r = 0; r < blobSizes.size(); ++r) {
        SCOPED_TRACE(blobSizes[r]);
        const QVariantList expected = sampleRow(blobSizes[r], int(r));
        for (int f = 0; f < int(everyKind.size()); ++f) {
            SCOPED_TRACE(everyKind[f].name.toStdString());
            const QVariant actual = table->value(int(r), f);
            // Two bytes were written into a 4-byte BYTES field, so they read back padded with two
            // zero bytes.
            if (everyKind[f].kind == FieldKind::Bytes)
                EXPECT_EQ(actual.toByteArray(), QByteArray("\x01\xff\0\0", 4));
            else
                EXPECT_EQ(actual, expected[f]);
        }
    }
    for (int f = 0; f < int(everyKind.size()); ++f) {
        // Bytes have no null of their own.
        if (everyKind[f].kind != FieldKind::Bytes) {
            EXPECT_TRUE(table->value(int(blobSizes.size()), f).isNull()) << f;
        }
    }
}

// Rows hold zero, minus one, the largest values and the negative double nearest zero. The Short
// and Long lows are one above their types' minimums, and the BCD strings carry the field's four
// decimals so that they compare equal as read.
TEST(RoundTrip, NumbersKeepSignZeroAndExtremes)
{
    ParadoxWriter writer({{u"N"_s, FieldKind::Number, 0}, {u"S"_s, FieldKind::Short, 0},
                          {u"L"_s, FieldKind::Long, 0}, {u"D"_s, FieldKind::Date, 0},
                          {u"B"_s, FieldKind::Bcd, 4}});
    const QVariantList rows[] = {
        {0.0, 0, 0, QDate(1, 1, 1), u"0.0000"_s},
        {-1.0, -1, -1, QDate(1, 1, 2), u"-0.0001"_s},
        {1e300, 32767, 2147483647, QDate(9999, 12, 31), u"9999999999999999999999999999.9999"_s},
        {-4.9e-324, -32767, -2147483647, QDate(1899, 12, 30), u"-1.5000"_s},
    };
    for (const auto& row : rows)
        writer.addRecord(row);
    const auto table = rl::test::readBack(writer);
    for (int r = 0; r < 4; ++r) {
        for (int f = 0; f < 5; ++f)
            EXPECT_EQ(table->value(r, f), rows[r][f]) << r << "," << f;
    }
}

TEST(RoundTrip, EveryFileVersionReadsItsOwnHeaderLayout)
{
    for (const int version : {3, 4, 9, 11, 12}) {
        SCOPED_TRACE(version);
        WriterOptions options;
        options.version = version;
        // Versions below 5 get code page 437 and later ones 1252, matching the comment's
        // assumption for old tables.
        options.codePage = version < 5 ? 437 : 1252;  // old tables name no code page: DOS is assumed
        ParadoxWriter writer({{u"NOME"_s, FieldKind::Alpha, 8}, {u"VALOR"_s, FieldKind::Money, 0},
                              {u"DIA"_s, FieldKind::Date, 0}},
                             options);
        writer.addRecord({u"Zé"_s, 2.5, QDate(1996, 5, 4)});
        const auto table = rl::test::readBack(writer);
        EXPECT_EQ(table->header().version, version);
        // Every version except 3 must get a header size that is a multiple of 2048.
        EXPECT_EQ(table->header().headerSize % 2048 == 0, version != 3);
        EXPECT_EQ(table->fields()[2].name, u"DIA"_s);
        EXPECT_EQ(table->value(0, 0), u"Zé"_s);
        EXPECT_EQ(table->value(0, 2), QDate(1996, 5, 4));
    }
}

// With 1 KiB blocks and records of a 4-byte Long plus 200 bytes of text, 40 records need several
// blocks. Reversed placement puts them against file order, so value(i, 0) == i holds only if
// reading follows the chain.
TEST(RoundTrip, RecordsFollowTheBlockChainNotTheFileLayout)
{
    WriterOptions options;
    options.blockSizeKiB = 1;
    options.reverseBlockPlacement = true;
    ParadoxWriter writer({{u"N"_s, FieldKind::Long, 0}, {u"PAD"_s, FieldKind::Alpha, 200}}, options);
    for (int i = 0; i < 40; ++i)
        writer.addRecord({i, u"x"_s});
    const auto table = rl::test::readBack(writer);
    ASSERT_EQ(table->recordCount(), 40);
    ASSERT_GT(table->header().fileBlocks, 3);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(table->value(i, 0), i);
}

// Five copies of five rows are keyed on K and SEQ. Key order is A/9.5, A/10, AB/1, B/-1, B/2: "A"
// sorts before "AB", and SEQ compares numerically, so 9.5 comes before 10 and -1 before 2.
TEST(RoundTrip, KeyedTableIsWrittenAndReadInKeyOrder)
{
    WriterOptions options;
    options.keyFieldCount = 2;
    options.blockSizeKiB = 1;
    ParadoxWriter writer({{u"K"_s, FieldKind::Alpha, 4}, {u"SEQ"_s, FieldKind::Number, 0},
                          {u"PAD"_s, FieldKind::Alpha, 100}},
                         options);
    const QVariantList rows[] = {{u"B"_s, 2.0, u"1"_s}, {u"A"_s, 10.0, u"2"_s}, {u"B"_s, -1.0, u"3"_s},
                                 {u"AB"_s, 1.0, u"4"_s}, {u"A"_s, 9.5, u"5"_s}};
    for (int copy = 0; copy < 5; ++copy) {
        for (const auto& row : rows)
            writer.addRecord(row);
    }
    const auto table = rl::test::readBack(writer);
    EXPECT_TRUE(table->header().keyed);
    EXPECT_EQ(table->header().keyFieldCount, 2);
    QStringList order;
    // Copies of one key sit next to each other, so stepping by 5 reads one record per distinct
    // key.
    for (int r = 0; r < table->recordCount(); r += 5)
        order << table->value(r, 2).toString();
    EXPECT_EQ(order, (QStringList{u"5"_s, u"2"_s, u"4"_s, u"3"_s, u"1"_s}));
}
