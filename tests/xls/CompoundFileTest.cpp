/*
 * Checks the compound file that writeCompoundFile builds around one Workbook stream by reading its
 * bytes back with local helpers. compound() wraps a test stream in memory, sector() cuts out a
 * numbered 512-byte sector, and readFat() rebuilds the allocation table from the header's slots
 * and any DIFAT chain. The tests compare header fields, table entries and directory entries with
 * the sizes TRLCompoundLayout computes. Two of them also save the file and hand it to
 * workbookStreamDigest, so that an outside reader confirms the stream.
 */
#include "BiffRecords.h"
#include "XlsReadBack.h"

#include "output/xls/RLCompoundFile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

constexpr qint64 kSector = 512;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFree = 0xFFFFFFFF;
constexpr std::uint32_t kFatSect = 0xFFFFFFFD;
constexpr std::uint32_t kDifSect = 0xFFFFFFFC;

// Each byte depends on its position, and the i / 509 term shifts the pattern every 509 bytes.
// Without it the pattern would repeat every 256 bytes, every 512-byte sector would look the same,
// and a sector written in the wrong place would go unnoticed.
QByteArray patterned(qint64 size)
{
    QByteArray bytes(size, '\0');
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 509) & 0xFF);
    return bytes;
}

QByteArray compound(const QByteArray& stream)
{
    QByteArray file;
    QBuffer out(&file);
    out.open(QIODevice::WriteOnly);
    QBuffer in;
    in.setData(stream);
    in.open(QIODevice::ReadOnly);
    writeCompoundFile(out, in, u"Workbook"_s);
    return file;
}

// Sector numbers count from the first sector after the 512-byte header, so sector 0 starts at byte
// 512.
QByteArray sector(const QByteArray& file, qint64 number)
{
    return file.mid((number + 1) * kSector, kSector);
}

// The FAT as the header and the DIFAT sectors list it.
std::vector<std::uint32_t> readFat(const QByteArray& file)
{
    std::vector<std::uint32_t> fatSectors;
    // The header holds 109 FAT slots starting at offset 76, and free slots are skipped.
    for (int slot = 0; slot < 109; ++slot)
        if (const std::uint32_t s = u32At(file, 76 + 4 * slot); s != kFree)
            fatSectors.push_back(s);
    // Each DIFAT sector lists 127 more FAT sectors and keeps the number of the next DIFAT sector
    // in its last four bytes, so the walk stops at kEndOfChain.
    for (std::uint32_t difat = u32At(file, 0x44); difat != kEndOfChain;) {
        const QByteArray bytes = sector(file, difat);
        for (int slot = 0; slot < 127; ++slot)
            if (const std::uint32_t s = u32At(bytes, 4 * slot); s != kFree)
                fatSectors.push_back(s);
        difat = u32At(bytes, 508);
    }
    std::vector<std::uint32_t> fat;
    for (const std::uint32_t s : fatSectors) {
        const QByteArray bytes = sector(file, s);
        // Each FAT sector holds 128 four-byte entries, one for each sector of the file.
        for (int entry = 0; entry < 128; ++entry)
            fat.push_back(u32At(bytes, 4 * entry));
    }
    return fat;
}

}  // namespace

TEST(CompoundLayout, CountsFatSectorsForEverySector)
{
    struct Case {
        qint64 streamSectors;
        qint64 fat;
        qint64 difat;
    };
    // 126 stream sectors, one FAT and the directory fill 128 entries; 127
    // do not. 13842 is the most the header's 109 FAT slots reach; 236 FAT
    // sectors are the most one DIFAT sector lists.
    const Case cases[] = {{8, 1, 0}, {126, 1, 0}, {127, 2, 0}, {13842, 109, 0}, {13843, 110, 1},
                          {29970, 236, 1}, {29971, 237, 2}};
    for (const Case& c : cases) {
        // Worked example: 127 stream sectors, 1 FAT sector and the directory need 129 entries,
        // which is more than 128, so a second FAT sector is needed. With 13843 stream sectors, 109
        // FAT sectors would need 13953 entries against the 13952 they hold, hence 110 FAT sectors
        // and one DIFAT sector.
        const TRLCompoundLayout layout(c.streamSectors * kSector);
        EXPECT_EQ(layout.streamSectors, c.streamSectors);
        EXPECT_EQ(layout.fatSectors, c.fat) << c.streamSectors;
        EXPECT_EQ(layout.difatSectors, c.difat) << c.streamSectors;
        EXPECT_GE(128 * layout.fatSectors, layout.totalSectors());
    }
}

