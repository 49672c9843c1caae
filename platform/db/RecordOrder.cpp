#include "platform/db/RecordOrder.h"

#include "platform/db/RawKey.h"

#include <algorithm>
#include <numeric>

namespace rl::platform {

RecordOrder::RecordOrder(const paradox::ParadoxTable& table, std::vector<int> columns)
    : m_table(table), m_columns(std::move(columns)), m_records(table.recordCount())
{
    std::iota(m_records.begin(), m_records.end(), 0);
    const auto less = [this](int a, int b) { return compareRecords(a, b) < 0; };
    // Keyed tables are often asked for the order they are already in.
    if (!m_columns.empty() && !std::is_sorted(m_records.begin(), m_records.end(), less))
        std::stable_sort(m_records.begin(), m_records.end(), less);
}

int RecordOrder::compareRecords(int a, int b) const
{
    const unsigned char* recordA = m_table.record(a);
    const unsigned char* recordB = m_table.record(b);
    for (const int column : m_columns) {
        const paradox::FieldInfo& field = m_table.fields()[column];
        if (const int c = compareRaw(field, recordA + field.offset, recordB + field.offset))
            return c;
    }
    return 0;
}

int RecordOrder::compareToKeys(int record, const std::vector<QByteArray>& keys) const
{
    const unsigned char* bytes = m_table.record(record);
    for (std::size_t i = 0; i < keys.size() && i < m_columns.size(); ++i) {
        const paradox::FieldInfo& field = m_table.fields()[m_columns[i]];
        const auto* key = reinterpret_cast<const unsigned char*>(keys[i].constData());
        if (const int c = compareRaw(field, bytes + field.offset, key))
            return c;
    }
    return 0;
}

std::pair<int, int> RecordOrder::equalRange(const std::vector<QByteArray>& keys) const
{
    const auto lower = std::partition_point(m_records.begin(), m_records.end(),
                                            [&](int r) { return compareToKeys(r, keys) < 0; });
    const auto upper = std::partition_point(lower, m_records.end(),
                                            [&](int r) { return compareToKeys(r, keys) == 0; });
    return {static_cast<int>(lower - m_records.begin()), static_cast<int>(upper - m_records.begin())};
}

}  // namespace rl::platform
