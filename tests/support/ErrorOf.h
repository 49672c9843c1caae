#pragma once

#include "common/RLError.h"

#include <QString>

#include <functional>

namespace rl::test {

// The message of the error the call raises; empty when it raises none.
inline QString errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const RLError& error) {
        return error.message();
    }
    return {};
}

}  // namespace rl::test
