/*
 * Builds error messages that name the table, and checks a master link before the table follows it.
 */
#include "platform/DBDataSet.h"

#include "common/RLError.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::platform {

QString TDBDataSet::describe() const
{
    return objectName().isEmpty() ? m_tableName : u"%1 (%2)"_s.arg(objectName(), m_tableName);
}

void TDBDataSet::fail(const QString& fault) const
{
    throw RLError(u"Table %1: %2"_s.arg(describe(), fault));
}

TDataSet* TDBDataSet::masterToFollow(std::size_t keyFields) const
{
    const QStringList names = splitFieldNames(m_masterFields);
    if (!m_masterSource || names.isEmpty())
        return nullptr;
    // More master fields than key fields raises: "A;B" against one index field fails.
    if (keyFields < std::size_t(names.size()))
        fail(u"the master fields %1 need as many index fields, but the index fields are \"%2\""_s.arg(
            m_masterFields, m_indexFieldNames));
    TDataSet* master = m_masterSource->dataSet();
    if (!master)
        fail(u"its master source names no table"_s);
    for (const QString& name : names) {
        // A closed master is not checked for its fields; an open one must have each master field.
        if (!master->findField(name) && master->active())
            fail(u"the master field %1 does not exist in the master table"_s.arg(name));
    }
    return master;
}

}  // namespace rl::platform
