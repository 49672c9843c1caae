#pragma once

#include <QString>
#include <QVariant>

#include <vector>

namespace rl {

// A formula variable, made by an assignment.
struct TRLParserValue {
    QString name;
    QVariant value;
};

// The variables of one parser; names ignore case.
class TRLParserValueList {
public:
    const QVariant* Find(const QString& name) const;
    // Replaces the value of a variable of that name, or adds one.
    void Set(const QString& name, const QVariant& value);
    int Count() const { return int(m_values.size()); }

private:
    std::vector<TRLParserValue> m_values;
};

}  // namespace rl
