#include "ShopTables.h"
#include "WrittenTables.h"

#include "platform/db/ParadoxError.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using rl::paradox_writer::FieldKind;
using rl::paradox_writer::ParadoxWriter;
using rl::paradox_writer::WriterOptions;
using rl::platform::TTable;
using rl::platform::paradox::ParadoxError;
using rl::platform::paradox::ParadoxTable;
using rl::test::cutShort;

namespace {

constexpr int itemCount = 600;
constexpr int tableHeaderSize = 2048;
constexpr int blockSize = 4096;
constexpr int blobHeaderSize = 4096;

QString orderCode(int item)
{
    return u"O%1"_s.arg(item / 10, 4, 10, QChar(u'0'));
}

// About 150 KB of records and, every 20th item, a memo of a block of its
// own in the .MB, so that neither file is read whole when its header is.
ParadoxWriter itemsWriter(int keyFields)
{
    WriterOptions options;
    options.keyFieldCount = keyFields;
    ParadoxWriter writer({{u"PEDIDO"_s, FieldKind::Alpha, 6}, {u"SEQ"_s, FieldKind::Long, 0},
                          {u"DESCRICAO"_s, FieldKind::Alpha, 200}, {u"NOTA"_s, FieldKind::Memo, 15}},
                         options);
    for (int i = 0; i < itemCount; ++i) {
        const QString note = i % 20 == 19 ? QString(5000, QChar(u'a' + i % 26)) : u"-"_s;
        writer.addRecord({orderCode(i), i, u"item %1"_s.arg(i), note});
    }
    return writer;
}

void readEveryNote(const ParadoxTable& table)
{
    for (int r = 0; r < table.recordCount(); ++r)
        table.value(r, 3);
}

void walkThroughTheLayer(const QString& folder)
{
    QObject owner;
    TTable* items = rl::test::makeTable(&owner, folder, u"ITENS.DB"_s);
    items->setIndexFieldNames(u"PEDIDO;SEQ"_s);
    items->open();
    for (items->first(); !items->eof(); items->next())
        items->findField(u"DESCRICAO"_s)->asString();
}

}  // namespace

// Another program cuts a file short while we hold it open: the next read of
// bytes no longer there raises an error naming the file, and the process
// goes on. Bytes already read and still held may be served as they were.
TEST(ShortenedFile, ReadingWhatIsGoneIsAClearErrorNamingTheFile)
{
    const struct {
        const char* what;
        int keyFields;
        const char* file;  // cut short
        qint64 size;
        const char* named;
        std::function<void(const ParadoxTable&)> read;
    } cases[] = {
        {"records read through after losing all but the first blocks", 0, "ITENS.DB", tableHeaderSize + 2 * blockSize,
         "ITENS.DB", [](const ParadoxTable& t) { for (int r = 0; r < t.recordCount(); ++r) t.value(r, 2); }},
        {"unkeyed key pass over an emptied file", 0, "ITENS.DB", 0, "ITENS.DB",
         [](const ParadoxTable& t) { t.find(rl::test::firstFieldKey(t, orderCode(itemCount - 1))); }},
        {"keyed lookup of the last order, file cut inside a block", 2, "ITENS.DB", 100 * 1024 + 17, "ITENS.DB",
         [](const ParadoxTable& t) { t.find(rl::test::firstFieldKey(t, orderCode(itemCount - 1))); }},
        {"memos after the blob file lost all but its header", 0, "ITENS.MB", blobHeaderSize, "ITENS.MB",
         readEveryNote},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const rl::test::TableFolder folder;
        folder.write(u"ITENS.DB"_s, itemsWriter(c.keyFields));
        const auto table = ParadoxTable::open(folder.filePath(u"ITENS.DB"_s));
        cutShort(folder.filePath(QString::fromLatin1(c.file)), c.size);
        try {
            c.read(*table);
            ADD_FAILURE() << "read a file cut short without an error";
        } catch (const ParadoxError& error) {
            EXPECT_TRUE(error.message().contains(QString::fromLatin1(c.named))) << error.what();
            EXPECT_TRUE(error.message().contains(u"cut short"_s)) << error.what();
        }
    }
}

// The same through the table layer the program uses, which hands the error
// on; the table stays usable for what is still there.
TEST(ShortenedFile, TableLayerRaisesAndStaysUsable)
{
    const rl::test::TableFolder folder;
    folder.write(u"ITENS.DB"_s, itemsWriter(2));
    QObject owner;
    TTable* items = rl::test::makeTable(&owner, folder.path(), u"ITENS.DB"_s);
    items->open();
    ASSERT_TRUE(items->locate(u"PEDIDO"_s, orderCode(0)));
    cutShort(folder.filePath(u"ITENS.DB"_s), tableHeaderSize + blockSize);

    EXPECT_THROW(walkThroughTheLayer(folder.path()), ParadoxError);  // opened after the cut
    EXPECT_THROW(
        {
            for (items->first(); !items->eof(); items->next())
                items->findField(u"DESCRICAO"_s)->asString();
        },
        ParadoxError);
    ASSERT_TRUE(items->locate(u"PEDIDO"_s, orderCode(0)));  // the first block is still there
    EXPECT_EQ(items->findField(u"DESCRICAO"_s)->asString(), u"item 0"_s);
}
