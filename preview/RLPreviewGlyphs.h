#pragma once

#include <QPixmap>

namespace rl {

// The small pictures of the preview window's toolbar buttons, drawn in code
// on a transparent background at the sizes the toolbar was laid out for.
enum class TRLPreviewGlyph {
    PrinterSetup,  // a printer with paper, 17 x 18
    First,         // double arrow left, 14 x 12
    Prior,         // arrow left, 14 x 12
    Next,          // arrow right, 14 x 12
    Last,          // double arrow right, 14 x 12
    ZoomDown,      // magnifier over a sheet, minus, 18 x 18
    ZoomUp,        // magnifier over a sheet, plus, 18 x 18
    Views,         // divider with arrows up and down, 16 x 15
    Edit,          // mouse pointer, 16 x 15
    Emblem,        // the report library's emblem, 20 x 20
};

QPixmap previewGlyph(TRLPreviewGlyph glyph);

}  // namespace rl
