#pragma once

#include "platform/RLCanvasTypes.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

namespace rl::platform {

// The composition mode that gives a raster mode on a raster-engine device.
QPainter::CompositionMode compositionModeFor(PenMode mode);

// The Qt pen for a canvas pen, in device pixels. Width 0 and 1 give a
// cosmetic one-pixel pen. Dashed styles keep their dashes only on thin pens:
// a wide pen with a dashed style draws solid, as on the original platform
// (wide dashed lines are drawn piecewise by the caller).
QPen qtPen(const CanvasPen& pen);

// The Qt brush for a canvas brush; hatches leave their gaps transparent.
QBrush qtBrush(const CanvasBrush& brush);

}  // namespace rl::platform
