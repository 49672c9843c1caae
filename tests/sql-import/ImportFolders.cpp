/*
 * Writes the Paradox test tables with the project's writer. TIPOS.DB has one field of every kind,
 * with edge values and a record of nulls. CHAVES.DB has near-duplicate text keys. A.DB and B.DB
 * form a pair, and B's blob file is cut short after writing.
 */
#include "ImportFolders.h"

#include "SampleBytes.h"

#include "tools/paradox-writer/ParadoxWriter.h"

#include <QDateTime>
#include <QFile>

using namespace Qt::Literals::StringLiterals;
using rl::paradox_writer::FieldKind;
using rl::paradox_writer::ParadoxWriter;
using rl::paradox_writer::WriterOptions;

namespace rl::test {

namespace {

QString memoOf(int size)
{
    QString text;
    // Cycles through 11 characters, among them accents, a backslash, a tab and quotes, with CRLF
    // at every 40th step; memoOf(100) holds CRLF at steps 39 and 79. CRLF adds two characters, so
    // the text can overshoot, and left trims it to exactly size.
    for (int i = 0; text.size() < size; ++i)
        text += (i % 40 == 39) ? u"\r\n"_s : QString(QChar(u"açãoÇ\\\t'\";x"[i % 11]));
    return text.left(size);
}

}  // namespace

TypedFolder::TypedFolder()
{
    ParadoxWriter types({
        {u"N"_s, FieldKind::Long, 0},           {u"ALPHA"_s, FieldKind::Alpha, 40},
        {u"DATA"_s, FieldKind::Date, 0},        {u"SHORT"_s, FieldKind::Short, 0},
        {u"MONEY"_s, FieldKind::Money, 0},      {u"NUMBER"_s, FieldKind::Number, 0},
        {u"LOGICAL"_s, FieldKind::Logical, 0},  {u"MEMO"_s, FieldKind::Memo, 20},
        {u"FMEMO"_s, FieldKind::FormattedMemo, 15}, {u"GRAPHIC"_s, FieldKind::Graphic, 40},
        {u"BINARY"_s, FieldKind::Binary, 10},   {u"HORA"_s, FieldKind::Time, 0},
        {u"STAMP"_s, FieldKind::Timestamp, 0},  {u"AUTO"_s, FieldKind::AutoIncrement, 0},
        {u"BCD"_s, FieldKind::Bcd, 2},          {u"BYTES"_s, FieldKind::Bytes, 4},
        {u"Obs do \"pedido\""_s, FieldKind::Alpha, 10},
    });
    const QDate dates[] = {QDate(1899, 12, 31), QDate(1600, 2, 29), QDate(2024, 2, 29), QDate(100, 1, 1)};
    // One length per record, from a single byte to several kilobytes, reused for MEMO, FMEMO
    // (three longer) and BINARY.
    const int blobSizes[] = {1, 15, 100, 5000};
    for (int i = 0; i < 4; ++i) {
        types.addRecord({i, u"O'Brien; \"x\"\t\\N ação"_s.left(20 + i), dates[i], -40 + i, 1234.5 * i,
                         i == 0 ? -0.1 : 1.0 / 3.0 * i, i % 2 == 0, memoOf(blobSizes[i]), memoOf(blobSizes[i] + 3),
                         bmpPicture(1 + i * 40, 3), binaryOf(blobSizes[i]), QTime(23, 59, 59, 999 - i),
                         QDateTime(QDate(1890 + i, 2, 1), QTime(1, 0, 1, 250), Qt::UTC), 100 + i,
                         u"-12.3%1"_s.arg(i), QByteArray("\x01\\\t\xff", 4), u"x;'--"_s});
    }
    // Brace initialisation gives one element, 4, for N, and the 16 nulls then make 17 values, one
    // per field.
    QVariantList nulls{4};
    for (int i = 1; i < 17; ++i)
        nulls << QVariant();
    types.addRecord(nulls);
    types.write(m_dir.filePath(u"TIPOS.DB"_s));

    WriterOptions keyed;
    keyed.keyFieldCount = 1;
    ParadoxWriter keys({{u"CODIGO"_s, FieldKind::Alpha, 10}, {u"NOME"_s, FieldKind::Alpha, 10}}, keyed);
    // NOME is the key in lower case, so a1 and A1 share NOME a1 while the keys differ only in case
    // or accent.
    for (const QString& key : {u"a1"_s, u"A1"_s, u"B"_s, u"b"_s, u"Ábaco"_s, u"Z"_s})
        keys.addRecord({key, key.toLower()});
    keys.write(m_dir.filePath(u"CHAVES.DB"_s));
}

DamagedFolder::DamagedFolder()
{
    ParadoxWriter good({{u"X"_s, FieldKind::Long, 0}});
    for (int i = 0; i < 3; ++i)
        good.addRecord({i});
    good.write(m_dir.filePath(u"A.DB"_s));

    // Short memos live in the record's leader; the last one needs the blob
    // file, whose block is then cut off.
    ParadoxWriter damaged({{u"X"_s, FieldKind::Long, 0}, {u"NOTA"_s, FieldKind::Memo, 20}});
    for (int i = 0; i < 50; ++i)
        damaged.addRecord({i, i < 49 ? u"curta"_s : QString(6000, u'm')});
    damaged.write(m_dir.filePath(u"B.DB"_s));
    QFile blobs(m_dir.filePath(u"B.MB"_s));
    // Cuts B.MB to 4196 bytes, too short for the 6000-character memo, while B.DB itself stays
    // whole.
    blobs.resize(4096 + 100);
}

}  // namespace rl::test
