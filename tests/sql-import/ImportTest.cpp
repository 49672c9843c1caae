// paradox-to-sql run as a user runs it, against a SQLite file, the private
// PostgreSQL server and an embedded Firebird file, and what it wrote read
// back with Qt SQL.

#include "DemoFolder.h"
#include "ImportFolders.h"
#include "ImportTarget.h"
#include "ToolRun.h"

#include "platform/db/ParadoxTable.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::Literals::StringLiterals;
using rl::platform::paradox::FieldKind;
using rl::platform::paradox::ParadoxTable;
using rl::test::ImportTarget;
using rl::test::TargetKind;

namespace {

rl::test::ToolRun runImport(const QStringList& arguments)
{
    return rl::test::runTool(QStringLiteral(PARADOX_TO_SQL_PATH), arguments);
}

// A value as text that is the same for the Paradox reader's value and for
// what each database gives back for it (SQLite keeps dates as text and
// Booleans as numbers, say), with nothing lost that the copy must keep.
QString comparable(FieldKind kind, const QVariant& value, int decimals)
{
    if (value.isNull())
        return u"<null>"_s;
    switch (kind) {
    case FieldKind::Date: {
        const QDate date = value.typeId() == QMetaType::QDate ? value.toDate()
                                                              : QDate::fromString(value.toString(), Qt::ISODate);
        return date.isValid() ? date.toString(Qt::ISODate) : u"bad date "_s + value.toString();
    }
    case FieldKind::Short:
    case FieldKind::Long:
    case FieldKind::AutoIncrement: return QString::number(value.toLongLong());
    case FieldKind::Money:
    case FieldKind::Number: return QString::number(value.toDouble(), 'g', 17);
    case FieldKind::Logical: return value.toBool() ? u"true"_s : u"false"_s;
    case FieldKind::Bcd: return QString::number(value.toDouble(), 'f', decimals);
    case FieldKind::Time: {
        const QTime time = value.typeId() == QMetaType::QTime
                               ? value.toTime()
                               : QTime::fromString(value.toString(), Qt::ISODateWithMs);
        return time.toString(u"HH:mm:ss.zzz"_s);
    }
    case FieldKind::Timestamp: {
        const QDateTime stamp = value.typeId() == QMetaType::QDateTime
                                    ? value.toDateTime()
                                    : QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
        return stamp.date().toString(Qt::ISODate) + u' ' + stamp.time().toString(u"HH:mm:ss.zzz"_s);
    }
    case FieldKind::Binary:
    case FieldKind::Ole:
    case FieldKind::Graphic:
    case FieldKind::Bytes: return QString::fromLatin1(value.toByteArray().toHex());
    case FieldKind::Alpha:
    case FieldKind::Memo:
    case FieldKind::FormattedMemo: break;
    }
    return value.toString();
}

QString quotedName(const QString& name)
{
    return u'"' + QString(name).replace(u'"', u"\"\""_s) + u'"';
}

class Import : public testing::TestWithParam<TargetKind> {};

INSTANTIATE_TEST_SUITE_P(EachDatabase, Import,
                         testing::Values(TargetKind::SQLite, TargetKind::PostgreSQL, TargetKind::Firebird),
                         [](const auto& info) { return std::string(rl::test::kindName(info.param)); });

TEST_P(Import, EveryFieldKindReadsBackAsTheParadoxTableHoldsIt)
{
    rl::test::TypedFolder folder;
    ImportTarget target(GetParam());
    ASSERT_EQ(target.error(), QString());

    const auto run = runImport({u"--all"_s, folder.path(), target.address()});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.output);
    // Not a terminal: not a word.
    EXPECT_EQ(run.output, QString());

    const auto table = ParadoxTable::open(QDir(folder.path()).filePath(u"TIPOS.DB"_s));
    QStringList columns;
    for (const auto& field : table->fields())
        columns << quotedName(field.name);
    const auto rows = target.rows(u"SELECT %1 FROM \"TIPOS\" ORDER BY \"N\""_s.arg(columns.join(u", "_s)));
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(static_cast<int>(rows->size()), table->recordCount());
    for (int r = 0; r < table->recordCount(); ++r) {
        for (int f = 0; f < static_cast<int>(table->fields().size()); ++f) {
            const auto& field = table->fields()[f];
            EXPECT_EQ(comparable(field.kind, rows->at(r).at(f), field.decimals).toStdString(),
                      comparable(field.kind, table->value(r, f), field.decimals).toStdString())
                << "record " << r << ", field " << qPrintable(field.name);
        }
    }
}

