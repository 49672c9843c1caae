/*
 * Checks the bytes that SaveToStream and SaveToFile write for a store. The layout is an 18-byte
 * signature, a macro count with length-prefixed "Name=value" lines, a page count, and a table of
 * int32 record positions. Each page's saved stream follows with its length prefix. Expected bytes
 * are built with ByteBuilder and compared as hex, so a mismatch shows the exact offset.
 */
#include "ByteBuilder.h"

#include "pages/RLMetaFile.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using rl::test::ByteBuilder;

namespace rl {
namespace {

// Reads a little-endian int32 by starting at the highest byte and shifting each lower one in; for
// example, bytes 1E 00 00 00 give 30.
std::int32_t int32At(const QByteArray& bytes, qsizetype at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes.at(at + i));
    return static_cast<std::int32_t>(value);
}

TEST(ReportFile, HoldsSignatureMacrosCountPositionsAndRecords)
{
    TRLGraphicStorage store;
    QList<QByteArray> pageStreams;
    for (int i = 0; i < 3; ++i) {
        auto page = std::make_unique<TRLGraphicSurface>();
        for (int j = 0; j <= i; ++j)
            page->FillRect({j, j, 10, 10});
        pageStreams.append(page->SaveToBytes());
        store.AddPage(std::move(page));
    }
    store.setTitle(u"Consignação"_s);
    store.setLastPageNumber(3);
    {
        TRLPageLock last = store.GetPage(2);  // changed in the cache: saving writes it first
        last->FillRect({7, 7, 8, 8});
        // The expected stream for page 2 must be the changed one, since saving writes cached
        // changes before copying records.
        pageStreams[2] = last->SaveToBytes();
    }

    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    store.SaveToStream(buffer);

    const QByteArray head = ByteBuilder()
                                .raw(QByteArray("RLGraphicStorage3\x1A", 18))
                                .i32(2).str("Title=Consigna\xE7\xE3o"_ba).str("LastPageNumber=3")
                                .i32(3);
    const qsizetype tableAt = head.size();
    ByteBuilder expected;
    expected.raw(head);
    // The first record starts right after the three 4-byte table entries; each later one starts 4
    // + the previous stream size further on.
    qint64 position = tableAt + 3 * 4;
    for (const QByteArray& stream : pageStreams) {
        expected.i32(static_cast<std::int32_t>(position));
        position += 4 + stream.size();
    }
    for (const QByteArray& stream : pageStreams)
        expected.str(stream);
    EXPECT_EQ(file.toHex(' '), expected.bytes().toHex(' '));
    // Saving leaves the device positioned at the end of what it wrote.
    EXPECT_EQ(buffer.pos(), file.size());

    // Each table entry points at the length field of its page's record.
    for (int i = 0; i < 3; ++i) {
        const std::int32_t at = int32At(file, tableAt + 4 * i);
        EXPECT_EQ(int32At(file, at), pageStreams[i].size());
        EXPECT_EQ(file.mid(at + 4, 18), QByteArray("RLGraphicSurface3\x1A", 18));
    }
}

TEST(ReportFile, PositionsCountFromTheStartOfTheFileAndSaveToFileOverwrites)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(u"Nota.rpf"_s);
    {
        QFile old(name);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    TRLGraphicStorage store;
    store.AddPage(std::make_unique<TRLGraphicSurface>());
    store.SaveToFile(name);
    QFile saved(name);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // signature 18, macro count 4, page count 4, one position 4
    EXPECT_EQ(int32At(bytes, 26), 30);
    // The file ends at the record's length field plus its length, so the 5000 old bytes did not
    // survive.
    EXPECT_EQ(bytes.size(), 30 + 4 + int32At(bytes, 30));
}

TEST(ReportFile, AnEmptyStoreWritesNoPages)
{
    TRLGraphicStorage store;
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    store.SaveToStream(buffer);
    // An empty store writes only the signature, a zero macro count and a zero page count, with no
    // position table.
    EXPECT_EQ(file, ByteBuilder().raw(QByteArray("RLGraphicStorage3\x1A", 18)).i32(0).i32(0).bytes());
}

}  // namespace
}  // namespace rl
