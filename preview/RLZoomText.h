#pragma once

#include <QString>

namespace rl {

// A zoom typed in the zoom box: the first "%" removed, the first "," read as
// the decimal point; 0 for a text that is not entirely a number.
double parseZoomText(const QString& text);

// The zoom as the zoom box shows it: the locale's general number form and "%".
QString zoomText(double zoom);

}  // namespace rl
