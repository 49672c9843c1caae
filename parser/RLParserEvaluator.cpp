/*
 * Evaluates a parsed formula tree recursively. Evaluate is the single entry for every node: it
 * counts nesting depth and total visited nodes against the limits and then dispatches on the
 * node's kind. Identifiers become calls into the owning parser's ResolveName and assignments into
 * AssignName, and operators are handed to the variant operations.
 */
#include "parser/RLParserEvaluator.h"

#include "parser/RLParser.h"
#include "parser/RLVariantOps.h"

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

// Counts one nesting level for the guarded Evaluate call and throws past kMaxEvaluationDepth; the
// destructor gives the level back when the call returns or an exception passes through it.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : m_depth(depth)
    {
        if (++m_depth > kMaxEvaluationDepth)
            throw RLParserError(u"Expression nested too deeply"_s);
    }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_depth;
};

// Among the kinds evaluateKind sends here, only nkOr reaches the default.
TRLBinaryOp binaryOp(TRLParserNodeKind kind)
{
    switch (kind) {
    case nkAdd: return TRLBinaryOp::Add;
    case nkSubtract: return TRLBinaryOp::Subtract;
    case nkMultiply: return TRLBinaryOp::Multiply;
    case nkDivide: return TRLBinaryOp::Divide;
    case nkPower: return TRLBinaryOp::Power;
    case nkRoot: return TRLBinaryOp::Root;
    case nkAnd: return TRLBinaryOp::And;
    default: return TRLBinaryOp::Or;
    }
}

// Among the comparison kinds evaluateKind sends here, only nkLessEqual reaches the default.
TRLCompareOp compareOp(TRLParserNodeKind kind)
{
    switch (kind) {
    case nkEqual: return TRLCompareOp::Equal;
    case nkNotEqual: return TRLCompareOp::NotEqual;
    case nkGreater: return TRLCompareOp::Greater;
    case nkLess: return TRLCompareOp::Less;
    case nkGreaterEqual: return TRLCompareOp::GreaterEqual;
    default: return TRLCompareOp::LessEqual;
    }
}

}  // namespace

QVariant TRLParserEvaluator::Evaluate(const TRLParserNode& node)
{
    DepthGuard guard(m_depth);
    // Steps are never given back, so this limit covers every node visited in the whole evaluation,
    // while depth covers only the current path.
    if (++m_steps > kMaxEvaluationSteps)
        throw RLParserError(u"Expression too long to evaluate"_s);
    return evaluateKind(node);
}

QVariant TRLParserEvaluator::evaluateKind(const TRLParserNode& node)
{
    switch (node.Kind()) {
    case nkNumber:
    case nkText: return node.Value();
    case nkIdentifier: return identifier(node);
    case nkAssign: return assignment(node);
    case nkBlock: return block(node);
    case nkEqual:
    case nkNotEqual:
    case nkGreater:
    case nkLess:
    case nkGreaterEqual:
    case nkLessEqual: {
        // Left is evaluated first so an assignment inside it is seen by the right, as in (a := 1)
        // = a.
        const QVariant left = operand(node, 0);
        return variantCompare(compareOp(node.Kind()), left, operand(node, 1));
    }
    case nkPlus: return operand(node, 0);
    case nkMinus: return variantNegate(operand(node, 0));
    case nkNot: return variantNot(operand(node, 0));
    default: {
        // Left before right: operands may assign.
        const QVariant left = operand(node, 0);
        return variantBinary(binaryOp(node.Kind()), left, operand(node, 1));
    }
    }
}

QVariant TRLParserEvaluator::identifier(const TRLParserNode& node)
{
    const QString name = node.Value().toString();
    // "if" is recognised before its arguments are evaluated so that conditional can evaluate one
    // branch only; any case matches, so no variable called if can be read.
    if (name.compare(u"if"_s, Qt::CaseInsensitive) == 0)
        return conditional(node);
    QVariant params;
    // A node without children passes invalid params, which resolvers see as a plain name rather
    // than a call.
    if (node.ChildCount() > 0) {
        QVariantList arguments;
        for (int i = 0; i < node.ChildCount(); ++i)
            arguments.append(Evaluate(*node.Child(i)));
        params = arguments;
    }
    QVariant value = m_parser.ResolveName(name, params);
    if (isUnassigned(value))
        throw RLParserError(u"Undefined identifier \""_s + name + u'"');
    return value;
}

// Only the branch chosen is evaluated.
QVariant TRLParserEvaluator::conditional(const TRLParserNode& node)
{
    if (node.ChildCount() != 3)
        throw RLParserError(u"Wrong number of arguments"_s);
    // For if(x > 1, "a", "b") the condition is evaluated, converted to a boolean, and only child 1
    // or child 2 is then evaluated.
    return Evaluate(*node.Child(variantToBoolean(Evaluate(*node.Child(0))) ? 1 : 2));
}

QVariant TRLParserEvaluator::assignment(const TRLParserNode& node)
{
    // Only a plain identifier node can be assigned; the assigned value is also the result, so an
    // assignment can sit inside a larger expression.
    if (node.ChildCount() == 0 || node.Child(0)->Kind() != nkIdentifier)
        throw RLParserError(u"Left side cannot be Assigned"_s);
    QVariant value = operand(node, 1);
    m_parser.AssignName(node.Child(0)->Value().toString(), value);
    return value;
}

QVariant TRLParserEvaluator::block(const TRLParserNode& node)
{
    // Statements run in order and the last one's value is the block's; an empty block gives an
    // invalid QVariant.
    QVariant last;
    for (int i = 0; i < node.ChildCount(); ++i)
        last = Evaluate(*node.Child(i));
    return last;
}

QVariant TRLParserEvaluator::operand(const TRLParserNode& node, int index)
{
    // Reports a missing operand using the node's own value in the message instead of failing on an
    // out-of-range child.
    if (index >= node.ChildCount())
        throw RLParserError(u"Missing operand of \""_s + node.Value().toString() + u'"');
    return Evaluate(*node.Child(index));
}

}  // namespace rl
