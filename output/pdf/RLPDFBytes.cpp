/*
 * A growable byte buffer. reserve only ever enlarges it, copying the used bytes. grow asks for
 * twice the needed size, at least 256, so 300 used plus 10 more reserves 620.
 */
#include "output/pdf/RLPDFBytes.h"

#include <algorithm>

namespace rl::pdf {

void Bytes::reserve(qsizetype size)
{
    if (size <= m_capacity)
        return;
    auto larger = std::make_unique_for_overwrite<char[]>(std::size_t(size));
    if (m_size > 0)
        std::memcpy(larger.get(), m_data.get(), std::size_t(m_size));
    m_data = std::move(larger);
    m_capacity = size;
}

void Bytes::grow(qsizetype count)
{
    reserve(std::max<qsizetype>(2 * (m_size + count), 256));
}

}  // namespace rl::pdf
