#pragma once

#include "platform/db/ParadoxTable.h"
#include "tools/paradox-writer/ParadoxWriter.h"

#include <QTemporaryDir>

#include <memory>

namespace rl::test {

// A table made by the writer, read back from memory under the name "T.DB".
std::shared_ptr<const platform::paradox::ParadoxTable> readBack(const paradox_writer::ParadoxWriter& writer,
                                                                 int codePageOverride = 0);

// A key on the table's first field, in its stored form.
platform::paradox::KeyValues firstFieldKey(const platform::paradox::ParadoxTable& table, const QVariant& value);

// The bytes of a file, empty when it cannot be read.
QByteArray readFile(const QString& path);
// Replaces the bytes of a file; the test fails when it cannot.
void writeFile(const QString& path, const QByteArray& bytes);
// Cuts a file short in place, as another program rewriting it would.
void cutShort(const QString& path, qint64 size);

// A temporary folder of tables written by the writer.
class TableFolder {
public:
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    void write(const QString& name, const paradox_writer::ParadoxWriter& writer) const;

private:
    QTemporaryDir m_dir;
};

}  // namespace rl::test
