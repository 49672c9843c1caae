#pragma once

#include "engine/RLCustomControl.h"
#include "engine/controls/RLLineBreaker.h"

#include <optional>

namespace rl {

// Text broken into lines: the base of memos. With AutoSize its height follows
// the lines of the caption in the control's width, and by default it grows or
// shrinks its band with it (beSiteExpander).
class TRLCustomMultiLine : public TRLCustomControl {
    Q_OBJECT
public:
    explicit TRLCustomMultiLine(QObject* owner = nullptr);

    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value);
    // Kept with the layout; lines are never cut to whole rows.
    bool IntegralHeight() const { return m_integralHeight; }
    void SetIntegralHeight(bool value) { m_integralHeight = value; }

    TRLAutoSizeDims AutoSizeDims() const override { return adHeight; }
    QSize MeasureSize() override;
    void Render() override;

protected:
    void refreshCaption() { SetCaption(PrintText()); }
    // The same at creation, keeping the size a new memo has.
    void startCaption();

private:
    // Lays the text out in rect, one line-height row per line, until the rows
    // pass maxHeight; records each line on surface when one is given. Returns
    // the height the rows take.
    int layOut(const QString& text, int maxHeight, int maxWidth, const TRect& rect,
               TRLGraphicSurface* surface);
    void recordLine(TRLGraphicSurface& surface, const TRLTextLine& line, const TRect& rect);
    TRLLineBreaker& breaker();

    bool m_wordWrap = true;
    bool m_integralHeight = false;
    std::optional<TRLSurfaceFont> m_breakerFont;
    std::optional<TRLLineBreaker> m_breaker;
};

}  // namespace rl
