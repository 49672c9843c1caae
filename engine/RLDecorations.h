#pragma once

#include "common/RLGeometry.h"
#include "engine/RLTypes.h"

#include <QColor>

namespace rl {

class TRLBackground;
class TRLBorders;
class TRLDegradeEffect;
class TRLGraphicSurface;

// What a site draws behind its controls.
struct TRLSiteDecorations {
    QColor color;
    bool transparent = true;
    const TRLDegradeEffect* degrade = nullptr;
    const TRLBackground* background = nullptr;
    const TRLBorders* borders = nullptr;
};

// A site's decoration step, as one group: the gradient from the site's colour
// when it has a direction and an opposite colour of its own, else the plain
// fill unless transparent; then the background picture, then the borders.
void RenderSiteDecorations(TRLGraphicSurface& surface, const TRect& rect,
                           const TRLSiteDecorations& decorations, TRLPrintQuality quality);

}  // namespace rl
