#pragma once

#include "parser/RLParserNode.h"

#include <QString>

#include <optional>

namespace rl {

struct TRLOperatorEntry {
    TRLParserNodeKind kind;
    int priority;
};

// The node kind and priority of an operator token; "+", "-" and "!" in
// unary position are the unary operators.
std::optional<TRLOperatorEntry> operatorEntry(const QString& text, bool unary);

}  // namespace rl
