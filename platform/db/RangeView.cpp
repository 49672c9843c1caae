/*
 * Steps through a fixed list of record offsets and finds the first record whose fields equal a key
 * or that a predicate accepts.
 */
#include "platform/db/RangeView.h"

namespace rl::platform {

bool RangeView::first()
{
    if (m_records.empty())
        return false;
    m_position = 0;
    return true;
}

bool RangeView::next()
{
    if (m_position + 1 >= count())
        return false;
    ++m_position;
    return true;
}

bool RangeView::seekKey(const paradox::KeyValues& key)
{
    return seek([&](qsizetype record) {
        return paradox::compareToKey(m_table.fields(), m_table.recordAt(record), key) == 0;
    });
}

bool RangeView::seek(const std::function<bool(qsizetype)>& matches)
{
    // The search starts from the first record, not the current one; when nothing matches, the
    // position stays where it was.
    for (int position = 0; position < count(); ++position) {
        if (matches(m_records[position])) {
            m_position = position;
            return true;
        }
    }
    return false;
}

}  // namespace rl::platform
