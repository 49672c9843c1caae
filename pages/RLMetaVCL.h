#pragma once

// Drawing pages on a device: a surface's recorded objects replayed onto a
// canvas at any scale, with the conversions from recorded attributes to
// device ones and back. Picture Data is encoded and decoded by
// platform/RLPicture.h; text is measured by platform/RLFontService.h; the
// font metrics for the PDF writer come from platform/RLFontMetrics.h.

#include "common/RLGeometry.h"
#include "pages/RLMetaFile.h"
#include "platform/RLCanvas.h"
#include "platform/RLFontMetrics.h"
#include "platform/RLPicture.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>

namespace rl {

using platform::TRLMetaFontDescriptor;
using platform::TRLMetaFontMetrics;

// Device pixels per page pixel and the device position of the page's
// top-left corner. Coordinates map as (x0 + round(x * fx), y0 + round(y * fy)).
struct TRLPaintFactors {
    double fx = 1.0;
    double fy = 1.0;
    int x0 = 0;
    int y0 = 0;

    QPoint map(const QPoint& point) const;
    // Corner by corner, as a QRect (width = right - left).
    QRect map(const TRect& rect) const;
};

// Paints the whole surface scaled into rect (device pixels). The surface's
// clip state is used while painting, so a surface is painted by one caller at
// a time.
void PaintTo(TRLGraphicSurface& surface, platform::Canvas& canvas, const QRect& rect);
// The same where only the rows of visible (device pixels, the part of the
// window to be painted) will show: texts that cannot reach them are skipped.
void PaintTo(TRLGraphicSurface& surface, platform::Canvas& canvas, const QRect& rect, const QRect& visible);

// Paints one object; PaintTo uses it, and so can a device with a mapping of
// its own (the printer).
void PaintObject(const TRLGraphicObject& object, platform::Canvas& canvas, const TRLPaintFactors& factors);

// Draws one line of text in the canvas's current font: x is the left of a
// left-aligned or justified text, y the top of a top-laid text; alignment and
// layout codes as recorded (TRLMetaTextAlignment, TRLMetaTextLayout).
void PaintText(platform::Canvas& canvas, const QRect& rect, int x, int y, const QString& text,
               int alignment, int layout, std::uint16_t flags);

// A line from the pen position to point; a wide pen with a dashed style is
// drawn dash by dash, with the brush colour (unless clear) in the gaps.
void LineToDashed(platform::Canvas& canvas, const QPoint& point);

// Recorded attributes to device ones. Pens of width 2 or more scale by fx,
// truncated, never below 1; codes out of range give copy, solid and solid.
platform::CanvasPen ToCanvasPen(const TRLMetaPen& pen, double fx);
platform::CanvasBrush ToCanvasBrush(const TRLMetaBrush& brush);
// The font in points round(size * fy * recorded ppi / device ppi), drawn at a
// whole number of device pixels.
QFont ToDeviceFont(const TRLMetaFont& font, const QString& name, double fy, int devicePixelsPerInch);
QColor ToColor(const TRLMetaColor& color);

// Device attributes to recorded ones; the font's face name is interned in the
// surface's FontNames.
TRLMetaColor FromColor(const QColor& color);
TRLMetaPen FromCanvasPen(const platform::CanvasPen& pen);
TRLMetaBrush FromCanvasBrush(const platform::CanvasBrush& brush);
TRLMetaFont FromDeviceFont(const QFont& font, const QColor& color, TRLGraphicSurface& surface);

}  // namespace rl
