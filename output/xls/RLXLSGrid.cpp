#include "output/xls/RLXLSGrid.h"

#include <algorithm>
#include <cstdint>

namespace rl {

void TRLXLSGridAxis::insert(int start, int extent)
{
    const auto at = std::lower_bound(m_lines.begin(), m_lines.end(), start,
                                     [](const TRLXLSGridLine& line, int value) { return line.start < value; });
    if (at != m_lines.end() && at->start == start)
        at->extent = std::max(at->extent, extent);
    else
        m_lines.insert(at, TRLXLSGridLine{start, extent});
}

void TRLXLSGridAxis::settle()
{
    for (std::size_t i = 0; i + 1 < m_lines.size(); ++i)
        m_lines[i].extent = m_lines[i + 1].start - m_lines[i].start;
    for (std::size_t i = m_lines.size(); i-- > 0;) {
        if (m_lines[i].extent >= m_minExtent)
            continue;
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i));
        // Now i is the line that followed the removed one.
        if (i > 0 && i < m_lines.size())
            m_lines[i - 1].extent = m_lines[i].start - m_lines[i - 1].start;
    }
}

int TRLXLSGridAxis::firstStartingAtOrAfter(int position, int from) const
{
    const auto at = std::lower_bound(m_lines.begin() + from, m_lines.end(), position,
                                     [](const TRLXLSGridLine& line, int value) { return line.start < value; });
    return static_cast<int>(at - m_lines.begin());
}

std::optional<TRLXLSSpan> TRLXLSGridAxis::span(int low, int high) const
{
    const int count = static_cast<int>(m_lines.size());
    if (count == 0)
        return std::nullopt;
    const int first = firstStartingAtOrAfter(low, 0);
    const int end = firstStartingAtOrAfter(high - m_minExtent, first);
    // An item that starts past the last line's start lies in that line; one
    // too narrow to reach the next line still takes its first.
    const int clampedFirst = std::min(first, count - 1);
    return TRLXLSSpan{clampedFirst, std::max(end - 1, clampedFirst)};
}

int pixelsToColumnUnits(int pixels)
{
    // pixels * 38.1 in integers, so that halves are exact.
    const std::int64_t tenths = std::int64_t{pixels} * 381;
    std::int64_t whole = tenths / 10;
    std::int64_t rest = tenths % 10;
    if (rest < 0) {
        whole -= 1;
        rest += 10;
    }
    if (rest > 5 || (rest == 5 && whole % 2 != 0))
        ++whole;
    return static_cast<int>(whole);
}

}  // namespace rl
