#include "engine/controls/RLLabel.h"

#include "engine/RLBorderExtent.h"
#include "engine/controls/RLTextCodes.h"

namespace rl {

namespace {

constexpr int kCreatedWidth = 65;
constexpr int kCreatedHeight = 17;

}  // namespace

TRLCustomLabel::TRLCustomLabel(QObject* owner) : TRLCustomControl(owner)
{
    SetAutoSize(true);
    SetBounds(0, 0, kCreatedWidth, kCreatedHeight);
}

void TRLCustomLabel::startCaption()
{
    refreshCaption();
    SetBounds(0, 0, kCreatedWidth, kCreatedHeight);
}

QSize TRLCustomLabel::MeasureSize()
{
    if (!AutoSize())
        return TRLCustomControl::MeasureSize();
    return addBorderExtent(m_measure.spaced(Font(), Caption()), *Borders(), BorderQuality(), adWidth | adHeight);
}

void TRLCustomLabel::Render()
{
    TRLCustomControl::Render();
    TRLGraphicSurface& surface = *ParentSurface();
    NewGroup();
    const TRLSurfaceFont font = Font();
    surface.setFont(font);
    const TRect r = ContentRect();
    const QString text = Caption();
    // The caption was measured with one trailing blank; half of that blank
    // goes before the text, so the text sits in the middle of its cell.
    const int s = m_measure.blank(font).width() / 2;
    // Only a text set against the right, the bottom or the middle needs its
    // extent: most captions of a row do not, and some are its longest texts.
    const bool measured = Alignment() == taRightJustify || Alignment() == taCenter || Layout() == tlCenter
                          || Layout() == tlBottom;
    const QSize extent = measured ? m_measure.spaced(font, text) : QSize();
    int x = s + r.left;
    if (Alignment() == taRightJustify)
        x = s + r.right - extent.width();
    else if (Alignment() == taCenter)
        x = s + (r.left + r.right - extent.width()) / 2;
    int y = r.top;
    if (Layout() == tlCenter)
        y = (r.top + r.bottom - extent.height()) / 2;
    else if (Layout() == tlBottom)
        y = r.bottom - extent.height();
    TRLMetaBrush brush = surface.brush();
    brush.style = mbsClear;
    surface.setBrush(brush);
    const std::uint16_t flags = AutoSize() ? tfAutoSize | tfKeepWhole : tfKeepWhole;
    surface.TextRect(r, x, y, text, metaAlignment(Alignment()), metaLayout(Layout()), flags);
}

}  // namespace rl