// A database whose own order is by language (PostgreSQL here sorts as
// Portuguese) still finds and sorts keys byte by byte, as Paradox does.
TEST_P(Import, TextKeysAreFoundExactlyAndSortedByteByByte)
{
    rl::test::TypedFolder folder;
    ImportTarget target(GetParam(), u"TEMPLATE template0 LOCALE_PROVIDER icu ICU_LOCALE 'pt-BR'"_s);
    ASSERT_EQ(target.error(), QString());
    const auto run = runImport({u"--all"_s, folder.path(), target.address()});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.output);

    const auto sorted = target.rows(u"SELECT \"CODIGO\" FROM \"CHAVES\" ORDER BY \"CODIGO\""_s);
    ASSERT_TRUE(sorted.has_value());
    QStringList keys;
    for (const QVariantList& row : *sorted)
        keys << row.at(0).toString();
    EXPECT_EQ(keys, (QStringList{u"A1"_s, u"B"_s, u"Z"_s, u"a1"_s, u"b"_s, u"Ábaco"_s}));

    const auto found = target.rows(u"SELECT \"NOME\" FROM \"CHAVES\" WHERE \"CODIGO\" = ?"_s, {u"A1"_s});
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ(found->at(0).at(0).toString(), u"a1"_s);
}

// A table of the note that is there already, of another shape.
QStringList someoneElsesClientes()
{
    return {u"CREATE TABLE \"Acadclie\" (x integer)"_s, u"INSERT INTO \"Acadclie\" VALUES (7)"_s};
}

TEST_P(Import, AnExistingTableIsLeftAloneWithoutReplace)
{
    rl::test::DemoFolder demo;
    ImportTarget target(GetParam());
    ASSERT_EQ(target.error(), QString());
    ASSERT_EQ(target.execute(someoneElsesClientes()), QString());

    const auto run = runImport({demo.path(), target.address()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.contains(u"Already in"_s) && run.output.contains(u"Acadclie"_s)
                && run.output.contains(u"--replace"_s))
        << qPrintable(run.output);
    EXPECT_EQ(target.tables(), QStringList{u"Acadclie"_s});
    EXPECT_EQ(target.rows(u"SELECT x FROM \"Acadclie\""_s), std::vector<QVariantList>{{7}});
}

TEST_P(Import, ReplaceTakesThePlaceOfAnExistingTable)
{
    rl::test::DemoFolder demo;
    ImportTarget target(GetParam());
    ASSERT_EQ(target.error(), QString());
    ASSERT_EQ(target.execute(someoneElsesClientes()), QString());

    const auto run = runImport({u"--replace"_s, demo.path(), target.address()});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.output);
    EXPECT_EQ(target.tables(), (QStringList{u"Acadclie"_s, u"Acadfpgt"_s, u"Acadpedd"_s, u"Acadprod"_s,
                                            u"Acadvend"_s, u"Parametr"_s, u"Parcelas"_s, u"Pedditem"_s}));
    const auto clientes = ParadoxTable::open(QDir(demo.path()).filePath(u"Acadclie.DB"_s));
    const auto counted = target.rows(u"SELECT COUNT(*), COUNT(\"CODIGO\") FROM \"Acadclie\""_s);
    ASSERT_TRUE(counted.has_value());
    EXPECT_EQ(counted->at(0).at(0).toInt(), clientes->recordCount());
    EXPECT_EQ(counted->at(0).at(1).toInt(), clientes->recordCount());
    // The Paradox primary key came along: a second order 123 is refused.
    EXPECT_NE(target.execute({u"INSERT INTO \"Acadpedd\" (\"CODIGO\") VALUES ('123')"_s}), QString());
}

