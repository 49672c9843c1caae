#pragma once

#include <cmath>
#include <cstdint>

namespace rl {

// "Round" everywhere in the system: to the nearest integer, halves to the
// even neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
inline std::int64_t roundHalfEven(double value)
{
    return static_cast<std::int64_t>(std::nearbyint(value));
}

inline int roundToInt(double value)
{
    return static_cast<int>(roundHalfEven(value));
}

}  // namespace rl
