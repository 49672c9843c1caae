#pragma once

#include "common/RLError.h"

#include <QVariant>

namespace rl {

enum TRLParserTokenKind {
    tkNull,           // end of the text
    tkUnknown,
    tkIdentifier,
    tkValue,          // a number
    tkLiteral,        // a quoted text
    tkOperator,
    tkEnterBrackets,  // (
    tkExitBrackets,   // )
    tkBracketsBreak,  // ,
    tkCodeEnter,      // { or begin
    tkCodeBreak,      // ;
    tkCodeExit,       // } or end
};

enum TRLParserOption : unsigned { poScanComponents = 0x1 };
Q_DECLARE_FLAGS(TRLParserOptions, TRLParserOption)

// An error in a formula, raised while it is read or evaluated.
class RLParserError : public RLError {
public:
    using RLError::RLError;
};

// Formula values are variants. An invalid QVariant is "unassigned" (nothing
// answered); null is a value of its own, as a null field gives.
inline QVariant nullValue()
{
    return QVariant::fromValue(nullptr);
}

inline bool isUnassigned(const QVariant& value)
{
    return !value.isValid();
}

inline bool isNullValue(const QVariant& value)
{
    return value.typeId() == QMetaType::Nullptr;
}

}  // namespace rl

Q_DECLARE_OPERATORS_FOR_FLAGS(rl::TRLParserOptions)
