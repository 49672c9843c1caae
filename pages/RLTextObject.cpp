#include "pages/RLTextObject.h"

#include "common/RLRound.h"
#include "common/RLWin1252.h"
#include "pages/RLByteStream.h"
#include "pages/RLGraphicStorage.h"
#include "pages/RLGraphicSurface.h"

namespace rl {

namespace {

std::optional<QString> macroValue(const TRLGraphicSurface& surface, const QString& name)
{
    if (std::optional<QString> value = surface.macros().find(name))
        return value;
    if (const TRLGraphicStorage* store = surface.storage())
        return store->findMacro(name);
    return std::nullopt;
}

}  // namespace

QString TRLTextObject::fontName() const
{
    const QStringList& names = surface().fontNames();
    if (m_font.nameIndex < 0 || m_font.nameIndex >= names.size())
        return {};
    return names.at(m_font.nameIndex);
}

void TRLTextObject::setFontName(const QString& name)
{
    m_font.nameIndex = surface().internFontName(name);
}

QString TRLTextObject::DisplayText() const
{
    QString result = m_text;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = result.indexOf(u'{', from);
        if (open < 0)
            break;
        const qsizetype close = result.indexOf(u'}', open + 1);
        if (close < 0)
            break;
        const QString name = result.sliced(open + 1, close - open - 1);
        if (const std::optional<QString> value = macroValue(surface(), name)) {
            result.replace(open, close - open + 1, *value);
            from = open + value->size();
        } else {
            from = close;
        }
    }
    return result;
}

void TRLTextObject::writeBody(TRLByteWriter& out) const
{
    TRLGraphicObject::writeBody(out);
    out.writeByte(m_alignment);
    out.writeByte(m_layout);
    out.writeInt32(m_origin.x());
    out.writeInt32(m_origin.y());
    out.writeInt16(static_cast<std::int16_t>(m_flags));
    out.writeWin1252String(m_text);
    writeBrush(out, m_brush);
    writeFont(out, m_font);
}

void TRLTextObject::readBody(TRLByteReader& in)
{
    TRLGraphicObject::readBody(in);
    m_alignment = static_cast<TRLMetaTextAlignment>(in.readByte());
    m_layout = static_cast<TRLMetaTextLayout>(in.readByte());
    m_origin.setX(in.readInt32());
    m_origin.setY(in.readInt32());
    m_flags = static_cast<std::uint16_t>(in.readInt16());
    const QByteArrayView text = in.readString();
    m_text = fromWin1252(text.data(), text.size());
    m_brush = readBrush(in);
    m_font = readFont(in);
}

void TRLTextObject::Assign(const TRLGraphicObject& source)
{
    TRLGraphicObject::Assign(source);
    const auto& text = static_cast<const TRLTextObject&>(source);
    m_alignment = text.m_alignment;
    m_layout = text.m_layout;
    m_origin = text.m_origin;
    m_flags = text.m_flags;
    m_text = text.m_text;
    m_brush = text.m_brush;
    m_font = text.m_font;
    if (&text.surface() != &surface())
        setFontName(text.fontName());
}

void TRLTextObject::rebind(TRLGraphicSurface& target)
{
    // Every text of a band moves onto its page: the name is looked up where
    // it stands, without a copy, unless the target is its own list.
    const QStringList& names = surface().fontNames();
    if (&target != &surface() && m_font.nameIndex >= 0 && m_font.nameIndex < names.size()) {
        const QString& name = names.at(m_font.nameIndex);
        TRLGraphicObject::rebind(target);
        m_font.nameIndex = target.internFontName(name);
        return;
    }
    const QString name = fontName();
    TRLGraphicObject::rebind(target);
    setFontName(name);
}

void TRLTextObject::Offset(int dx, int dy)
{
    TRLGraphicObject::Offset(dx, dy);
    m_origin += QPoint(dx, dy);
}

void TRLTextObject::Scale(double fx, double fy)
{
    TRLGraphicObject::Scale(fx, fy);
    m_origin = {roundToInt(m_origin.x() * fx), roundToInt(m_origin.y() * fy)};
    m_font.size = roundToInt(m_font.size * fy);
}

}  // namespace rl
