/*
 * A RecordView over record offsets given at construction, which starts before the first record at
 * position -1 and reads key bytes from the table it refers to.
 */
#pragma once

#include "platform/db/ParadoxTable.h"
#include "platform/db/RecordView.h"

#include <vector>

namespace rl::platform {

// Records found and put in order beforehand: the range a master selects.
class RangeView : public RecordView {
public:
    RangeView(const paradox::ParadoxTable& table, std::vector<qsizetype> records)
        : m_table(table), m_records(std::move(records)) {}

    int count() const override { return static_cast<int>(m_records.size()); }
    bool first() override;
    bool next() override;
    qsizetype current() const override { return m_position < 0 ? -1 : m_records[m_position]; }
    bool seekKey(const paradox::KeyValues& key) override;
    bool seek(const std::function<bool(qsizetype)>& matches) override;

private:
    // Held by reference, so the table must outlive the view.
    const paradox::ParadoxTable& m_table;
    std::vector<qsizetype> m_records;
    int m_position = -1;
};

}  // namespace rl::platform
