#pragma once

#include "parser/RLParserNode.h"
#include "parser/RLParserTokens.h"

#include <memory>

namespace rl {

// Brackets and blocks nest at most this deep in one formula.
constexpr int kMaxParserNesting = 200;

// Parses a formula into a tree; null for an empty formula. Operators of equal
// priority do not climb past each other, so a chain of one operator groups
// from the right (10 - 5 - 2 is 10 - (5 - 2)); formulas written for this
// parser rely on that.
std::unique_ptr<TRLParserNode> ParseFormula(const QString& text, TRLTokenFilter filter = {});

}  // namespace rl
