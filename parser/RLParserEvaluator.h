#pragma once

#include "parser/RLParserNode.h"

namespace rl {

class TRLExpressionParser;

// How deep a tree may be evaluated, and how many nodes one evaluation may
// visit: a formula is text from outside, and the evaluation recurses.
constexpr int kMaxEvaluationDepth = 1000;
constexpr int kMaxEvaluationSteps = 1000000;

// Evaluates one parsed formula for a parser, which resolves its names.
class TRLParserEvaluator {
public:
    explicit TRLParserEvaluator(TRLExpressionParser& parser) : m_parser(parser) {}

    QVariant Evaluate(const TRLParserNode& node);

private:
    QVariant evaluateKind(const TRLParserNode& node);
    QVariant identifier(const TRLParserNode& node);
    QVariant conditional(const TRLParserNode& node);
    QVariant assignment(const TRLParserNode& node);
    QVariant block(const TRLParserNode& node);
    QVariant operand(const TRLParserNode& node, int index);

    TRLExpressionParser& m_parser;
    int m_depth = 0;
    int m_steps = 0;
};

}  // namespace rl
