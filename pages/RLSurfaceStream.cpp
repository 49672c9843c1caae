#include "pages/RLGraphicSurface.h"

#include "common/RLError.h"
#include "common/RLWin1252.h"
#include "pages/RLByteStream.h"
#include "pages/RLClipObjects.h"
#include "pages/RLImageObject.h"

#include <QIODevice>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

constexpr char kSignature[] = "RLGraphicSurface3\x1A";
constexpr qsizetype kSignatureSize = sizeof(kSignature) - 1;
// Type code and body length: the least an object takes in the stream.
constexpr qsizetype kObjectHeaderSize = 5;

void writeStrings(TRLByteWriter& out, const QStringList& strings)
{
    out.writeInt32(static_cast<std::int32_t>(strings.size()));
    for (const QString& text : strings)
        out.writeWin1252String(text);
}

QStringList readStrings(TRLByteReader& in)
{
    const std::int32_t count = in.readCount(4);
    QStringList strings;
    strings.reserve(count);
    for (std::int32_t i = 0; i < count; ++i) {
        const QByteArrayView bytes = in.readString();
        strings.append(fromWin1252(bytes.data(), bytes.size()));
    }
    return strings;
}

// The signature holds its end mark 0x1A only as its last byte, so a stream
// is good exactly when it begins with the whole signature.
void readSignature(TRLByteReader& in)
{
    if (in.readBytes(kSignatureSize) != QByteArrayView(kSignature, kSignatureSize))
        throwCorrupted();
}

// A new object of the kind a type code names, or null for a code this
// system does not know.
TRLGraphicObject* createOfType(TRLGraphicSurface& surface, std::uint8_t code)
{
    switch (code) {
    case otPixel: return &surface.createObject<TRLPixelObject>();
    case otLine: return &surface.createObject<TRLLineObject>();
    case otRectangle: return &surface.createObject<TRLRectangleObject>();
    case otText: return &surface.createObject<TRLTextObject>();
    case otFillRect: return &surface.createObject<TRLFillRectObject>();
    case otEllipse: return &surface.createObject<TRLEllipseObject>();
    case otPolygon: return &surface.createObject<TRLPolygonObject>();
    case otPolyline: return &surface.createObject<TRLPolylineObject>();
    case otImage: return &surface.createObject<TRLImageObject>();
    case otSetClipRect: return &surface.createObject<TRLSetClipRectObject>();
    case otResetClipRect: return &surface.createObject<TRLResetClipRectObject>();
    default: return nullptr;
    }
}

void readObjects(TRLGraphicSurface& surface, TRLByteReader& in, std::int32_t count)
{
    for (std::int32_t i = 0; i < count; ++i) {
        const std::uint8_t code = in.readByte();
        TRLByteReader body(in.readString());
        if (TRLGraphicObject* object = createOfType(surface, code))
            object->readBody(body);
    }
}

}  // namespace

QByteArray TRLGraphicSurface::SaveToBytes() const
{
    QByteArray bytes;
    TRLByteWriter out(bytes);
    SaveToWriter(out);
    out.finish();
    return bytes;
}

void TRLGraphicSurface::SaveToWriter(TRLByteWriter& out) const
{
    out.writeBytes(QByteArrayView(kSignature, kSignatureSize));
    out.writeInt32(m_width);
    out.writeInt32(m_height);
    writeStrings(out, m_macros.lines());
    writeStrings(out, m_fontNames);
    out.writeInt32(static_cast<std::int32_t>(m_objects.size()));
    for (const auto& object : m_objects) {
        out.writeByte(object->typeCode());
        const qsizetype lengthAt = out.reserveInt32();
        object->writeBody(out);
        out.patchInt32(lengthAt, static_cast<std::int32_t>(out.size() - lengthAt - 4));
    }
}

qsizetype TRLGraphicSurface::loadFrom(QByteArrayView bytes)
{
    Clear();
    TRLByteReader in(bytes);
    readSignature(in);
    m_width = in.readInt32();
    m_height = in.readInt32();
    for (const QString& line : readStrings(in))
        m_macros.append(line);
    m_fontNames.append(readStrings(in));
    const std::int32_t count = in.readCount(kObjectHeaderSize);
    m_objects.reserve(static_cast<std::size_t>(count));
    readObjects(*this, in, count);
    m_modified = false;
    return in.position();
}

void TRLGraphicSurface::LoadFromBytes(QByteArrayView bytes)
{
    loadFrom(bytes);
}

void TRLGraphicSurface::SaveToStream(QIODevice& stream) const
{
    const QByteArray bytes = SaveToBytes();
    if (stream.write(bytes) != bytes.size())
        throw RLError(stream.errorString());
}

void TRLGraphicSurface::LoadFromStream(QIODevice& stream)
{
    const qint64 start = stream.pos();
    const QByteArray bytes = stream.readAll();
    const qsizetype used = loadFrom(bytes);
    // Leave a seekable stream just after the surface, as a reader of the
    // stream form alone would.
    if (!stream.isSequential())
        stream.seek(start + used);
}

}  // namespace rl