TEST(CompoundFile, OneStreamOf127Sectors)
{
    // The stream is 100 bytes short of 127 full sectors, so its last sector ends in padding.
    const QByteArray stream = patterned(127 * kSector - 100);
    const QByteArray file = compound(stream);
    // The file is the header, 127 stream sectors, two FAT sectors and the directory, which makes
    // 131 sectors.
    ASSERT_EQ(file.size(), kSector * (127 + 2 + 2));

    EXPECT_EQ(file.left(8), QByteArray::fromHex("D0CF11E0A1B11AE1"));
    EXPECT_EQ(u16At(file, 24), 0x003E);
    EXPECT_EQ(u16At(file, 26), 3);
    EXPECT_EQ(u16At(file, 28), 0xFFFE);
    EXPECT_EQ(u16At(file, 30), 9);
    EXPECT_EQ(u16At(file, 32), 6);
    EXPECT_EQ(u32At(file, 44), 2u);    // FAT sectors
    EXPECT_EQ(u32At(file, 48), 129u);  // directory
    EXPECT_EQ(u32At(file, 56), 4096u);
    EXPECT_EQ(u32At(file, 60), kEndOfChain);
    EXPECT_EQ(u32At(file, 68), kEndOfChain);  // no DIFAT
    EXPECT_EQ(u32At(file, 72), 0u);
    // The first two header slots name the FAT sectors right after the stream, 127 and 128, and the
    // third slot is free.
    EXPECT_EQ(u32At(file, 76), 127u);
    EXPECT_EQ(u32At(file, 80), 128u);
    EXPECT_EQ(u32At(file, 84), kFree);

    const std::vector<std::uint32_t> fat = readFat(file);
    ASSERT_EQ(fat.size(), 256u);
    // The stream's chain runs from sector 0 to 126 and ends there. Both FAT sectors carry the FAT
    // mark, the one-sector directory chain ends at once, and everything after it is free.
    EXPECT_EQ(fat[0], 1u);
    EXPECT_EQ(fat[125], 126u);
    EXPECT_EQ(fat[126], kEndOfChain);
    EXPECT_EQ(fat[127], kFatSect);
    EXPECT_EQ(fat[128], kFatSect);
    EXPECT_EQ(fat[129], kEndOfChain);
    EXPECT_EQ(fat[130], kFree);

    // The directory follows the FAT sectors, at the sector that header offset 48 gives.
    const QByteArray directory = sector(file, 129);
    EXPECT_EQ(directory.left(22), QByteArray("R\0o\0o\0t\0 \0E\0n\0t\0r\0y\0\0\0", 22));
    EXPECT_EQ(u16At(directory, 64), 22);
    EXPECT_EQ(directory[66], 5);
    // The root entry's child is entry 1, the Workbook stream. With no mini stream written, the
    // root's start sector is kEndOfChain.
    EXPECT_EQ(u32At(directory, 76), 1u);
    EXPECT_EQ(u32At(directory, 116), kEndOfChain);
    const QByteArray entry = directory.mid(128, 128);
    EXPECT_EQ(entry.left(18), QByteArray("W\0o\0r\0k\0b\0o\0o\0k\0\0\0", 18));
    EXPECT_EQ(u16At(entry, 64), 18);
    EXPECT_EQ(entry[66], 2);
    EXPECT_EQ(entry[67], 1);
    // Workbook has no siblings and no children, starts at sector 0 and records the exact unpadded
    // byte size.
    EXPECT_EQ(u32At(entry, 68), kFree);
    EXPECT_EQ(u32At(entry, 72), kFree);
    EXPECT_EQ(u32At(entry, 76), kFree);
    EXPECT_EQ(u32At(entry, 116), 0u);
    EXPECT_EQ(u32At(entry, 120), std::uint32_t(stream.size()));
    const QByteArray unused = directory.mid(256, 128);
    // The third entry is unused: its child field is free and its last 48 bytes are zero.
    EXPECT_EQ(u32At(unused, 76), kFree);
    EXPECT_EQ(unused.mid(80).count('\0'), 48);

    // The stream sits unchanged right after the header and is followed by zeros up to the end of
    // its sector.
    EXPECT_EQ(file.mid(kSector, stream.size()), stream);
    EXPECT_EQ(file.mid(kSector + stream.size(), 100), QByteArray(100, '\0'));
}

