/*
 * Writes the font dictionaries of a PDF from a FontTable. indexFor gathers each face and style in
 * order of first use and allocates its object number at once, so pages can refer to a font before
 * its object exists; writeFonts runs once the pages are done and writes each entry under that
 * number. A standard Type 1 face gets a bare named dictionary. Any other face becomes a TrueType
 * dictionary with platform widths and a FontDescriptor object written right after it.
 */
#include "output/pdf/RLPDFFonts.h"

#include "output/pdf/RLPDFNumbers.h"
#include "output/pdf/RLPDFObjectWriter.h"
#include "platform/RLFontMetrics.h"
#include "platform/RLFontService.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace rl::pdf {

namespace {

// A line break goes before every 18th width, so the Widths array stays readable without growing
// long lines.
constexpr int kWidthsPerLine = 18;

// PDF Reference 1.3, section 5.5.1.
const std::array<QString, 14> kStandardFonts = {
    u"Courier"_s, u"Courier-Bold"_s, u"Courier-Oblique"_s, u"Courier-BoldOblique"_s,
    u"Helvetica"_s, u"Helvetica-Bold"_s, u"Helvetica-Oblique"_s, u"Helvetica-BoldOblique"_s,
    u"Symbol"_s, u"Times-Roman"_s, u"Times-Bold"_s, u"Times-Italic"_s, u"Times-BoldItalic"_s,
    u"ZapfDingbats"_s,
};

// Blanks only are dropped: "Times New Roman" becomes "TimesNewRoman"; case and other characters
// stay.
QString baseNameOf(const QString& name)
{
    QString base = name;
    base.remove(u' ');
    return base;
}

// Bold and italic combine into one suffix, then underline and strike-out follow: bold plus
// underline gives ",Bold,Underline", no style bits give an empty suffix.
QString styleSuffix(unsigned style)
{
    const bool bold = style & platform::fsBold;
    const bool italic = style & platform::fsItalic;
    QString suffix = bold && italic ? u",BoldItalic"_s
                     : bold         ? u",Bold"_s
                     : italic       ? u",Italic"_s
                                    : QString();
    if (style & platform::fsUnderline)
        suffix += u",Underline"_s;
    if (style & platform::fsStrikeOut)
        suffix += u",StrikeOut"_s;
    return suffix;
}

// For index 3 and "Arial,Bold" this gives
// "/Type/Font/Subtype/TrueType/Name/F3/BaseFont/Arial,Bold", so the F number matches the entry's
// 1-based index.
QByteArray nameLine(const char* subtype, int index, const QString& baseFont)
{
    return "/Type/Font/Subtype/" + QByteArray(subtype) + "/Name/F" + QByteArray::number(index)
           + "/BaseFont/" + baseFont.toLatin1();
}

// The widths are indexed by the character code itself, not by code - firstChar, and at() throws
// when a code lies past the vector. Each width is followed by a blank; writeLine ends the last
// line.
void writeWidths(ObjectWriter& writer, const platform::TRLMetaFontMetrics& metrics)
{
    Bytes& out = writer.buffer();
    for (int code = metrics.firstChar, count = 0; code <= metrics.lastChar; ++code, ++count) {
        if (count > 0 && count % kWidthsPerLine == 0)
            out.append("\r\n", 2);
        appendInteger(out, metrics.widths.at(static_cast<std::size_t>(code)));
        out.append(' ');
    }
    writer.writeLine();
}

void writeDescriptor(ObjectWriter& writer, int number, const QString& fontName,
                     const platform::TRLMetaFontDescriptor& d)
{
    writer.beginDictionary(number);
    writer.writeLine("/Type/FontDescriptor");
    writer.writeLine("/FontName/" + fontName.toLatin1());
    writer.writeLine("/Flags " + QByteArray::number(d.flags));
    writer.writeLine("/FontBBox [ " + QByteArray::number(d.boxLeft) + ' '
                     + QByteArray::number(d.boxBottom) + ' ' + QByteArray::number(d.boxRight)
                     + ' ' + QByteArray::number(d.boxTop) + " ]");
    // MissingWidth, StemV and StemH are fixed values; the rest come from the platform descriptor.
    writer.writeLine("/MissingWidth 0");
    writer.writeLine("/StemV 73");
    writer.writeLine("/StemH 73");
    writer.writeLine("/ItalicAngle " + QByteArray::number(d.italicAngle));
    writer.writeLine("/CapHeight " + QByteArray::number(d.capHeight));
    writer.writeLine("/XHeight " + QByteArray::number(d.xHeight));
    writer.writeLine("/Ascent " + QByteArray::number(d.ascent));
    writer.writeLine("/Descent " + QByteArray::number(d.descent));
    writer.writeLine("/Leading " + QByteArray::number(d.leading));
    writer.writeLine("/MaxWidth " + QByteArray::number(d.maxWidth));
    writer.writeLine("/AvgWidth " + QByteArray::number(d.avgWidth));
    writer.endDictionary();
}

void writeTrueTypeFont(ObjectWriter& writer, int index, const FontTable::Entry& entry)
{
    // Only the low four style bits go to the metrics, while the written name takes its suffix from
    // the full style.
    const platform::TRLMetaFontMetrics metrics = platform::fontMetrics(entry.name, entry.style & 0x0F);
    const QString fontName = baseNameOf(entry.name) + styleSuffix(entry.style);
    writer.beginDictionary(entry.objectNumber);
    writer.writeLine(nameLine("TrueType", index, fontName));
    writer.writeLine("/FirstChar " + QByteArray::number(metrics.firstChar));
    writer.writeLine("/LastChar " + QByteArray::number(metrics.lastChar));
    writer.writeLine("/Widths [");
    writeWidths(writer, metrics);
    writer.writeLine("]");
    // The descriptor is allocated inside the font dictionary so it can be referenced there, and
    // written only after endDictionary, since objects cannot nest.
    const int descriptor = writer.allocate();
    writer.writeLine("/FontDescriptor " + ObjectWriter::reference(descriptor));
    writer.writeLine("/Encoding/WinAnsiEncoding");
    writer.endDictionary();
    writeDescriptor(writer, descriptor, fontName, metrics.descriptor);
}

}  // namespace

