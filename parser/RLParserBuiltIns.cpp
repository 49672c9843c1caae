/*
 * Supplies the names every formula knows without a variable, matched ignoring case, and the two
 * functions picking the least or greatest argument.
 */
#include "parser/RLParserBuiltIns.h"

#include "parser/RLParserTypes.h"
#include "parser/RLVariantOps.h"

#include <numbers>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

bool named(const QString& name, const QString& builtIn)
{
    return name.compare(builtIn, Qt::CaseInsensitive) == 0;
}

// The smallest (sign -1) or largest (sign 1) argument.
QVariant extreme(const QVariant& params, int sign)
{
    const QVariantList arguments = params.toList();
    QVariant best;
    for (const QVariant& argument : arguments) {
        // The comparison is strict, so with arguments 3, 1, 1 minor keeps the first 1; with no
        // arguments the result stays an invalid QVariant.
        if (!best.isValid() || variantOrder(argument, best) * sign > 0)
            best = argument;
    }
    return best;
}

}  // namespace

QVariant builtInValue(const QString& name, const QVariant& params)
{
    if (named(name, u"pi"_s))
        return std::numbers::pi;
    if (named(name, u"true"_s))
        return true;
    if (named(name, u"false"_s))
        return false;
    if (named(name, u"null"_s))
        return nullValue();
    if (named(name, u"minor"_s))
        return extreme(params, -1);
    if (named(name, u"major"_s))
        return extreme(params, 1);
    return {};
}

}  // namespace rl
