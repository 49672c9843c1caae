#pragma once

#include <QColor>

namespace rl::platform {

// The sixteen binary raster modes of a pen, numbered as recorded pens keep
// them. Each combines the pen (or brush) colour P with the destination D.
enum class PenMode {
    Black = 1,    // 0
    White,        // 1
    Nop,          // D
    Not,          // ~D
    Copy,         // P
    NotCopy,      // ~P
    MergePenNot,  // P | ~D
    MaskPenNot,   // P & ~D
    MergeNotPen,  // ~P | D
    MaskNotPen,   // ~P & D
    Merge,        // P | D
    NotMerge,     // ~(P | D)
    Mask,         // P & D
    NotMask,      // ~(P & D)
    Xor,          // P ^ D
    NotXor,       // ~(P ^ D)
};

enum class PenStyle { Solid = 1, Dash, Dot, DashDot, DashDotDot, Clear, InsideFrame };

enum class BrushStyle {
    Solid = 1,
    Clear,
    Horizontal,
    Vertical,
    ForwardDiagonal,
    BackwardDiagonal,
    Cross,
    DiagonalCross,
};

// Width 0 and 1 are the thinnest line the device draws (one device pixel).
struct CanvasPen {
    QColor color = Qt::black;
    PenMode mode = PenMode::Copy;
    PenStyle style = PenStyle::Solid;
    int width = 1;
};

struct CanvasBrush {
    QColor color = Qt::white;
    BrushStyle style = BrushStyle::Solid;
};

}  // namespace rl::platform
