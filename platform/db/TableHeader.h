#pragma once

#include "platform/db/ByteView.h"
#include "platform/db/CodePage.h"
#include "platform/db/FieldKind.h"

#include <QString>

#include <optional>
#include <vector>

namespace rl::platform::paradox {

struct FieldInfo {
    QString name;
    FieldKind kind = FieldKind::Alpha;
    int size = 0;      // bytes in the record
    int decimals = 0;  // BCD only
    int offset = 0;    // from the start of the record
};

// What the header of a .DB file says about its table.
struct TableHeader {
    int version = 0;  // 3 = 3.0, 4 = 3.5, 5-9 = 4.x, 10-11 = 5.x, 12 = 7.x
    bool keyed = false;
    int keyFieldCount = 0;
    int recordSize = 0;
    int headerSize = 0;
    int blockSize = 0;
    std::uint32_t recordCount = 0;
    int fileBlocks = 0;
    int firstBlock = 0;
    int lastBlock = 0;  // of the chain
    int storedCodePage = 0;  // the code-page word, 0 when absent
    QByteArray driverName;   // the language driver, empty when absent
    std::optional<CodePage> codePage;  // what the text is decoded with
    std::vector<FieldInfo> fields;
};

// Reads and checks the header of a .DB file. Text in it (field names) is
// decoded from the table's code page, or from codePageOverride when non-zero.
// Raises ParadoxError for a damaged or encrypted table, a file that is not a
// table, an unknown field type or a code page this reader cannot decode.
TableHeader readTableHeader(const ByteView& file, int codePageOverride);

}  // namespace rl::platform::paradox
