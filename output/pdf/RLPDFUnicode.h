#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace rl::pdf {

// A text string as UTF-16BE with its byte-order mark, written as a
// hexadecimal string (PDF Reference 1.4, section 3.8.1): "<FEFF0041>" for
// "A". Any script survives, and no byte of it needs escaping.
QByteArray utf16TextString(const QString& text);

// The ToUnicode CMap of a font written with two-byte glyph codes (PDF
// Reference 1.4, section 5.9.2): each code maps to the characters its glyph
// stands for. Codes are written in ascending order.
QByteArray toUnicodeCMap(const std::map<unsigned, QString>& characters);

}  // namespace rl::pdf
