/*
 * Computes a 16-bit polynomial remainder byte by byte. A table built at compile time holds, for
 * each byte value placed in the top of a 16-bit register, what that byte leaves after eight
 * shift-and-reduce steps.
 */
#include "common/RLChecksum.h"

#include <array>

namespace rl {

namespace {

constexpr std::uint16_t polynomial = 0x1021;

constexpr std::array<std::uint16_t, 256> makeTable()
{
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < table.size(); ++i) {
        unsigned value = i << 8;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 0x8000) ? (value << 1) ^ polynomial : value << 1;
        table[i] = static_cast<std::uint16_t>(value);
    }
    return table;
}

constexpr std::array<std::uint16_t, 256> table = makeTable();

}  // namespace

std::uint16_t checksum16(QByteArrayView bytes)
{
    unsigned r = 0;
    for (const char c : bytes) {
        const unsigned b = static_cast<unsigned char>(c);
        // Each step shifts the byte into the low end of the register and folds in the table entry
        // for the byte shifted out of the top.
        r = (((r << 8) & 0xFFFF) | b) ^ table[r >> 8];
    }
    return static_cast<std::uint16_t>(r);
}

}  // namespace rl
