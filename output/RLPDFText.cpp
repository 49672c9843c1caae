/*
 * Writes bytes as the body of a PDF literal string: parentheses and backslash get a backslash, and
 * control bytes and 127 get a three-digit octal escape, so byte 10 becomes \012.
 */
#include "output/RLPDFText.h"

namespace rl::pdf {

void appendEscaped(Bytes& out, QByteArrayView bytes)
{
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '(' || c == ')' || c == '\\') {
            out.append('\\');
            out.append(c);
        } else if (byte < 32 || byte == 127) {
            out.append('\\');
            out.append(static_cast<char>('0' + (byte >> 6)));
            out.append(static_cast<char>('0' + ((byte >> 3) & 7)));
            out.append(static_cast<char>('0' + (byte & 7)));
        } else {
            out.append(c);
        }
    }
}

}  // namespace rl::pdf
