/*
 * Compares and matches records against key values field by field, at the field offsets the header
 * gives, and tells when a key's columns lead the primary key.
 */
#include "platform/db/KeyValues.h"

#include "platform/db/RawKey.h"

namespace rl::platform::paradox {

int compareToKey(const std::vector<FieldInfo>& fields, const unsigned char* record, const KeyValues& key)
{
    // Fields are compared in the key's column order, and the first field that differs decides the
    // result.
    for (std::size_t i = 0; i < key.columns.size(); ++i) {
        const FieldInfo& field = fields[key.columns[i]];
        const auto* value = reinterpret_cast<const unsigned char*>(key.values[i].constData());
        if (const int c = compareRaw(field, record + field.offset, value))
            return c;
    }
    return 0;
}

KeyMatcher::KeyMatcher(const std::vector<FieldInfo>& fields, const KeyValues& key)
{
    for (std::size_t i = 0; i < key.columns.size(); ++i) {
        const FieldInfo& field = fields[key.columns[i]];
        const auto* bytes = reinterpret_cast<const unsigned char*>(key.values[i].constData());
        std::size_t length = std::size_t(field.size);
        // For an alpha field, the comparison stops just after the key's first NUL. For example,
        // "AB" in a 10-byte field gives a length of 3, so the record's bytes after its terminator
        // are ignored.
        if (field.kind == FieldKind::Alpha) {
            if (const void* end = std::memchr(bytes, 0, length))
                length = std::size_t(static_cast<const unsigned char*>(end) - bytes) + 1;
        }
        m_parts.push_back({field.offset, length, bytes});
    }
}

bool isPrimaryKeyPrefix(const TableHeader& header, const std::vector<int>& columns)
{
    // A table without a key, an empty column list, or more columns than key fields never counts as
    // a prefix.
    if (!header.keyed || columns.empty() || int(columns.size()) > header.keyFieldCount)
        return false;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The columns must be exactly 0, 1, 2 and so on: {0, 1} passes, while {1} or {1, 0} fails.
        if (columns[i] != int(i))
            return false;
    }
    return true;
}

}  // namespace rl::platform::paradox
