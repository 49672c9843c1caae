#pragma once

#include "platform/db/TableHeader.h"

#include <QByteArray>

#include <cstring>
#include <vector>

namespace rl::platform::paradox {

// Values sought in some fields of a table, one stored value per field (see
// rawKey), compared byte for byte with the records.
struct KeyValues {
    std::vector<int> columns;
    std::vector<QByteArray> values;
};

// < 0, 0 or > 0 as the record's fields sort below, equal or above the key.
int compareToKey(const std::vector<FieldInfo>& fields, const unsigned char* record, const KeyValues& key);

// Whether records hold exactly a key, testing as few bytes as the order of
// compareToKey allows: an alpha value up to its first NUL, others whole.
// For passes over every record; keeps pointers into the key.
class KeyMatcher {
public:
    KeyMatcher(const std::vector<FieldInfo>& fields, const KeyValues& key);

    bool matches(const unsigned char* record) const
    {
        for (const Part& part : m_parts) {
            // The first byte alone turns most records away.
            if (record[part.offset] != part.bytes[0]
                || std::memcmp(record + part.offset, part.bytes, part.length) != 0)
                return false;
        }
        return true;
    }

private:
    struct Part {
        int offset;
        std::size_t length;
        const unsigned char* bytes;
    };
    std::vector<Part> m_parts;
};

// Whether the key's fields are the leading fields of the table's primary key,
// in order: then the records holding it are together in the chain.
bool isPrimaryKeyPrefix(const TableHeader& header, const std::vector<int>& columns);

}  // namespace rl::platform::paradox
