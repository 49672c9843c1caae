#include "WrittenTables.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

std::shared_ptr<const platform::paradox::ParadoxTable> readBack(const paradox_writer::ParadoxWriter& writer,
                                                                 int codePageOverride)
{
    return std::make_shared<const platform::paradox::ParadoxTable>(
        writer.tableBytes(u"T.DB"_s), writer.blobBytes(), u"T.DB"_s, codePageOverride);
}

void TableFolder::write(const QString& name, const paradox_writer::ParadoxWriter& writer) const
{
    writer.write(filePath(name));
}

}  // namespace rl::test
