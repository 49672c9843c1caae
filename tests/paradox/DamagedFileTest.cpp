/*
 * Damages a small written Paradox table and its .MB blob file one fault at a time. Each fault must
 * come back as a ParadoxError whose message starts with the damaged file's name. smallTable writes
 * the undamaged pair. blockAt and recordAt turn block and record numbers into byte offsets, so the
 * cases can patch the block chain, record counts, header fields and blob pointers with put16 and
 * put32. readFailure opens the pair and reads every value, so faults found only while reading also
 * surface.
 */
#include "WrittenTables.h"

#include "platform/db/ParadoxError.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using rl::paradox_writer::FieldKind;
using rl::paradox_writer::ParadoxWriter;
using rl::paradox_writer::WriterOptions;
using rl::platform::paradox::ParadoxError;
using rl::platform::paradox::ParadoxTable;

namespace {

// 80 records of 29 bytes in 1 KiB blocks: three blocks after a 2048-byte
// header. Record 0 has a memo in a slot of a shared block, record 1 one in a
// block of its own, record 2 one inside its leader.
constexpr int headerSize = 2048;
constexpr int blockSize = 1024;
constexpr int recordSize = 29;
// (1024 - 6) / 29 gives 35 records per block after the 6-byte block header, so 80 records fill
// blocks of 35, 35 and 10.
constexpr int recordsPerBlock = (blockSize - 6) / recordSize;
constexpr int memoPointer = 10 + 4 + 5;  // alpha, long, then the memo's 5-byte leader

struct Files {
    QByteArray table;
    QByteArray blobs;
};

Files smallTable()
{
    WriterOptions options;
    options.blockSizeKiB = 1;
    ParadoxWriter writer({{u"NAME"_s, FieldKind::Alpha, 10}, {u"N"_s, FieldKind::Long, 0},
                          {u"NOTE"_s, FieldKind::Memo, 15}},
                         options);
    for (int i = 0; i < 80; ++i) {
        // Record 0 gets 100 characters, record 1 gets 3000 and the rest get one, giving the three
        // memo placements described above.
        const QString memo = i == 0 ? QString(100, u'a') : i == 1 ? QString(3000, u'b') : u"c"_s;
        writer.addRecord({u"row %1"_s.arg(i), i, memo});
    }
    return {writer.tableBytes(u"T.DB"_s), writer.blobBytes()};
}

// Blocks are numbered from 1, and block 1 starts right after the header: block 3 starts at 2048 +
// 2 * 1024 = 4096.
qsizetype blockAt(int block) { return headerSize + qsizetype(block - 1) * blockSize; }
qsizetype recordAt(int record)
{
    // Record 36 is in block 2, at 3072 + 6 + 1 * 29 = 3107.
    return blockAt(record / recordsPerBlock + 1) + 6 + qsizetype(record % recordsPerBlock) * recordSize;
}

void put16(QByteArray& bytes, qsizetype at, int value) { qToLittleEndian<quint16>(quint16(value), bytes.data() + at); }
void put32(QByteArray& bytes, qsizetype at, quint32 value) { qToLittleEndian<quint32>(value, bytes.data() + at); }

// Opens the files and decodes every value; returns the error's text, or
// empty when everything read.
QString readFailure(const Files& files, bool withBlobFile = true)
{
    try {
        // Passing nullopt leaves the table without a blob file.
        const ParadoxTable table(files.table, withBlobFile ? std::optional(files.blobs) : std::nullopt, u"T.DB"_s);
        for (int r = 0; r < table.recordCount(); ++r) {
            // All three fields of every record are decoded, so a bad memo pointer throws even
            // though opening succeeded.
            for (int f = 0; f < 3; ++f)
                table.value(r, f);
        }
        return {};
    } catch (const ParadoxError& e) {
        return e.message();
    }
}

}  // namespace

TEST(DamagedFile, UndamagedFixtureReads)
{
    EXPECT_EQ(readFailure(smallTable()), QString());
}

