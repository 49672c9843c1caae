/*
 * Keeps variables in order of first assignment and finds them by a linear scan that ignores case,
 * so setting "X" after "x" overwrites it and keeps the spelling "x".
 */
#include "parser/RLParserValues.h"

namespace rl {

const QVariant* TRLParserValueList::Find(const QString& name) const
{
    for (const TRLParserValue& v : m_values) {
        if (v.name.compare(name, Qt::CaseInsensitive) == 0)
            return &v.value;
    }
    return nullptr;
}

void TRLParserValueList::Set(const QString& name, const QVariant& value)
{
    for (TRLParserValue& v : m_values) {
        if (v.name.compare(name, Qt::CaseInsensitive) == 0) {
            v.value = value;
            return;
        }
    }
    m_values.push_back({name, value});
}

}  // namespace rl
