/*
 * Reads a TrueType font file into memory and answers table lookups, big-endian fields,
 * character-to-glyph mapping and horizontal advances straight from its bytes. The constructor
 * loads the whole file; if the file cannot be opened the bytes stay empty, which isValid reports.
 * The field readers fetch their table through table() again on every call. glyphFor walks the cmap
 * table, and advance combines the hhea and hmtx tables.
 */
#include "TrueTypeFile.h"

#include <QFile>

namespace rl::test {

TrueTypeFile::TrueTypeFile(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        m_bytes = file.readAll();
}

int TrueTypeFile::be16(const QByteArray& bytes, qsizetype offset) const
{
    // The high byte comes first. The quint8 casts keep a signed char from sign-extending, so bytes
    // 0x01 0x02 give 258.
    return (quint8(bytes.at(offset)) << 8) | quint8(bytes.at(offset + 1));
}

QByteArray TrueTypeFile::table(const char* tag) const
{
    // The table count sits at offset 4. Directory records follow the 12-byte header, 16 bytes
    // each: tag, checksum, offset and length.
    const int count = be16(m_bytes, 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 12 + 16 * i;
        if (m_bytes.mid(record, 4) != QByteArray(tag))
            continue;
        // Offset and length are 32-bit values joined from two 16-bit halves at +8/+10 and +12/+14;
        // the checksum at +4 is not read.
        const qsizetype offset = (qsizetype(be16(m_bytes, record + 8)) << 16) | be16(m_bytes, record + 10);
        const qsizetype length = (qsizetype(be16(m_bytes, record + 12)) << 16) | be16(m_bytes, record + 14);
        // mid stops at the end of the file, so a table running past it comes back shorter. A
        // missing table gives an empty array.
        return m_bytes.mid(offset, length);
    }
    return {};
}

int TrueTypeFile::u16(const char* tag, int offset) const
{
    return be16(table(tag), offset);
}

int TrueTypeFile::s16(const char* tag, int offset) const
{
    // The 16-bit value is reinterpreted as signed, so 0xFFFF gives -1.
    return qint16(u16(tag, offset));
}

qint32 TrueTypeFile::s32(const char* tag, int offset) const
{
    return qint32((quint32(u16(tag, offset)) << 16) | quint32(u16(tag, offset + 2)));
}

int TrueTypeFile::glyphFor(char16_t character) const
{
    const QByteArray cmap = table("cmap");
    // The count of encoding records is at cmap offset 2. The 8-byte records start at 4, holding
    // platform, encoding and a 32-bit subtable offset.
    const int subtables = be16(cmap, 2);
    for (int i = 0; i < subtables; ++i) {
        const int record = 4 + 8 * i;
        // Only platform 3 with encoding 1 is used, and its subtable is read with the format 4
        // layout.
        if (be16(cmap, record) != 3 || be16(cmap, record + 2) != 1)
            continue;
        const int sub = (be16(cmap, record + 4) << 16) | be16(cmap, record + 6);
        const int segments = be16(cmap, sub + 6) / 2;
        const int ends = sub + 14;
        // Four parallel arrays of 2-byte entries follow the subtable's 14-byte header: end codes,
        // a 2-byte pad, start codes, deltas and range offsets. With 4 segments, they start at
        // sub+14, sub+24, sub+32 and sub+40.
        const int starts = ends + 2 * segments + 2;
        const int deltas = starts + 2 * segments;
        const int rangeOffsets = deltas + 2 * segments;
        for (int s = 0; s < segments; ++s) {
            // Segments are sorted by end code, so the first one ending at or after the character
            // is the only one that can hold it.
            if (character > be16(cmap, ends + 2 * s))
                continue;
            const int start = be16(cmap, starts + 2 * s);
            if (character < start)
                return 0;
            const int rangeOffset = be16(cmap, rangeOffsets + 2 * s);
            if (rangeOffset == 0)
                return (character + be16(cmap, deltas + 2 * s)) & 0xFFFF;
            // A range offset counts from its own slot, then 2 bytes per character past the segment
            // start.
            const int glyph = be16(cmap, rangeOffsets + 2 * s + rangeOffset + 2 * (character - start));
            return glyph == 0 ? 0 : (glyph + be16(cmap, deltas + 2 * s)) & 0xFFFF;
        }
    }
    // Glyph 0 is returned when the character falls below its segment or no Windows Unicode map
    // covers it.
    return 0;
}

int TrueTypeFile::advance(int glyph) const
{
    // hhea offset 34 gives the number of 4-byte hmtx entries. Glyphs past the last entry share its
    // advance; with 100 entries, glyph 250 reads entry 99 at offset 396.
    const int metrics = u16("hhea", 34);
    return u16("hmtx", 4 * std::min(glyph, metrics - 1));
}

}  // namespace rl::test
