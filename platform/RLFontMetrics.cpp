#include "platform/RLFontMetrics.h"

#include "common/RLError.h"
#include "common/RLRound.h"
#include "common/RLWin1252.h"
#include "platform/RLFontService.h"

#include <QRawFont>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform {

namespace {

[[noreturn]] void failReading()
{
    throw RLError(u"GetOutlineTextMetrics failed"_s);
}

// A big-endian font table whose every read is checked against its length.
class TableReader {
public:
    TableReader(QByteArray bytes, qsizetype minimumLength) : m_bytes(std::move(bytes))
    {
        if (m_bytes.size() < minimumLength)
            failReading();
    }
    qsizetype size() const { return m_bytes.size(); }
    quint16 u16(qsizetype offset) const
    {
        if (offset < 0 || offset + 2 > m_bytes.size())
            failReading();
        return quint16((quint8(m_bytes[offset]) << 8) | quint8(m_bytes[offset + 1]));
    }
    qint16 s16(qsizetype offset) const { return qint16(u16(offset)); }
    qint32 s32(qsizetype offset) const { return qint32((quint32(u16(offset)) << 16) | u16(offset + 2)); }

private:
    QByteArray m_bytes;
};

QString styleText(unsigned style)
{
    QString text;
    if (style & fsBold)
        text += u"Bold"_s;
    if (style & fsItalic)
        text += u"Italic"_s;
    if (style & fsUnderline)
        text += u"Underline"_s;
    if (style & fsStrikeOut)
        text += u"StrikeOut"_s;
    return text;
}

// Table layouts as the OpenType font format defines them: head, hhea, OS/2,
// post, hmtx.
struct Tables {
    explicit Tables(const OutlineFontSource& source)
        : head(source.table("head"), 54)
        , hhea(source.table("hhea"), 36)
        , os2(source.table("OS/2"), 78)
        , post(source.table("post"), 32)
        , hmtx(source.table("hmtx"), 4)
    {
    }
    TableReader head, hhea, os2, post, hmtx;
};

class Scaler {
public:
    explicit Scaler(int unitsPerEm) : m_factor(1000.0 / unitsPerEm) {}
    int operator()(int fontUnits) const { return roundToInt(fontUnits * m_factor); }

private:
    double m_factor;
};

int advanceOf(const Tables& tables, quint32 glyph)
{
    const qsizetype metricCount = tables.hhea.u16(34);
    if (metricCount == 0)
        failReading();
    // Glyphs past the last long metric share its advance.
    const qsizetype index = std::min<qsizetype>(glyph, metricCount - 1);
    return tables.hmtx.u16(index * 4);
}

void fillWidths(TRLMetaFontMetrics& metrics, const Tables& tables, const OutlineFontSource& source,
                const Scaler& scale)
{
    const quint16 first = tables.os2.u16(64);
    const quint16 last = tables.os2.u16(66);
    // Some faces name 33 as their first character though they map the blank;
    // a reader would then space words by the missing width, 0.
    constexpr int kBlank = 32;
    metrics.firstChar = std::min<int>({first, kBlank, 255});
    metrics.lastChar = std::min<int>(last, 255);
    for (int code = metrics.firstChar; code <= metrics.lastChar; ++code) {
        const char byte = char(code);
        const QString character = fromWin1252(&byte, 1);
        metrics.widths[code] = scale(advanceOf(tables, source.glyphFor(character.at(0))));
    }
}

void fillDescriptor(TRLMetaFontDescriptor& d, const Tables& tables, const Scaler& scale)
{
    d.boxLeft = scale(tables.head.s16(36));
    d.boxBottom = scale(tables.head.s16(38));
    d.boxRight = scale(tables.head.s16(40));
    d.boxTop = scale(tables.head.s16(42));
    d.italicAngle = roundToInt(tables.post.s32(4) / 65536.0 * 10.0);
    d.ascent = scale(tables.os2.u16(74));
    d.descent = scale(tables.os2.u16(76));
    d.leading = scale(tables.os2.u16(74) + tables.os2.u16(76)) - 1000;
    d.maxWidth = scale(tables.hhea.u16(10));
    d.avgWidth = scale(tables.os2.s16(2));
    // Cap and x height exist from OS/2 version 2 on; older fonts get the
    // ascent as cap height and no x height, which PDF readers accept.
    const bool hasHeights = tables.os2.u16(0) >= 2 && tables.os2.size() >= 90;
    d.capHeight = hasHeights ? scale(tables.os2.s16(88)) : d.ascent;
    d.xHeight = hasHeights ? scale(tables.os2.s16(86)) : 0;
}

}  // namespace

TRLMetaFontMetrics fontMetricsFromOutline(const OutlineFontSource& source, const QString& name,
                                          unsigned style)
{
    if (source.table("head").isEmpty() || source.table("hhea").isEmpty())
        throw RLError(u"Invalid font for GetOutlineTextMetrics"_s);
    const Tables tables(source);
    const int unitsPerEm = tables.head.u16(18);
    if (unitsPerEm == 0)
        failReading();
    const Scaler scale(unitsPerEm);

    TRLMetaFontMetrics metrics;
    // TrueType outlines come as "glyf" with its index "loca"; the index is
    // the one to ask for, a few kilobytes where the outlines are a megabyte
    // read from the font file and copied.
    metrics.isTrueType = !source.table("loca").isEmpty();
    metrics.faceName = name;
    fillWidths(metrics, tables, source, scale);
    metrics.descriptor.fontName = name;
    metrics.descriptor.styleText = styleText(style);
    fillDescriptor(metrics.descriptor, tables, scale);
    return metrics;
}

TRLMetaFontMetrics fontMetrics(const QString& name, unsigned style)
{
    // 750 points at 96 pixels per inch: an em of 1000 pixels.
    const QRawFont raw = QRawFont::fromFont(platformFont(FontRequest{name, 750, style, 96}));
    if (!raw.isValid())
        throw RLError(u"Invalid font for GetOutlineTextMetrics"_s);
    OutlineFontSource source;
    source.table = [&raw](const char* tag) { return raw.fontTable(tag); };
    source.glyphFor = [&raw](QChar character) {
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString(character));
        return glyphs.isEmpty() ? 0u : glyphs.first();
    };
    return fontMetricsFromOutline(source, name, style);
}

}  // namespace rl::platform
