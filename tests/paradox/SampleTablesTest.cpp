#include "TestPaths.h"
#include "platform/db/ParadoxError.h"
#include "platform/db/ParadoxTable.h"

#include <QDirIterator>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using rl::platform::paradox::ParadoxError;
using rl::platform::paradox::ParadoxTable;

namespace {

QString samplesDir()
{
    const QString shared = rl::test::sharedDir();
    return shared.isEmpty() ? QString() : shared + u"/paradox-samples"_s;
}

QStringList sampleTables(const QString& dir)
{
    QStringList tables;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(u".db"_s, Qt::CaseInsensitive))
            tables << path;
    }
    tables.sort();
    return tables;
}

// Tables that cannot be read by design: encrypted ones, and one whose blob
// file was not shipped with it.
bool expectedUnreadable(const QString& path)
{
    return path.contains(u"/encrypt/"_s) || path.endsWith(u"/MEMBRE.DB"_s);
}

// Decodes every value of every record, which reads every blob.
void readEverything(const ParadoxTable& table)
{
    for (int r = 0; r < table.recordCount(); ++r) {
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
    ASSERT_GT(tables.size(), 40);
    for (const QString& path : tables) {
        SCOPED_TRACE(path.toStdString());
        if (expectedUnreadable(path))
            continue;
        try {
            const auto table = ParadoxTable::open(path);
            EXPECT_EQ(std::uint32_t(table->recordCount()), table->header().recordCount);
            readEverything(*table);
        } catch (const ParadoxError& e) {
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
            ParadoxTable::open(dir + u'/' + c.file);
            ADD_FAILURE() << "opened";
        } catch (const ParadoxError& e) {
            EXPECT_TRUE(e.message().contains(c.file)) << e.what();
            EXPECT_TRUE(e.message().contains(c.reason)) << e.what();
        }
    }
}
