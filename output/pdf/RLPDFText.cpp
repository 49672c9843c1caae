#include "output/pdf/RLPDFText.h"

namespace rl::pdf {

namespace {

bool needsEscape(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return c == '(' || c == ')' || c == '\\' || byte < 32 || byte == 127;
}

void appendEscape(Bytes& out, char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte != 127) {
        const char pair[] = {'\\', c};
        out.append(pair, 2);
        return;
    }
    const char octal[] = {'\\', static_cast<char>('0' + (byte >> 6)),
                          static_cast<char>('0' + ((byte >> 3) & 7)),
                          static_cast<char>('0' + (byte & 7))};
    out.append(octal, 4);
}

}  // namespace

void appendEscaped(Bytes& out, QByteArrayView bytes)
{
    // Plain runs go out in one append each.
    const char* run = bytes.data();
    const char* const end = run + bytes.size();
    for (const char* at = run; at != end; ++at) {
        if (!needsEscape(*at))
            continue;
        out.append(run, at - run);
        appendEscape(out, *at);
        run = at + 1;
    }
    out.append(run, end - run);
}

bool appendPlainLatin1(Bytes& out, QStringView text)
{
    char* const first = out.extend(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Windows-1252 holds Latin-1's letters and signs at their own code.
        const bool plain = (c >= 32 && c < 127 && !needsEscape(static_cast<char>(c))) || (c >= 0xa0 && c <= 0xff);
        if (!plain) {
            out.shrink(text.size());
            return false;
        }
        first[i] = static_cast<char>(c);
    }
    return true;
}

}  // namespace rl::pdf
