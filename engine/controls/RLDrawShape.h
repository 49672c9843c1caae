#pragma once

#include "common/RLGeometry.h"
#include "engine/RLTypes.h"

#include <QStringList>

namespace rl {

// The points of drawn shapes; fitting, rotating and centring them are the
// point-list helpers of RLGeometry.h.

// The points of a kind in its own unit coordinates (none for dkCustom).
TPointArray shapePoints(TRLDrawKind kind);

// The lines of DrawData for a kind: one "x y" line per point.
QStringList shapeDrawData(TRLDrawKind kind);

// Reads DrawData: runs of digits separated by blanks, tabs, line ends or the
// byte 26, taken in (x, y) pairs; reading stops at any other character and a
// last number without its pair is dropped.
TPointArray parseDrawData(const QStringList& lines);

}  // namespace rl
