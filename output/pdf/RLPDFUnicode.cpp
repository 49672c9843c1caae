/*
 * Builds the Unicode pieces of PDF output: a text string as hexadecimal UTF-16 behind a byte-order
 * mark, and a ToUnicode CMap from two-byte glyph codes to the UTF-16 of their characters. Both go
 * through appendHex16, which writes four uppercase hex digits per 16-bit value. A character
 * outside the Basic Multilingual Plane therefore comes out as its two surrogate units.
 */
#include "output/pdf/RLPDFUnicode.h"

namespace rl::pdf {

namespace {

// A cmap section holds at most 100 entries (Adobe technical note 5411).
constexpr int kEntriesPerSection = 100;

void appendHex16(QByteArray& out, unsigned value)
{
    static const char digits[] = "0123456789ABCDEF";
    const char hex[] = {digits[(value >> 12) & 15], digits[(value >> 8) & 15], digits[(value >> 4) & 15],
                        digits[value & 15]};
    out.append(hex, 4);
}

void appendUtf16(QByteArray& out, const QString& text)
{
    for (const QChar c : text)
        appendHex16(out, c.unicode());
}

}  // namespace

QByteArray utf16TextString(const QString& text)
{
    QByteArray out;
    // Six bytes for "<FEFF" and ">", plus four hex digits per UTF-16 unit: "A" takes 10.
    out.reserve(6 + text.size() * 4);
    out.append("<FEFF");
    appendUtf16(out, text);
    out.append('>');
    return out;
}

QByteArray toUnicodeCMap(const std::map<unsigned, QString>& characters)
{
    QByteArray out =
        "/CIDInit /ProcSet findresource begin\n"
        "12 dict begin\n"
        "begincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n"
        "/CMapType 2 def\n"
        "1 begincodespacerange\n"
        "<0000> <FFFF>\n"
        "endcodespacerange\n";
    auto entry = characters.begin();
    while (entry != characters.end()) {
        QByteArray section;
        int count = 0;
        // Codes above 0xFFFF and empty texts are skipped without counting, so each section holds
        // up to 100 written entries: 250 usable codes give sections of 100, 100 and 50.
        for (; entry != characters.end() && count < kEntriesPerSection; ++entry) {
            if (entry->first > 0xFFFF || entry->second.isEmpty())
                continue;
            section.append('<');
            appendHex16(section, entry->first);
            section.append("> <");
            appendUtf16(section, entry->second);
            section.append(">\n");
            ++count;
        }
        // Reached only at the end of the map with nothing written, so no empty beginbfchar section
        // goes out.
        if (count == 0)
            break;
        out.append(QByteArray::number(count) + " beginbfchar\n" + section + "endbfchar\n");
    }
    out.append(
        "endcmap\n"
        "CMapName currentdict /CMap defineresource pop\n"
        "end\n"
        "end\n");
    return out;
}

}  // namespace rl::pdf
