/*
 * Converts the page formats' colour, pen, brush and font records to and from the platform canvas
 * and Qt types. TRLPaintFactors maps page coordinates to a device by scale and origin. Pen modes
 * and styles, and brush styles, that lie outside the known ranges fall back to Copy and Solid.
 * Font sizes follow the ratio between the font's pixels per inch and the device's, and 0 in either
 * means 96.
 */
#include "pages/RLMetaVCL.h"

#include "common/RLRound.h"
#include "platform/RLFontService.h"

namespace rl {

namespace {

// The platform's "default" character set, which the layouts' fonts carry.
constexpr std::uint8_t kDefaultCharset = 1;
constexpr int kScreenPixelsPerInch = 96;

// A 0 resolution means none was recorded or given, so screen resolution is used.
int orScreen(int pixelsPerInch)
{
    return pixelsPerInch == 0 ? kScreenPixelsPerInch : pixelsPerInch;
}

}  // namespace

QPoint TRLPaintFactors::map(const QPoint& point) const
{
    // With x0 10 and fx 2, x 3 maps to 16.
    return QPoint(x0 + roundToInt(point.x() * fx), y0 + roundToInt(point.y() * fy));
}

QRect TRLPaintFactors::map(const TRect& rect) const
{
    const QPoint topLeft = map(QPoint(rect.left, rect.top));
    const QPoint bottomRight = map(QPoint(rect.right, rect.bottom));
    // The two corners are mapped separately, so rounding can change width and height by a pixel.
    return toQRect(TRect{topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()});
}

QColor ToColor(const TRLMetaColor& color)
{
    return QColor(color.red, color.green, color.blue);
}

TRLMetaColor FromColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return TRLMetaColor{std::uint8_t(rgb.red()), std::uint8_t(rgb.green()), std::uint8_t(rgb.blue())};
}

platform::CanvasPen ToCanvasPen(const TRLMetaPen& pen, double fx)
{
    platform::CanvasPen result;
    result.color = ToColor(pen.color);
    // Values outside the platform's ranges fall back, so a damaged record never gives an undefined
    // mode or style.
    result.mode = pen.mode >= mpmBlack && pen.mode <= mpmNotXor ? platform::PenMode(pen.mode)
                                                                : platform::PenMode::Copy;
    result.style = pen.style >= mpsSolid && pen.style <= mpsInsideFrame ? platform::PenStyle(pen.style)
                                                                       : platform::PenStyle::Solid;
    // Thin pens stay one device pixel at any scale; wide ones never vanish.
    result.width = pen.width >= 2 ? std::max(1, int(pen.width * fx)) : pen.width;
    return result;
}

platform::CanvasBrush ToCanvasBrush(const TRLMetaBrush& brush)
{
    const bool known = brush.style >= mbsSolid && brush.style <= mbsDiagCross;
    return platform::CanvasBrush{ToColor(brush.color),
                                 known ? platform::BrushStyle(brush.style) : platform::BrushStyle::Solid};
}

QFont ToDeviceFont(const TRLMetaFont& font, const QString& name, double fy, int devicePixelsPerInch)
{
    const int devicePpi = orScreen(devicePixelsPerInch);
    // Size 10 at fy 1, recorded at 96 ppi, gives round(10 * 96 / 600) = 2 points for a 600 ppi
    // device.
    const int points = roundToInt(font.size * fy * orScreen(font.pixelsPerInch) / devicePpi);
    QFont result = platform::platformFont(platform::FontRequest{name, points, font.style, devicePpi});
    // Only a fixed pitch is forced. Other pitches keep whatever the platform font has.
    if (font.pitch == mfpFixed)
        result.setFixedPitch(true);
    return result;
}

TRLMetaPen FromCanvasPen(const platform::CanvasPen& pen)
{
    // These casts do not check ranges, unlike the conversions the other way.
    return TRLMetaPen{FromColor(pen.color), TRLMetaPenMode(pen.mode), TRLMetaPenStyle(pen.style),
                      std::int32_t(pen.width)};
}

TRLMetaBrush FromCanvasBrush(const platform::CanvasBrush& brush)
{
    return TRLMetaBrush{FromColor(brush.color), TRLMetaBrushStyle(brush.style)};
}

TRLMetaFont FromDeviceFont(const QFont& font, const QColor& color, TRLGraphicSurface& surface)
{
    // Qt's pixelSize is not positive for a font given in points. Points then become pixels at 96
    // ppi, so 12 points give 16.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize()
                                            : roundToInt(font.pointSizeF() * kScreenPixelsPerInch / 72.0);
    TRLMetaFont result;
    result.pixelsPerInch = kScreenPixelsPerInch;
    result.charset = kDefaultCharset;
    result.color = FromColor(color);
    // Height holds the pixel size negated, so 16 pixels give -16.
    result.height = -pixels;
    // The record refers to the face name by index, so it is only valid on this surface.
    result.nameIndex = surface.internFontName(font.family());
    result.pitch = font.fixedPitch() ? mfpFixed : mfpDefault;
    result.size = platform::pointsFromPixels(pixels);
    result.style = std::uint8_t((font.bold() ? mfsBold : 0) | (font.italic() ? mfsItalic : 0)
                                | (font.underline() ? mfsUnderline : 0) | (font.strikeOut() ? mfsStrikeOut : 0));
    return result;
}

}  // namespace rl