// B fails while its rows are copied, after A was replaced and B begun.
TEST_P(Import, ADamagedTableLeavesTheTargetAsItWas)
{
    rl::test::DamagedFolder folder;
    ImportTarget target(GetParam());
    ASSERT_EQ(target.error(), QString());
    ASSERT_EQ(target.execute({u"CREATE TABLE \"A\" (y integer)"_s, u"INSERT INTO \"A\" VALUES (7)"_s}), QString());

    const auto run = runImport({u"--all"_s, u"--replace"_s, folder.path(), target.address()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.contains(u"B.MB"_s) && run.output.contains(u"Nothing was changed"_s))
        << qPrintable(run.output);
    EXPECT_EQ(target.tables(), QStringList{u"A"_s});
    EXPECT_EQ(target.rows(u"SELECT y FROM \"A\""_s), std::vector<QVariantList>{{7}});
}

// Ctrl-C in the middle of the rows: the copy stops and the target is as it was.
// The signal goes once the copy is seen writing (SQLite's journal, the
// server's COPY), with 200,000 item rows still to come.
// (Firebird reads every table through before it writes and lets one process
// at a time open the file: there is no moment to see from outside.)
class ImportInOneTransaction : public testing::TestWithParam<TargetKind> {};

INSTANTIATE_TEST_SUITE_P(EachDatabase, ImportInOneTransaction,
                         testing::Values(TargetKind::SQLite, TargetKind::PostgreSQL),
                         [](const auto& info) { return std::string(rl::test::kindName(info.param)); });

TEST_P(ImportInOneTransaction, AStoppedCopyLeavesTheTargetAsItWas)
{
    rl::demo::DemoVariant variant = rl::test::DemoFolder::smallDemo();
    variant.historyOrders = 20000;
    rl::test::DemoFolder demo(variant);
    ImportTarget target(GetParam());
    ASSERT_EQ(target.error(), QString());
    ASSERT_EQ(target.execute(someoneElsesClientes()), QString());

    QProcess copy;
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(QStringLiteral(PARADOX_TO_SQL_PATH), {u"--replace"_s, demo.path(), target.address()});
    ASSERT_TRUE(copy.waitForStarted());
    const QString journal = target.address().mid(7) + u"-journal"_s;
    const auto writing = [&] {
        if (GetParam() == TargetKind::SQLite)
            return QFile::exists(journal);
        const auto copying =
            target.rows(u"SELECT COUNT(*) FROM pg_stat_activity WHERE query LIKE 'COPY \"Pedditem\"%'"_s);
        return copying && !copying->empty() && copying->at(0).at(0).toInt() > 0;
    };
    QElapsedTimer waited;
    waited.start();
    while (!writing() && copy.state() == QProcess::Running && waited.elapsed() < 60000)
        QThread::msleep(2);
    ASSERT_EQ(copy.state(), QProcess::Running) << qPrintable(QString::fromUtf8(copy.readAll()));
    ::kill(pid_t(copy.processId()), SIGINT);
    ASSERT_TRUE(copy.waitForFinished(60000));
    const QString said = QString::fromUtf8(copy.readAll());
    EXPECT_EQ(copy.exitCode(), 130) << qPrintable(said);
    EXPECT_TRUE(said.contains(u"Stopped: nothing was changed"_s)) << qPrintable(said);
    EXPECT_EQ(target.tables(), QStringList{u"Acadclie"_s});
    EXPECT_EQ(target.rows(u"SELECT x FROM \"Acadclie\""_s), std::vector<QVariantList>{{7}});
}

// On a terminal the copy shows its progress, the speed included.
TEST(ImportProgress, ATerminalSeesABarWithRowsPerSecond)
{
    rl::test::DemoFolder demo;
    ImportTarget target(TargetKind::SQLite);
    QStringList command{QStringLiteral(PARADOX_TO_SQL_PATH), demo.path(), target.address()};
    for (QString& word : command)
        word = u'\'' + word.replace(u'\'', u"'\\''"_s) + u'\'';
    // script(1) gives the program a pseudo-terminal.
    const auto run = rl::test::runTool(u"script"_s, {u"-qec"_s, command.join(u' '), u"/dev/null"_s});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.output);
    EXPECT_TRUE(run.output.contains(u"Pedditem"_s)) << qPrintable(run.output);
    EXPECT_TRUE(run.output.contains(u"rows/s"_s)) << qPrintable(run.output);
}

// A SQLite file the program made for a copy that failed goes again.
TEST(ImportSQLite, AFileMadeForAFailedCopyIsRemoved)
{
    rl::test::DamagedFolder folder;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"new.sqlite"_s);
    const auto run = runImport({u"--all"_s, folder.path(), u"sqlite:"_s + path});
    EXPECT_EQ(run.exitCode, 1) << qPrintable(run.output);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

// Wrong addresses and unreachable databases: one clear line each, and never
// the password of an address.
TEST(ImportArguments, WrongTargetsAreReportedClearly)
{
    rl::test::DemoFolder demo;
    QTemporaryDir dir;
    struct Case {
        QStringList arguments;
        int status;
        QString said;
    };
    const std::vector<Case> cases = {
        {{demo.path(), u"mysql://shop/db"_s}, 1, u"is not a database address"_s},
        {{demo.path(), u"sqlite:"_s}, 1, u"is not a database address"_s},
        {{dir.filePath(u"nowhere"_s), u"sqlite:"_s + dir.filePath(u"x.sqlite"_s)}, 1, u"does not exist"_s},
        {{dir.path(), u"sqlite:"_s + dir.filePath(u"x.sqlite"_s)}, 1, u"Acadpedd.DB is missing"_s},
        {{demo.path(), u"sqlite:"_s + dir.filePath(u"no/such/x.sqlite"_s)}, 1, u"Cannot open the database"_s},
        {{demo.path(), u"postgresql://shop:secret@/db?host="_s + dir.path()}, 1, u"must not hold a password"_s},
        {{demo.path(), u"postgresql:///db?password=secret&host="_s + dir.path()}, 1, u"must not hold a password"_s},
        {{demo.path(), u"postgresql:///db?host="_s + dir.path()}, 1, u"Cannot open the database"_s},
        {{demo.path(), u"firebird:"_s + dir.filePath(u"none.fdb"_s)}, 1, u"Cannot open the database"_s},
    };
    for (const Case& c : cases) {
        const auto run = runImport(c.arguments);
        EXPECT_EQ(run.exitCode, c.status) << qPrintable(c.arguments.join(u' ')) << "\n" << qPrintable(run.output);
        EXPECT_TRUE(run.output.contains(c.said)) << qPrintable(run.output);
        EXPECT_FALSE(run.output.contains(u"secret"_s)) << qPrintable(run.output);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

}  // namespace
