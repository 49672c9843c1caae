#pragma once

#include "output/pdf/RLPDFBytes.h"

#include <QByteArrayView>
#include <QStringView>

namespace rl::pdf {

// A PDF literal string's body (PDF Reference 1.3, section 3.2.3): "(", ")"
// and "\" get a backslash; bytes below 32 and 127 become a backslash and
// three octal digits; every other byte, 128-255 included, stays as it is
// (the font's WinAnsi encoding gives it its meaning).
void appendEscaped(Bytes& out, QByteArrayView bytes);

// Writes text as its own bytes when it holds only printable ASCII that needs
// no escape and Latin-1 letters and signs (U+00A0 to U+00FF), which is what
// it would become through Windows-1252 and appendEscaped; returns false,
// writing nothing, for any other text.
bool appendPlainLatin1(Bytes& out, QStringView text);

}  // namespace rl::pdf
