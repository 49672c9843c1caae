#pragma once

#include "platform/db/BlockChain.h"
#include "platform/db/ParadoxTable.h"
#include "platform/db/RecordView.h"

namespace rl::platform {

// The whole table in record order, walked along the chain of data blocks
// as it is moved, so that nothing is read ahead of need.
class ChainView : public RecordView {
public:
    explicit ChainView(const paradox::ParadoxTable& table) : m_table(table) {}

    // The count the header gives.
    int count() const override { return static_cast<int>(m_table.header().recordCount); }
    bool first() override;
    bool next() override;
    qsizetype current() const override;
    bool seekKey(const paradox::KeyValues& key) override;
    bool seek(const std::function<bool(qsizetype)>& matches) override;

private:
    // The first record from block number on, skipping empty blocks.
    bool firstFrom(int number);
    void moveTo(qsizetype record);

    const paradox::ParadoxTable& m_table;
    paradox::DataBlock m_block;
    int m_index = -1;
    int m_steps = 0;
};

}  // namespace rl::platform
