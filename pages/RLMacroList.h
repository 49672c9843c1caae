#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace rl {

// A list of name=value macro lines, as a page surface and a page store keep
// them. Names are matched without regard to case; a line is split at its
// first "=". The lines are kept as given so that they are written back
// unchanged.
class TRLMacroList {
public:
    const QStringList& lines() const { return m_lines; }
    void append(const QString& line) { m_lines.append(line); }
    void clear() { m_lines.clear(); }
    bool isEmpty() const { return m_lines.isEmpty(); }

    std::optional<QString> find(const QString& name) const;
    // Replaces the value of the first line with that name, or appends one.
    void setValue(const QString& name, const QString& value);

    // An integer value; fallback when missing or not a whole number.
    int integerValue(const QString& name, int fallback) const;
    // A size in millimetres: 0 when missing or not a number, -1 when negative.
    double millimetres(const QString& name) const;
    // Written with four decimals and a point ("210.0000"); negative as "-1".
    void setMillimetres(const QString& name, double value);

private:
    QStringList m_lines;
};

}  // namespace rl
