/*
 * Runs the table reader over a shared folder of sample files and skips when that folder is absent.
 * Every .db file found recursively, except the ones expected to be unreadable, must open, hold as
 * many records as its header states, and decode every value. The unreadable ones must fail with a
 * ParadoxError whose message names the file and the reason. Chosen cells must decode to known
 * values, and every picture in the graphic sample must begin with a bitmap signature.
 */
#include "TestPaths.h"
#include "platform/db/ParadoxError.h"
#include "platform/db/ParadoxTable.h"

#include <QDateTime>
#include <QDirIterator>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using rl::platform::paradox::ParadoxError;
using rl::platform::paradox::ParadoxTable;

namespace {

QString samplesDir()
{
    const QString shared = rl::test::sharedDir();
    // An empty shared directory yields an empty path, which each test treats as absent and skips.
    return shared.isEmpty() ? QString() : shared + u"/paradox-samples"_s;
}

QStringList sampleTables(const QString& dir)
{
    QStringList tables;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The match ignores case, so ".DB" files are included too.
        if (path.endsWith(u".db"_s, Qt::CaseInsensitive))
            tables << path;
    }
    // Sorting makes the visiting order, and so the order of failures, the same on every run.
    tables.sort();
    return tables;
}

// Tables that cannot be read by design: encrypted ones, and one whose blob
// file was not shipped with it.
bool expectedUnreadable(const QString& path)
{
    // Matches an "/encrypt/" directory anywhere in the path, or a file named exactly MEMBRE.DB
    // (case-sensitive).
    return path.contains(u"/encrypt/"_s) || path.endsWith(u"/MEMBRE.DB"_s);
}

// Decodes every value of every record, which reads every blob.
void readEverything(const ParadoxTable& table)
{
    for (int r = 0; r < table.recordCount(); ++r) {
        // Values are discarded; the pass exists only so that a decoding failure throws.
        for (int f = 0; f < int(table.fields().size()); ++f)
            table.value(r, f);
    }
}

}  // namespace

TEST(SampleTables, EveryReadableTableReadsCompletelyWithItsHeaderRecordCount)
{
    const QString dir = samplesDir();
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        GTEST_SKIP() << "the shared sample tables (../shared/paradox-samples) are not present";
    const QStringList tables = sampleTables(dir);
    // Fails when 40 or fewer tables are found, so a nearly empty folder cannot pass unnoticed.
    ASSERT_GT(tables.size(), 40);
    for (const QString& path : tables) {
        SCOPED_TRACE(path.toStdString());
        if (expectedUnreadable(path))
            continue;
        try {
            const auto table = ParadoxTable::open(path);
            // recordCount() returns int while the header holds an unsigned count, hence the cast.
            EXPECT_EQ(std::uint32_t(table->recordCount()), table->header().recordCount);
            readEverything(*table);
        } catch (const ParadoxError& e) {
            // An error becomes a failure for this table only, and the loop goes on to the next.
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(SampleTables, UnreadableTablesFailWithTheFileAndTheReason)
{
    const QString dir = samplesDir();
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        GTEST_SKIP() << "the shared sample tables (../shared/paradox-samples) are not present";
    const struct {
        QString file;
        QString reason;
    } cases[] = {
        {u"leonhad-paradoxdriver/encrypt/encrypted.db"_s, u"encrypted"_s},
        {u"leonhad-paradoxdriver/encrypt/encrypted35.db"_s, u"encrypted"_s},
        {u"leonhad-paradoxdriver/encrypt/encryptedmemo.db"_s, u"encrypted"_s},
        {u"teverett-paradoxreader/MEMBRE.DB"_s, u".MB) is missing"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        try {
            // Reaching the next line means open did not throw, which is the failure.
            ParadoxTable::open(dir + u'/' + c.file);
            ADD_FAILURE() << "opened";
        } catch (const ParadoxError& e) {
            // The full path is dir plus '/' plus c.file, so a message carrying the full path also
            // contains the relative one.
            EXPECT_TRUE(e.message().contains(c.file)) << e.what();
            EXPECT_TRUE(e.message().contains(c.reason)) << e.what();
        }
    }
}

// Values the original engines stored, as their own programs show them.
TEST(SampleTables, ValuesDecodeAsTheEnginesWroteThem)
{
    const QString dir = samplesDir();
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        GTEST_SKIP() << "the shared sample tables (../shared/paradox-samples) are not present";
    const struct {
        QString file;
        int record;
        int field;
        QVariant expected;
    } cases[] = {
        {u"fields/bcd.db"_s, 0, 0, u"1.23"_s},
        {u"fields/bcd.db"_s, 1, 0, u"-1.23"_s},
        {u"fields/bcd.db"_s, 2, 1, QVariant()},
        {u"fields/date7.db"_s, 0, 0, QDate(2018, 1, 1)},
        {u"fields/date7.db"_s, 2, 1, QTime(9, 25, 25)},
        {u"fields/date7.db"_s, 3, 0, QVariant()},
        {u"fields/date35.db"_s, 1, 0, QDate(2018, 2, 1)},
        {u"fields/time.db"_s, 0, 0, QTime(1, 0, 1)},
        {u"fields/timestamp.db"_s, 1, 0, QDateTime(QDate(2020, 2, 1), QTime(1, 0, 1), Qt::UTC)},
        {u"fields/long.db"_s, 1, 1, 2},
        {u"fields/long.db"_s, 2, 1, QVariant()},
        {u"fields/logical.db"_s, 1, 0, false},
        {u"fields/fmemo.db"_s, 0, 1, u"123"_s},
        {u"db/GENERAL.DB"_s, 2, 0, 333333333},
        {u"db/GENERAL.DB"_s, 1, 2, 150.0},
        {u"db/DECIMAL.DB"_s, 0, 0, -200.0},
        {u"db/DECIMAL.DB"_s, 8, 0, -1.387},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const auto table = ParadoxTable::open(dir + u"/leonhad-paradoxdriver/"_s + c.file);
        EXPECT_EQ(table->value(c.record, c.field), c.expected) << c.record << "," << c.field;
    }
    // Field 1 of each record in this sample holds a picture.
    const auto graphic = ParadoxTable::open(dir + u"/leonhad-paradoxdriver/fields/graphic.db"_s);
    // The engine stores every picture as a Windows bitmap behind its prefix.
    for (int r = 0; r < graphic->recordCount(); ++r)
        EXPECT_TRUE(graphic->value(r, 1).toByteArray().startsWith("BM")) << r;
}
