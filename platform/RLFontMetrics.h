#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>

namespace rl::platform {

// Every length below is in units of 1/1000 em, y upwards, as the PDF writer
// writes them.
struct TRLMetaFontDescriptor {
    QString fontName;
    QString styleText;  // "Bold", "Italic", "Underline", "StrikeOut" for the bits set
    int flags = 32;
    int boxLeft = 0;
    int boxTop = 0;
    int boxRight = 0;
    int boxBottom = 0;
    int missingWidth = 0;
    int stemV = 0;
    int stemH = 0;
    int italicAngle = 0;  // tenths of a degree
    int capHeight = 0;
    int xHeight = 0;
    int ascent = 0;   // above the baseline, positive
    int descent = 0;  // below the baseline, positive
    int leading = 0;  // internal leading: ascent + descent - em
    int maxWidth = 0;
    int avgWidth = 0;
};

struct TRLMetaFontMetrics {
    bool isTrueType = false;
    QString faceName;
    int firstChar = 0;
    int lastChar = 0;
    std::array<int, 256> widths{};  // by Windows-1252 code, first..last filled
    TRLMetaFontDescriptor descriptor;
};

// The metrics of the outline font that the font service picks for a face
// name and style bits (see FontStyleBits). Throws RLError "Invalid font for
// GetOutlineTextMetrics" when the font has no outline metrics, and
// "GetOutlineTextMetrics failed" when they cannot be read.
TRLMetaFontMetrics fontMetrics(const QString& name, unsigned style);

// What the metrics are computed from: the font's raw tables by tag ("head",
// "OS/2", ...; empty when absent) and the glyph of a character (0 when the
// font has none).
struct OutlineFontSource {
    std::function<QByteArray(const char* tag)> table;
    std::function<quint32(QChar character)> glyphFor;
};

TRLMetaFontMetrics fontMetricsFromOutline(const OutlineFontSource& source, const QString& name,
                                          unsigned style);

}  // namespace rl::platform
