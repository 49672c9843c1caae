/*
 * Orders record offsets by the stored bytes of chosen columns, first column first. A sort runs
 * only when the list is out of order, and it is a stable one, so tied records keep the order they
 * were given in.
 */
#include "platform/db/RecordOrder.h"

#include "platform/db/RawKey.h"

#include <algorithm>

namespace rl::platform {

void sortByColumns(const paradox::ParadoxTable& table, const std::vector<int>& columns,
                   std::vector<qsizetype>& records)
{
    const auto less = [&](qsizetype a, qsizetype b) {
        const unsigned char* recordA = table.recordAt(a);
        const unsigned char* recordB = table.recordAt(b);
        for (const int column : columns) {
            const paradox::FieldInfo& field = table.fields()[column];
            // The first column whose values differ decides, by the sign compareRaw gives; when
            // every column ties the result is false.
            if (const int c = compareRaw(field, recordA + field.offset, recordB + field.offset))
                return c < 0;
        }
        return false;
    };
    // Ranges are often stored in the order asked for already.
    if (!std::is_sorted(records.begin(), records.end(), less))
        std::stable_sort(records.begin(), records.end(), less);
}

}  // namespace rl::platform
