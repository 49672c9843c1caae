/*
 * Test helpers for the Paradox reader. readBack parses a writer's table and blob bytes from memory
 * under the name "T.DB", and firstFieldKey builds a key in stored form. The file helpers read,
 * replace or truncate a file; writeFile and cutShort fail the current test through gtest
 * assertions when they cannot do their job.
 */
#include "WrittenTables.h"

#include "platform/db/RawKey.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

std::shared_ptr<const platform::paradox::ParadoxTable> readBack(const paradox_writer::ParadoxWriter& writer,
                                                                 int codePageOverride)
{
    return std::make_shared<const platform::paradox::ParadoxTable>(
        writer.tableBytes(u"T.DB"_s), writer.blobBytes(), u"T.DB"_s, codePageOverride);
}

platform::paradox::KeyValues firstFieldKey(const platform::paradox::ParadoxTable& table, const QVariant& value)
{
    // Field index 0 with the value converted to that field's stored form, using the table's code
    // page.
    return {{0}, {*platform::rawKey(table.fields()[0], value, table.codePage())}};
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // On failure, ASSERT_ returns from this void function, so no write is attempted on a file that
    // is not open.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void cutShort(const QString& path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(size));
}

void TableFolder::write(const QString& name, const paradox_writer::ParadoxWriter& writer) const
{
    writer.write(filePath(name));
}

}  // namespace rl::test
