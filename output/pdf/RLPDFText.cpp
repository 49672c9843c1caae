/*
 * Writes the body of a PDF literal string into a Bytes buffer. appendEscaped sends each run of
 * bytes that need no escape in a single append and passes each delimiter or control byte to
 * appendEscape. appendPlainLatin1 is a fast path. It writes UTF-16 text byte for byte when every
 * character is one that appendEscaped would pass through unchanged, and otherwise gives back the
 * room it reserved.
 */
#include "output/pdf/RLPDFText.h"

#include <array>

namespace rl::pdf {

namespace {

constexpr bool needsEscape(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // The unsigned copy makes bytes 128 and above count as plain; compared as a signed char they
    // would read as negative and fall under 32.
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
    // Three octal digits from the byte's top two, middle three and low three bits: byte 10 gives
    // 0, 1 and 2, written as \012.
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
    // Windows-1252 holds Latin-1's letters and signs at their own code.
    static constexpr std::array<bool, 256> kPlain = [] {
        std::array<bool, 256> plain{};
        for (int c = 0; c < 256; ++c)
            plain[std::size_t(c)] = (c >= 32 && c < 127 && !needsEscape(static_cast<char>(c))) || c >= 0xa0;
        return plain;
    }();
    // Room for one byte per character is taken up front; a refused character shrinks the same
    // count back, so out ends as it began.
    char* const first = out.extend(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 0xff || !kPlain[c]) {
            out.shrink(text.size());
            return false;
        }
        first[i] = static_cast<char>(c);
    }
    return true;
}

}  // namespace rl::pdf
