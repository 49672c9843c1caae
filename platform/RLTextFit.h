#pragma once

class QWidget;

namespace rl::platform {

// Windows placed by hand are laid out for one font; with the fonts actually
// used, a text may need more room. Grows every label, check box, radio
// button and button inside window that is narrower than its text, keeping
// the designed width as the minimum. What stands to the right of a grown
// control moves right by as much, or further where a neighbour in its row
// would still overlap it, and the containers (panels, group boxes, the
// window) grow to keep their right margin, so nothing is cut off and
// nothing overlaps. What a group box holds moves below its title where the
// style draws the title taller or lower than the layout assumed; the box
// grows by as much and what stands below it moves down. A window of fixed size keeps a fixed, larger size.
// Containers arranged by a layout manager look after themselves and are
// left alone. Call it once the texts are set.
void fitTextsToFont(QWidget& window);

}  // namespace rl::platform