TEST(DamagedFile, EachDamageGivesAnErrorNamingTheFileAndTheFault)
{
    // A block starts with a next-block word and has its record-count word at +4; word 0 of the
    // header is the record size. A blob reference is a 4-byte pointer, whose low byte picks a
    // slot, followed by a 4-byte length. The case with block 50 also raises the header word at
    // 0x0C, so the file length check fails rather than the last-block check.
    const struct {
        const char* damage;
        std::function<void(Files&)> apply;
        QString file;
        QString fault;
    } cases[] = {
        {"truncated header", [](Files& f) { f.table.truncate(0x40); }, u"T.DB"_s, u"truncated"_s},
        {"truncated inside the header", [](Files& f) { f.table.truncate(1000); }, u"T.DB"_s, u"truncated"_s},
        {"truncated inside the records", [](Files& f) { f.table.truncate(blockAt(3) + 100); }, u"T.DB"_s,
         u"records of block 3"_s},
        {"block pointer past the last block", [](Files& f) { put16(f.table, blockAt(1), 60000); }, u"T.DB"_s,
         u"points to block 60000"_s},
        {"block pointer past the end of the file",
         [](Files& f) { put16(f.table, 0x0C, 50); put16(f.table, blockAt(1), 50); }, u"T.DB"_s,
         u"Block 50"_s},
        {"block chain loop", [](Files& f) { put16(f.table, blockAt(2), 1); }, u"T.DB"_s, u"loops"_s},
        {"impossible record count", [](Files& f) { put16(f.table, blockAt(2) + 4, 30000); }, u"T.DB"_s,
         u"record count"_s},
        {"unknown field type", [](Files& f) { f.table[0x78 + 2] = 0x07; }, u"T.DB"_s,
         u"field 2 has an unknown type 0x07"_s},
        {"record size not that of the fields", [](Files& f) { put16(f.table, 0, recordSize + 1); }, u"T.DB"_s,
         u"record size"_s},
        {"field count zero", [](Files& f) { put16(f.table, 0x21, 0); }, u"T.DB"_s, u"field count"_s},
        {"field names past the header", [](Files& f) { put16(f.table, 0x02, 0x78 + 6 + 4 + 12 + 261 + 3); },
         u"T.DB"_s, u"name of field 1 runs past the end of the header"_s},
        {"not a table file", [](Files& f) { f.table[4] = 1; }, u"T.DB"_s, u"not a table"_s},
        {"encrypted", [](Files& f) { put32(f.table, 0x5C, 0x0A25E09A); }, u"T.DB"_s, u"encrypted"_s},
        {"blob pointer past the end of the .MB", [](Files& f) { put32(f.table, recordAt(1) + memoPointer, 0x7FFF00FF); },
         u"T.MB"_s, u"past the end of the file"_s},
        {"blob pointer at the header block", [](Files& f) { put32(f.table, recordAt(1) + memoPointer, 0xFF); },
         u"T.MB"_s, u"holds no blob"_s},
        {"blob pointer at an empty slot", [](Files& f) { f.table[recordAt(0) + memoPointer] = 9; }, u"T.MB"_s,
         u"empty slot 9"_s},
        {"blob length not that of its block", [](Files& f) { put32(f.table, recordAt(1) + memoPointer + 4, 2999); },
         u"T.MB"_s, u"length 2999"_s},
        {"blob block cut short", [](Files& f) { f.blobs.truncate(4096 * 2 + 100); }, u"T.MB"_s,
         u"past the end of the file"_s},
        {"blob file without its header", [](Files& f) { f.blobs[0] = 3; }, u"T.MB"_s, u"blob file header"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        // Each case starts from a fresh pair, so damages never combine.
        Files files = smallTable();
        c.apply(files);
        const QString failure = readFailure(files);
        // The message must begin with the file name and a colon, then contain the fault phrase.
        EXPECT_TRUE(failure.startsWith(c.file + u": "_s)) << failure.toStdString();
        EXPECT_TRUE(failure.contains(c.fault)) << failure.toStdString();
    }
}

TEST(DamagedFile, MissingBlobFileIsAnError)
{
    const QString failure = readFailure(smallTable(), false);
    EXPECT_TRUE(failure.startsWith(u"T.DB: "_s)) << failure.toStdString();
    // Without the blob file the error is reported against T.DB, since that table has a memo field.
    EXPECT_TRUE(failure.contains(u".MB) is missing"_s)) << failure.toStdString();
}

TEST(DamagedFile, EmptyBlockInTheChainHoldsNoRecords)
{
    Files files = smallTable();
    // A count word of minus one record size means the block holds no records. That leaves 80 - 35
    // = 45 records: record 34 is still the last of block 1, and record 35 now comes from block 3,
    // whose first record has N = 70.
    put16(files.table, blockAt(2) + 4, -recordSize);
    const ParadoxTable table(files.table, files.blobs, u"T.DB"_s);
    ASSERT_EQ(table.recordCount(), 80 - recordsPerBlock);
    EXPECT_EQ(table.value(recordsPerBlock - 1, 1), recordsPerBlock - 1);
    EXPECT_EQ(table.value(recordsPerBlock, 1), 2 * recordsPerBlock);
}

TEST(DamagedFile, OldEncryptedTableIsRefused)
{
    WriterOptions options;
    options.version = 4;
    options.codePage = 437;
    ParadoxWriter writer({{u"A"_s, FieldKind::Alpha, 4}}, options);
    QByteArray bytes = writer.tableBytes(u"T.DB"_s);
    // For version 4 the test writes the encryption marker at 0x25, not at 0x5C as in the
    // default-version case.
    put32(bytes, 0x25, 0x0A25E09A);
    EXPECT_THROW(ParadoxTable(bytes, std::nullopt, u"T.DB"_s), ParadoxError);
}

TEST(DamagedFile, MissingFileNamesThePath)
{
    try {
        // Opening by path must report a missing file under that path.
        ParadoxTable::open(u"/nonexistent/folder/X.DB"_s);
        FAIL() << "opened";
    } catch (const ParadoxError& e) {
        EXPECT_TRUE(e.message().startsWith(u"/nonexistent/folder/X.DB: cannot be opened"_s)) << e.what();
    }
}
