/*
 * Stateless mappings from canvas pen modes, pens and brushes to their Qt counterparts, used when
 * painting on a QPainter. Each function takes one canvas value and builds the matching Qt object
 * from its style, width and color.
 */
#include "platform/RLQtAttributes.h"

#include <QList>

namespace rl::platform {

QPainter::CompositionMode compositionModeFor(PenMode mode)
{
    switch (mode) {
    case PenMode::Black: return QPainter::RasterOp_ClearDestination;
    case PenMode::White: return QPainter::RasterOp_SetDestination;
    case PenMode::Nop: return QPainter::CompositionMode_Destination;
    case PenMode::Not: return QPainter::RasterOp_NotDestination;
    // Copy maps to ordinary source-over, not a raster op, so a translucent pen color still blends
    // with what lies below.
    case PenMode::Copy: return QPainter::CompositionMode_SourceOver;
    case PenMode::NotCopy: return QPainter::RasterOp_NotSource;
    case PenMode::MergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case PenMode::MaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case PenMode::MergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case PenMode::MaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case PenMode::Merge: return QPainter::RasterOp_SourceOrDestination;
    case PenMode::NotMerge: return QPainter::RasterOp_NotSourceAndNotDestination;
    case PenMode::Mask: return QPainter::RasterOp_SourceAndDestination;
    case PenMode::NotMask: return QPainter::RasterOp_NotSourceOrNotDestination;
    case PenMode::Xor: return QPainter::RasterOp_SourceXorDestination;
    case PenMode::NotXor: return QPainter::RasterOp_NotSourceXorDestination;
    }
    // Reached only for a value outside the enum; it falls back to a plain copy.
    return QPainter::CompositionMode_SourceOver;
}

namespace {

// The original platform's dashes for one-pixel pens, in pixels.
QList<qreal> thinDashPattern(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash: return {18, 6};
    case PenStyle::Dot: return {3, 3};
    case PenStyle::DashDot: return {9, 6, 3, 6};
    case PenStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
    // Solid and any other style give an empty list, which the caller takes as "keep the line
    // solid".
    default: return {};
    }
}

}  // namespace

QPen qtPen(const CanvasPen& pen)
{
    if (pen.style == PenStyle::Clear)
        return QPen(Qt::NoPen);
    // Width 0 also lands here. A cosmetic width-1 pen keeps one device pixel under any transform,
    // and its dash lengths count in pixels: Dash draws 18 on and 6 off, repeating every 24 pixels.
    // Flat caps keep each dash from growing at its ends.
    if (pen.width <= 1) {
        QPen thin(pen.color, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        thin.setCosmetic(true);
        const QList<qreal> dashes = thinDashPattern(pen.style);
        if (!dashes.isEmpty())
            thin.setDashPattern(dashes);
        return thin;
    }
    // The style is ignored here, so every wide pen draws solid.
    return QPen(pen.color, pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QBrush qtBrush(const CanvasBrush& brush)
{
    switch (brush.style) {
    case BrushStyle::Clear: return QBrush(Qt::NoBrush);
    case BrushStyle::Horizontal: return QBrush(brush.color, Qt::HorPattern);
    case BrushStyle::Vertical: return QBrush(brush.color, Qt::VerPattern);
    case BrushStyle::ForwardDiagonal: return QBrush(brush.color, Qt::FDiagPattern);
    case BrushStyle::BackwardDiagonal: return QBrush(brush.color, Qt::BDiagPattern);
    case BrushStyle::Cross: return QBrush(brush.color, Qt::CrossPattern);
    case BrushStyle::DiagonalCross: return QBrush(brush.color, Qt::DiagCrossPattern);
    // Solid breaks out to the shared return below, which also covers values outside the enum.
    case BrushStyle::Solid: break;
    }
    return QBrush(brush.color, Qt::SolidPattern);
}

}  // namespace rl::platform
