#include "engine/RLPlatformControls.h"

#include "pages/RLGraphicSurface.h"

namespace rl {

namespace {

// A widget on a site is never shown on screen, so "visible" means "not
// hidden on purpose".
bool hiddenOnPurpose(const QWidget& widget)
{
    return widget.testAttribute(Qt::WA_WState_ExplicitShowHide) && widget.isHidden();
}

}  // namespace

void PrintPlatformControls(TRLGraphicSurface& surface, const QList<QPointer<QWidget>>& widgets)
{
    for (const QPointer<QWidget>& widget : widgets) {
        if (!widget || hiddenOnPurpose(*widget) || widget->width() <= 0 || widget->height() <= 0)
            continue;
        const platform::Picture picture{platform::Picture::Kind::Bitmap, widget->grab().toImage()};
        surface.Draw(widget->x(), widget->y(), picture, false);
    }
}

}  // namespace rl