// Readers take a stream below 4096 bytes from the mini stream, which is not
// written: a short stream is padded to 4096 so that it stays in sectors.
TEST(CompoundFile, ShortStreamIsPaddedTo4096Bytes)
{
    const QByteArray stream = patterned(1000);
    const QByteArray file = compound(stream);
    // The 1000 bytes are padded to 8 sectors. Adding one FAT sector, the header and the directory
    // gives 11.
    EXPECT_EQ(file.size(), kSector * (8 + 1 + 2));
    EXPECT_EQ(u32At(sector(file, 9), 128 + 120), 4096u);
    EXPECT_EQ(file.mid(kSector, 4096), stream + QByteArray(3096, '\0'));

    const QTemporaryDir dir;
    QFile saved(dir.filePath(u"short.xls"_s));
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.write(file);
    saved.close();
    // The outside reader must see the padded length, 4096.
    const StreamDigest digest = workbookStreamDigest(saved.fileName());
    EXPECT_EQ(digest.length, 4096) << digest.error.toStdString();
}

// 13,843 sectors need 110 FAT sectors: one more than the header lists, so
// a DIFAT sector lists it, and outside readers still find the whole stream.
TEST(CompoundFile, LongStreamGetsDifatSectors)
{
    const qint64 sectors = 13843;
    const QByteArray stream = patterned(sectors * kSector - 3);
    const QByteArray file = compound(stream);
    const qint64 fat = 110;
    // The 110 FAT sectors follow the stream, so the directory is sector 13953 and the DIFAT sector
    // is the one after it.
    const qint64 directory = sectors + fat;
    ASSERT_EQ(file.size(), kSector * (1 + sectors + fat + 1 + 1));
    EXPECT_EQ(u32At(file, 44), std::uint32_t(fat));
    EXPECT_EQ(u32At(file, 48), std::uint32_t(directory));
    EXPECT_EQ(u32At(file, 0x44), std::uint32_t(directory + 1));
    EXPECT_EQ(u32At(file, 0x48), 1u);
    // The last header slot names the 109th FAT sector, at sectors + 108. The 110th is listed only
    // in the DIFAT sector.
    EXPECT_EQ(u32At(file, 76 + 4 * 108), std::uint32_t(sectors + 108));

    const QByteArray difat = sector(file, directory + 1);
    EXPECT_EQ(u32At(difat, 0), std::uint32_t(sectors + 109));
    EXPECT_EQ(u32At(difat, 4), kFree);
    EXPECT_EQ(u32At(difat, 508), kEndOfChain);

    const std::vector<std::uint32_t> table = readFat(file);
    // 110 FAT sectors give 14080 entries, more than the 13955 sectors in use, so the rest of the
    // table is free.
    ASSERT_EQ(table.size(), std::size_t(128 * fat));
    EXPECT_EQ(table[std::size_t(sectors - 1)], kEndOfChain);
    EXPECT_EQ(table[std::size_t(sectors + fat - 1)], kFatSect);
    EXPECT_EQ(table[std::size_t(directory)], kEndOfChain);
    EXPECT_EQ(table[std::size_t(directory + 1)], kDifSect);
    EXPECT_EQ(table[std::size_t(directory + 2)], kFree);

    const QTemporaryDir dir;
    QFile saved(dir.filePath(u"long.xls"_s));
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.write(file);
    saved.close();
    const StreamDigest digest = workbookStreamDigest(saved.fileName());
    // A long stream is not padded, so the reader sees its exact length, and the digest shows that
    // every byte came back from the right sector.
    EXPECT_EQ(digest.length, stream.size()) << digest.error.toStdString();
    EXPECT_EQ(digest.sha256,
              QString::fromLatin1(QCryptographicHash::hash(stream, QCryptographicHash::Sha256).toHex()));
}

}  // namespace rl::test
