#pragma once

#include "common/RLError.h"

namespace rl::platform::paradox {

// A table or blob file that cannot be read: missing, damaged, encrypted or of
// a kind this reader does not know. The message names the file and the fault.
class ParadoxError : public RLError {
public:
    ParadoxError(const QString& file, const QString& fault);
};

}  // namespace rl::platform::paradox
