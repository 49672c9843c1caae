#pragma once

#include <QByteArrayView>

#include <cstdint>

namespace rl {

// The 16-bit polynomial remainder (CCITT polynomial 0x1021, most significant
// bit first, no initial value, no appended zero bytes) of the bytes. It is
// not one of the usual CRC-16 variants: "abc" gives 0x1EE4, "" gives 0.
std::uint16_t checksum16(QByteArrayView bytes);

}  // namespace rl
