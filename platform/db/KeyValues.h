#pragma once

#include "platform/db/TableHeader.h"

#include <QByteArray>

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

// Whether the key's fields are the leading fields of the table's primary key,
// in order: then the records holding it are together in the chain.
bool isPrimaryKeyPrefix(const TableHeader& header, const std::vector<int>& columns);

}  // namespace rl::platform::paradox
