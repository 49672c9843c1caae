#pragma once

#include "engine/RLDataBinding.h"
#include "engine/controls/RLLabel.h"

namespace rl {

// The value of a data field or formula in one line, optionally formatted with
// DisplayMask (formulas only) and set into Text.
class TRLCustomDBText : public TRLCustomLabel, public TRLDataBoundControl {
    Q_OBJECT
public:
    explicit TRLCustomDBText(QObject* owner = nullptr);

    QString DisplayMask() const { return m_displayMask; }
    void SetDisplayMask(const QString& value) { m_displayMask = value; }
    // A "#" in Text is replaced by the value; without one Text goes before it.
    QString Text() const { return m_text; }
    void SetText(const QString& value);

protected:
    QString OwnText() const override;
    void DataChanged() override { refreshCaption(); }

private:
    QString valueText() const;
    QString formulaText() const;

    QString m_displayMask;
    QString m_text;
};

class TRLDBText : public TRLCustomDBText {
    Q_OBJECT
public:
    explicit TRLDBText(QObject* owner = nullptr) : TRLCustomDBText(owner) {}
};

}  // namespace rl
