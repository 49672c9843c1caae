#pragma once

#include "platform/db/ParadoxTable.h"

#include <QByteArray>

#include <utility>
#include <vector>

namespace rl::platform {

// The records of a table in the order of some of its fields (its index
// order); records with equal values keep their record order. Ranges of equal
// leading values are found by binary search on the stored bytes.
class RecordOrder {
public:
    // No columns: record order.
    RecordOrder(const paradox::ParadoxTable& table, std::vector<int> columns);

    const std::vector<int>& records() const { return m_records; }

    // [begin, end) of the positions whose leading columns hold keys, one
    // stored value per leading column (see rawKey).
    std::pair<int, int> equalRange(const std::vector<QByteArray>& keys) const;

private:
    int compareRecords(int a, int b) const;
    int compareToKeys(int record, const std::vector<QByteArray>& keys) const;

    const paradox::ParadoxTable& m_table;
    std::vector<int> m_columns;
    std::vector<int> m_records;
};

}  // namespace rl::platform
