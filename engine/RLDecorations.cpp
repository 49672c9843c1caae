/*
 * Paints a site's background layers as one group, so each later layer covers the earlier: a
 * gradient or a solid fill, then the background picture, then the borders.
 */
#include "engine/RLDecorations.h"

#include "engine/RLBorders.h"
#include "engine/RLColors.h"
#include "engine/controls/RLBackground.h"
#include "engine/controls/RLDegradeEffect.h"
#include "pages/RLGraphicSurface.h"

namespace rl {

void RenderSiteDecorations(TRLGraphicSurface& surface, const TRect& rect,
                           const TRLSiteDecorations& decorations, TRLPrintQuality quality)
{
    NewGroup();
    const TRLDegradeEffect* degrade = decorations.degrade;
    // A gradient whose opposite colour equals the site's colour would be one flat colour, so that
    // case takes the plain fill instead.
    if (degrade && degrade->Direction() != ddNone
        && degrade->OppositeColor().rgb() != decorations.color.rgb()) {
        degrade->Render(surface, rect, decorations.color);
    } else if (!decorations.transparent) {
        surface.setBrush(TRLMetaBrush{metaColor(decorations.color), mbsSolid});
        surface.FillRect(rect);
    }
    // A null picture or null borders skip their layer.
    if (decorations.background)
        decorations.background->Render(surface, rect);
    if (decorations.borders)
        decorations.borders->Render(surface, rect, quality);
}

}  // namespace rl
