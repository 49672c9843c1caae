#pragma once

#include "engine/RLCustomControl.h"
#include "engine/controls/RLTextMeasure.h"

namespace rl {

// A one-line text: the base of labels, data texts and system information.
// With AutoSize its width follows the caption followed by one blank.
class TRLCustomLabel : public TRLCustomControl {
    Q_OBJECT
public:
    explicit TRLCustomLabel(QObject* owner = nullptr);

    TRLAutoSizeDims AutoSizeDims() const override { return adWidth; }
    QSize MeasureSize() override;
    void Render() override;

protected:
    // A label prints its caption: the one set while preparing, if any (an
    // event handler may set it before the label prints).
    QString OwnText() const override { return Caption(); }
    // Classes with a text of their own re-set their caption from it whenever
    // what it depends on changes.
    void refreshCaption() { SetCaption(PrintText()); }
    // The same at creation, keeping the size a new control has.
    void startCaption();

private:
    TRLTextMeasure m_measure;
};

// A fixed caption.
class TRLLabel : public TRLCustomLabel {
    Q_OBJECT
public:
    explicit TRLLabel(QObject* owner = nullptr) : TRLCustomLabel(owner) {}
};

}  // namespace rl
