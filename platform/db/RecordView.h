#pragma once

#include "platform/db/KeyValues.h"

#include <QtGlobal>

#include <functional>

namespace rl::platform {

// The records a table shows, in its index order, with a position among them.
// Records are named by their offset in the table file.
class RecordView {
public:
    virtual ~RecordView() = default;

    virtual int count() const = 0;
    // Moves to the first record; false when there is none.
    virtual bool first() = 0;
    // Moves to the next record; false, staying on the last, when none follows.
    virtual bool next() = 0;
    // The record at the position; -1 before the first move or when empty.
    virtual qsizetype current() const = 0;
    // Moves to the first record holding key; false, staying, when none does.
    virtual bool seekKey(const paradox::KeyValues& key) = 0;
    // Moves to the first record for which matches holds; false, staying,
    // when none does.
    virtual bool seek(const std::function<bool(qsizetype)>& matches) = 0;
};

}  // namespace rl::platform
