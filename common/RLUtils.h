#pragma once

// The shared utilities in one include: rounding, temporary files, text and
// checksum helpers, rectangle and point-list geometry.

#include "common/RLChecksum.h"
#include "common/RLGeometry.h"
#include "common/RLRound.h"
#include "common/RLTempFiles.h"
#include "common/RLTextUtils.h"

namespace rl {

// Start-up of the shared-texts and utilities module; a program's main calls
// it once, after creating its QCoreApplication (the program's folder is
// needed) and before any form or report exists. It chooses the message
// table from the user's locale and deletes a stale "RAro.log" in the
// program's folder.
void initUtilities();

}  // namespace rl
