#pragma once

#include <cstdint>

namespace rl {

class TRLByteReader;
class TRLByteWriter;

// A colour as recorded: already resolved to red, green and blue.
struct TRLMetaColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const TRLMetaColor&) const = default;
};

// Raster mode of a recorded pen. Codes read from a stream may lie outside the
// enumeration; whoever turns them into a device attribute falls back to copy.
enum TRLMetaPenMode : std::uint8_t {
    mpmBlack = 1, mpmWhite, mpmNop, mpmNot, mpmCopy, mpmNotCopy, mpmMergePenNot, mpmMaskPenNot,
    mpmMergeNotPen, mpmMaskNotPen, mpmMerge, mpmNotMerge, mpmMask, mpmNotMask, mpmXor, mpmNotXor,
};

// Line style of a recorded pen; out of range falls back to solid.
enum TRLMetaPenStyle : std::uint8_t {
    mpsSolid = 1, mpsDash, mpsDot, mpsDashDot, mpsDashDotDot, mpsClear, mpsInsideFrame,
};

// Fill style of a recorded brush; out of range falls back to solid.
enum TRLMetaBrushStyle : std::uint8_t {
    mbsSolid = 1, mbsClear, mbsHorizontal, mbsVertical, mbsFDiagonal, mbsBDiagonal, mbsCross,
    mbsDiagCross,
};

// Pitch of a recorded font; out of range falls back to default.
enum TRLMetaFontPitch : std::uint8_t { mfpDefault = 1, mfpVariable, mfpFixed };

// Style bits of a recorded font (the same values as platform::FontStyleBits).
enum TRLMetaFontStyle : std::uint8_t {
    mfsBold = 1, mfsItalic = 2, mfsUnderline = 4, mfsStrikeOut = 8,
};

struct TRLMetaPen {
    TRLMetaColor color;
    TRLMetaPenMode mode = mpmCopy;
    TRLMetaPenStyle style = mpsSolid;
    std::int32_t width = 0;  // page pixels; 0 is the thinnest line the device draws

    bool operator==(const TRLMetaPen&) const = default;
};

struct TRLMetaBrush {
    TRLMetaColor color;
    TRLMetaBrushStyle style = mbsSolid;

    bool operator==(const TRLMetaBrush&) const = default;
};

// A recorded font. The face name lives in the owning surface's FontNames;
// nameIndex points into that list (see TRLTextObject::fontName).
struct TRLMetaFont {
    std::int32_t pixelsPerInch = 72;
    std::uint8_t charset = 0;
    TRLMetaColor color;
    std::int32_t height = 0;  // as recorded; kept but not used when drawing
    std::int32_t nameIndex = 0;
    TRLMetaFontPitch pitch = mfpDefault;
    std::int32_t size = 0;  // points
    std::uint8_t style = 0;  // TRLMetaFontStyle bits

    bool operator==(const TRLMetaFont&) const = default;
};

// Stream forms: colour 3 bytes, pen 9, brush 4, font 22.
void writeColor(TRLByteWriter& out, const TRLMetaColor& color);
void writePen(TRLByteWriter& out, const TRLMetaPen& pen);
void writeBrush(TRLByteWriter& out, const TRLMetaBrush& brush);
void writeFont(TRLByteWriter& out, const TRLMetaFont& font);
TRLMetaColor readColor(TRLByteReader& in);
TRLMetaPen readPen(TRLByteReader& in);
TRLMetaBrush readBrush(TRLByteReader& in);
TRLMetaFont readFont(TRLByteReader& in);

}  // namespace rl
