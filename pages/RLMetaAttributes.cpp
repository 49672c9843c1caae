/*
 * Serialises recorded colours, pens, brushes and fonts field by field through the byte writer and
 * reads them back in the same order. Pens, brushes and fonts embed a colour through writeColor and
 * readColor. The read functions must mirror the write functions exactly, because the stream
 * carries no field tags.
 */
#include "pages/RLMetaAttributes.h"

#include "pages/RLByteStream.h"

namespace rl {

void writeColor(TRLByteWriter& out, const TRLMetaColor& color)
{
    out.writeByte(color.red);
    out.writeByte(color.green);
    out.writeByte(color.blue);
}

void writePen(TRLByteWriter& out, const TRLMetaPen& pen)
{
    writeColor(out, pen.color);
    out.writeByte(pen.mode);
    out.writeByte(pen.style);
    // The width goes last as four bytes, which makes the pen's nine: three for colour, one for
    // mode, one for style and four for width.
    out.writeInt32(pen.width);
}

void writeBrush(TRLByteWriter& out, const TRLMetaBrush& brush)
{
    writeColor(out, brush.color);
    out.writeByte(brush.style);
}

void writeFont(TRLByteWriter& out, const TRLMetaFont& font)
{
    out.writeInt32(font.pixelsPerInch);
    out.writeByte(font.charset);
    writeColor(out, font.color);
    out.writeInt32(font.height);
    out.writeInt32(font.nameIndex);
    out.writeByte(font.pitch);
    out.writeInt32(font.size);
    out.writeByte(font.style);
}

TRLMetaColor readColor(TRLByteReader& in)
{
    TRLMetaColor color;
    color.red = in.readByte();
    color.green = in.readByte();
    color.blue = in.readByte();
    return color;
}

TRLMetaPen readPen(TRLByteReader& in)
{
    TRLMetaPen pen;
    pen.color = readColor(in);
    pen.mode = static_cast<TRLMetaPenMode>(in.readByte());
    pen.style = static_cast<TRLMetaPenStyle>(in.readByte());
    pen.width = in.readInt32();
    return pen;
}

TRLMetaBrush readBrush(TRLByteReader& in)
{
    TRLMetaBrush brush;
    brush.color = readColor(in);
    brush.style = static_cast<TRLMetaBrushStyle>(in.readByte());
    return brush;
}

TRLMetaFont readFont(TRLByteReader& in)
{
    TRLMetaFont font;
    font.pixelsPerInch = in.readInt32();
    font.charset = in.readByte();
    font.color = readColor(in);
    font.height = in.readInt32();
    font.nameIndex = in.readInt32();
    font.pitch = static_cast<TRLMetaFontPitch>(in.readByte());
    font.size = in.readInt32();
    // The style is kept as raw bits rather than cast to TRLMetaFontStyle, because several bits may
    // be set together.
    font.style = in.readByte();
    return font;
}

}  // namespace rl
