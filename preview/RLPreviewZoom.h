#pragma once

#include <QSize>

namespace rl {

// The zooms (percent) that fit pages of pageSize page pixels into a view of
// viewSize pixels. Each page box adds seven pixels (border and shadow) to its
// page image, hence the 700 and the 7. A page size without area gives 100.
double pageWidthZoom(QSize viewSize, QSize pageSize);
double wholePageZoom(QSize viewSize, QSize pageSize);
double severalPagesZoom(QSize viewSize, QSize pageSize);

// The size of a page box: the page image at zoom plus the border and shadow.
QSize previewBoxSize(QSize pageSize, double zoom);

// The extra pixels a box adds to its page image, right and below.
inline constexpr int kBoxFrame = 7;

}  // namespace rl
