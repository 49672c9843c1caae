/*
 * Runs the paradox dump program as its own process on tables written with ParadoxWriter and checks
 * what it prints. The dump helper starts the program from the path in the PARADOX_DUMP_PATH macro
 * and returns its exit code and both output streams. Each test first writes a table into a
 * TableFolder, then passes the table's path, sometimes after --codepage. Output is compared byte
 * for byte, so the header row, field order and line endings all count.
 */
#include "WrittenTables.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using rl::paradox_writer::FieldKind;
using rl::paradox_writer::ParadoxWriter;
using rl::paradox_writer::WriterOptions;

namespace {

struct DumpResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

DumpResult dump(const QStringList& arguments)
{
    QProcess process;
    process.start(QString::fromUtf8(PARADOX_DUMP_PATH), arguments);
    // Output is read only once the process ends or the 30-second wait runs out, so a hung program
    // fails the expectations instead of blocking the test.
    process.waitForFinished(30000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace

TEST(ParadoxDump, PrintsEveryKindAsCsv)
{
    ParadoxWriter writer({{u"TEXTO"_s, FieldKind::Alpha, 20},      {u"DIA"_s, FieldKind::Date, 0},
                          {u"S"_s, FieldKind::Short, 0},            {u"L"_s, FieldKind::Long, 0},
                          {u"VALOR"_s, FieldKind::Money, 0},        {u"N"_s, FieldKind::Number, 0},
                          {u"OK"_s, FieldKind::Logical, 0},         {u"MEMO"_s, FieldKind::Memo, 11},
                          {u"BIN"_s, FieldKind::Binary, 10},        {u"FM"_s, FieldKind::FormattedMemo, 10},
                          {u"OLE"_s, FieldKind::Ole, 10},           {u"FOTO"_s, FieldKind::Graphic, 10},
                          {u"HORA"_s, FieldKind::Time, 0},          {u"QUANDO"_s, FieldKind::Timestamp, 0},
                          {u"ID"_s, FieldKind::AutoIncrement, 0},   {u"DEC"_s, FieldKind::Bcd, 3},
                          {u"BY"_s, FieldKind::Bytes, 3}});
    // One value per field, in declaration order. The expected row shows the conversions: the alpha
    // text with a comma and quotes is quoted with its quotes doubled, 0.1 + 0.2 keeps all its
    // digits as 0.30000000000000004, the BCD text -1.5 prints with its 3 decimals as -1.500, and
    // the binary and graphic fields print only their sizes.
    writer.addRecord({u"Olá, \"mundo\""_s, QDate(2024, 2, 29), -7, 100000, 0.1 + 0.2, 1e20, true,
                      u"linha 1\r\nlinha 2"_s, QByteArray(3000, 'x'), u"rico"_s, QByteArray(20, 'o'),
                      QByteArray(100, 'p'), QTime(9, 5, 1, 7), QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC),
                      1, u"-1.5"_s, QByteArray("\x0a\xff", 2)});
    // The second record is all nulls and prints as empty fields, except the 3-byte Bytes field: it
    // shows 000000, just as the two bytes given above show as 0aff00.
    QVariantList nulls;
    for (int i = 0; i < 17; ++i)
        nulls << QVariant();
    writer.addRecord(nulls);
    rl::test::TableFolder folder;
    folder.write(u"T.DB"_s, writer);

    const DumpResult result = dump({folder.filePath(u"T.DB"_s)});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, QByteArray());
    const QByteArray expected =
        "TEXTO,DIA,S,L,VALOR,N,OK,MEMO,BIN,FM,OLE,FOTO,HORA,QUANDO,ID,DEC,BY\n"
        "\"Olá, \"\"mundo\"\"\",2024-02-29,-7,100000,0.30000000000000004,1e+20,true,\"linha 1\r\nlinha 2\","
        "<3000 bytes>,rico,<20 bytes>,<100 bytes>,09:05:01.007,1999-12-31T23:59:59.999,1,-1.500,0aff00\n"
        ",,,,,,,,,,,,,,,,000000\n";
    EXPECT_EQ(QString::fromUtf8(result.out), QString::fromUtf8(expected));
}

TEST(ParadoxDump, CodePageOptionOverridesTheHeader)
{
    WriterOptions options;
    options.codePage = 1251;
    options.driverName = "ANSIINTL";
    ParadoxWriter writer({{u"A"_s, FieldKind::Alpha, 10}}, options);
    writer.addRecord({u"Привет"_s});
    rl::test::TableFolder folder;
    folder.write(u"T.DB"_s, writer);
    const DumpResult result = dump({u"--codepage"_s, u"1251"_s, folder.filePath(u"T.DB"_s)});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(result.out), u"A\nПривет\n"_s);
}

TEST(ParadoxDump, UnreadableTableGivesOneLineOnStandardErrorOnly)
{
    rl::test::TableFolder folder;
    QFile damaged(folder.filePath(u"BAD.DB"_s));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(100, '\x01'));
    damaged.close();
    // A damaged 100-byte file and a file that was never created must fail the same way.
    for (const QString& file : {folder.filePath(u"BAD.DB"_s), folder.filePath(u"NONE.DB"_s)}) {
        const DumpResult result = dump({file});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, QByteArray());
        EXPECT_TRUE(result.err.startsWith(file.toUtf8() + ": ")) << result.err.toStdString();
        EXPECT_EQ(result.err.count('\n'), 1);
    }
}
