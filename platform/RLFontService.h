#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace rl::platform {

// Style bits as recorded fonts keep them.
enum FontStyleBits : unsigned {
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8,
};

// A font as the engine names it: face, size in points, style bits, and the
// resolution the size refers to.
struct FontRequest {
    QString name;
    int sizeInPoints = 0;
    unsigned style = 0;
    int pixelsPerInch = 96;

    bool operator==(const FontRequest&) const = default;
};

// The platform font for a request. Its height is a whole number of pixels at
// the request's resolution, round(points x dpi / 72), as the layouts were made.
QFont platformFont(const FontRequest& request);

// Width and height of a text in whole pixels at 96 pixels per inch (the
// screen's): width is the advance, height ascent + descent.
int textWidth(const QFont& font, const QString& text);
// The width of text followed by one blank, as a control measures its caption.
int paddedTextWidth(const QFont& font, const QString& text);
int textHeight(const QFont& font, const QString& text);

// The size in points of a font given as a character height in pixels at 96
// dots per inch, rounded half away from zero (11 px -> 8 pt, 9 px -> 7 pt).
int pointsFromPixels(int pixelHeight);

}  // namespace rl::platform
