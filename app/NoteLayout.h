#pragma once

#include "app/NoteControls.h"

#include <span>

namespace rl::app {

// The controls of the note's three bands, in creation order.
std::span<const NoteControl> headerBandControls();
std::span<const NoteControl> itemGridControls();
std::span<const NoteControl> summaryBandControls();

}  // namespace rl::app
