#include "WrittenTables.h"

#include "platform/db/RawKey.h"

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
    return {{0}, {*platform::rawKey(table.fields()[0], value, table.codePage())}};
}

void TableFolder::write(const QString& name, const paradox_writer::ParadoxWriter& writer) const
{
    writer.write(filePath(name));
}

}  // namespace rl::test
