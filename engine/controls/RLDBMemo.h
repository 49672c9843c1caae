#pragma once

#include "engine/RLDataBinding.h"
#include "engine/controls/RLCustomMultiLine.h"

namespace rl {

// The plain text of a data field, or a formula's value, broken into lines.
class TRLCustomDBMemo : public TRLCustomMultiLine, public TRLDataBoundControl {
    Q_OBJECT
public:
    explicit TRLCustomDBMemo(QObject* owner = nullptr);

protected:
    QString OwnText() const override;
    void DataChanged() override { refreshCaption(); }
};

class TRLDBMemo : public TRLCustomDBMemo {
    Q_OBJECT
public:
    explicit TRLDBMemo(QObject* owner = nullptr) : TRLCustomDBMemo(owner) {}
};

}  // namespace rl