bool isStandardFont(const QString& baseName)
{
    for (const QString& standard : kStandardFonts) {
        if (standard.compare(baseName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// m_lastIndex is 1-based, 0 before any font is asked for. The last font is checked first, then
// every entry in turn; the exact comparison is a cheap first try before the case-insensitive one.
int FontTable::indexFor(const QString& name, unsigned style, ObjectWriter& writer)
{
    // Consecutive texts mostly share their font.
    const auto matches = [&](const Entry& entry) {
        return entry.style == style
               && (entry.name == name || entry.name.compare(name, Qt::CaseInsensitive) == 0);
    };
    if (m_lastIndex > 0 && matches(m_entries[static_cast<std::size_t>(m_lastIndex - 1)]))
        return m_lastIndex;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (matches(m_entries[i]))
            return m_lastIndex = static_cast<int>(i) + 1;
    }
    // A new face is numbered now, though its object is written later by writeFonts.
    m_entries.push_back({name, style, writer.allocate()});
    return m_lastIndex = static_cast<int>(m_entries.size());
}

void FontTable::writeFonts(ObjectWriter& writer) const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        // Same 1-based index as indexFor returned, so the /Name F number matches the pages'
        // references.
        const int index = static_cast<int>(i) + 1;
        const QString base = baseNameOf(entry.name);
        if (!isStandardFont(base)) {
            writeTrueTypeFont(writer, index, entry);
            continue;
        }
        // The style of a standard font is not applied: bold Helvetica stays
        // Helvetica.
        writer.beginDictionary(entry.objectNumber);
        // write rather than writeLine: the encoding key follows on the same line, the '/' of its
        // name ending the base name.
        writer.write(nameLine("Type1", index, base));
        writer.writeLine("/Encoding/WinAnsiEncoding");
        writer.endDictionary();
    }
}

}  // namespace rl::pdf
