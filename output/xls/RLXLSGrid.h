#pragma once

// The columns (or the rows) of a worksheet, found from where the texts of a
// page start: every distinct start opens a column that reaches to the next
// one, and columns too narrow to hold anything are merged into the one
// before.

#include <optional>
#include <vector>

namespace rl {

struct TRLXLSGridLine {
    int start = 0;
    int extent = 0;
};

// The cells an item covers on one axis, inclusive.
struct TRLXLSSpan {
    int first = 0;
    int last = 0;
};

class TRLXLSGridAxis {
public:
    // Lines narrower than minExtent are removed by settle().
    explicit TRLXLSGridAxis(int minExtent) : m_minExtent(minExtent) {}

    // An item from start reaching extent; items that share a start share a
    // line, as wide as the widest of them.
    void insert(int start, int extent);
    // Each line reaches to the next start (the last keeps its extent), then
    // narrow lines go, last to first, their room joining the line before.
    void settle();

    const std::vector<TRLXLSGridLine>& lines() const { return m_lines; }

    // The lines an item from low to high covers: from the first line that
    // starts at or after low to the last that starts before high - minExtent.
    // Kept inside the grid and at least one line wide, so every item gets a
    // cell; none when the grid has no line.
    std::optional<TRLXLSSpan> span(int low, int high) const;

private:
    int firstStartingAtOrAfter(int position, int from) const;

    int m_minExtent;
    std::vector<TRLXLSGridLine> m_lines;
};

// Page pixels to the units of column positions and widths, 1/1440 inch times
// 2.54 (38.1 per pixel), rounded halves to even.
int pixelsToColumnUnits(int pixels);

}  // namespace rl
