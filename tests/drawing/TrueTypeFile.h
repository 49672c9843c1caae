#pragma once

#include <QByteArray>
#include <QString>

namespace rl::test {

// A TrueType font file read directly, independently of Qt's font engine, so
// that metrics can be checked against the font's own tables.
class TrueTypeFile {
public:
    explicit TrueTypeFile(const QString& path);
    bool isValid() const { return !m_bytes.isEmpty(); }

    QByteArray table(const char* tag) const;
    // Big-endian fields of a table.
    int u16(const char* tag, int offset) const;
    int s16(const char* tag, int offset) const;
    qint32 s32(const char* tag, int offset) const;

    int unitsPerEm() const { return u16("head", 18); }
    // Glyph of a BMP character from the Windows Unicode (3, 1) format 4 map.
    int glyphFor(char16_t character) const;
    int advance(int glyph) const;

private:
    int be16(const QByteArray& bytes, qsizetype offset) const;

    QByteArray m_bytes;
};

}  // namespace rl::test
