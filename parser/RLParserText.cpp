/*
 * Turns formula values into display text: null and booleans by fixed words, reals by the shortest
 * digits, and lists recursively in brackets.
 */
#include "parser/RLParserText.h"

#include "parser/RLParserTypes.h"

#include <charconv>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

QString realText(double value)
{
    char buffer[400];
    // Below 1e15 the shortest fixed form is used, so 2.5 gives "2.5" and 3.0 gives "3"; larger
    // magnitudes use general form, such as 1e20 giving "1e+20". The buffer is big enough for the
    // longest fixed form of a tiny value.
    const auto format = std::fabs(value) < 1e15 ? std::chars_format::fixed : std::chars_format::general;
    const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return QString::fromLatin1(buffer, end.ptr - buffer);
}

}  // namespace

QString formulaValueText(const QVariant& value)
{
    if (isUnassigned(value))
        return {};
    switch (value.typeId()) {
    case QMetaType::Nullptr: return u"Null"_s;
    case QMetaType::Bool: return value.toBool() ? u"True"_s : u"False"_s;
    case QMetaType::Double:
    case QMetaType::Float: return realText(value.toDouble());
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QStringList items;
        for (const QVariant& item : value.toList())
            items << formulaValueText(item);
        // Items are converted one by one, so a nested list such as (1, true) shows as "[1, True]".
        return u'[' + items.join(u", "_s) + u']';
    }
    default: return value.toString();
    }
}

}  // namespace rl
