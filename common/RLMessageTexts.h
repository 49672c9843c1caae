#pragma once

#include "common/RLConsts.h"

namespace rl {

// The four filled tables, built on first use.
const RLMessages& portugueseMessages();
const RLMessages& englishMessages();
const RLMessages& frenchMessages();
const RLMessages& spanishMessages();

}  // namespace rl
