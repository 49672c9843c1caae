#include "platform/db/KeyValues.h"

#include "platform/db/RawKey.h"

namespace rl::platform::paradox {

int compareToKey(const std::vector<FieldInfo>& fields, const unsigned char* record, const KeyValues& key)
{
    for (std::size_t i = 0; i < key.columns.size(); ++i) {
        const FieldInfo& field = fields[key.columns[i]];
        const auto* value = reinterpret_cast<const unsigned char*>(key.values[i].constData());
        if (const int c = compareRaw(field, record + field.offset, value))
            return c;
    }
    return 0;
}

bool isPrimaryKeyPrefix(const TableHeader& header, const std::vector<int>& columns)
{
    if (!header.keyed || columns.empty() || int(columns.size()) > header.keyFieldCount)
        return false;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] != int(i))
            return false;
    }
    return true;
}

}  // namespace rl::platform::paradox
