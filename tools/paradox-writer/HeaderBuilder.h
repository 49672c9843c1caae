#pragma once

#include "platform/db/TableHeader.h"
#include "tools/paradox-writer/WriterTypes.h"

#include <QByteArray>

namespace rl::paradox_writer {

// What the header records about the data blocks written after it.
struct BlockLayout {
    int recordCount = 0;
    int blockCount = 0;
    int firstBlock = 0;
    int lastBlock = 0;
    int autoIncrement = 0;  // the last value issued
};

// The header of a .DB file, padded to its size (exact for 3.0 tables, a
// multiple of 2048 bytes for later versions).
QByteArray buildTableHeader(const std::vector<platform::paradox::FieldInfo>& fields,
                            const WriterOptions& options, const QString& tableName,
                            const BlockLayout& layout);

}  // namespace rl::paradox_writer
