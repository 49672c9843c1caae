/*
 * Lets a QObject parse and evaluate formula text and serve as the name resolver during evaluation.
 * Text is parsed into a tree, which ExpressionValue caches per expression, and a fresh
 * TRLParserEvaluator walks the tree, calling ResolveName and AssignName back for identifiers and
 * assignments.
 */
#include "parser/RLParser.h"

#include "parser/RLComponentScan.h"
#include "parser/RLParserBuiltIns.h"
#include "parser/RLParserEvaluator.h"
#include "parser/RLParserTree.h"

namespace rl {

TRLExpressionParser::TRLExpressionParser(QObject* owner) : QObject(owner)
{
}

TRLExpressionParser::~TRLExpressionParser() = default;

void TRLExpressionParser::SetExpression(const QString& value)
{
    // Setting the same text again keeps the cached tree.
    if (value == m_expression)
        return;
    m_expression = value;
    m_expressionTree.reset();
}

QVariant TRLExpressionParser::ExpressionValue()
{
    if (!m_expressionTree)
        m_expressionTree = parse(m_expression);
    return evaluateTree(m_expressionTree.get());
}

QVariant TRLExpressionParser::Evaluate(const QString& text)
{
    const std::unique_ptr<TRLParserNode> tree = parse(text);
    return evaluateTree(tree.get());
}

std::unique_ptr<TRLParserNode> TRLExpressionParser::parse(const QString& text)
{
    // The hook's token callback runs before OnToken, so OnToken sees any token or kind it rewrote.
    return ParseFormula(text, [this](QString& token, TRLParserTokenKind& kind) {
        if (hooksLive() && m_hooks.token)
            m_hooks.token(token, kind);
        if (OnToken)
            OnToken(this, token, kind);
    });
}

QVariant TRLExpressionParser::evaluateTree(const TRLParserNode* tree)
{
    if (!tree)
        return {};
    try {
        // A new evaluator per call starts its depth and step counters at zero.
        return TRLParserEvaluator(*this).Evaluate(*tree);
    } catch (RLError& error) {
        // Without a handler the error is rethrown unchanged to the caller.
        if (!OnException)
            throw;
        QVariant result;
        OnException(this, error, result);
        return result;
    }
}

const TRLParserHooks& TRLExpressionParser::liveHooks() const
{
    // Once the hooks' owner is destroyed an empty set is returned, so the component scan never
    // calls hooks of a dead owner.
    static const TRLParserHooks none;
    return hooksLive() ? m_hooks : none;
}

// The first answer that is not unassigned wins.
QVariant TRLExpressionParser::ResolveName(const QString& name, const QVariant& params)
{
    QVariant result;
    if (OnIdentifier) {
        OnIdentifier(this, name, params, result);
        if (!isUnassigned(result))
            return result;
    }
    // A variable stored with an unassigned value is treated as absent, so lookup goes on to the
    // built-ins; a defined variable named pi therefore shadows the built-in.
    if (const QVariant* variable = m_values.Find(name); variable && !isUnassigned(*variable))
        return *variable;
    result = builtInValue(name, params);
    if (!isUnassigned(result))
        return result;
    if (hooksLive() && m_hooks.identifier) {
        result = m_hooks.identifier(name, params);
        if (!isUnassigned(result))
            return result;
    }
    if (m_options & poScanComponents) {
        result = scanComponentValue(parent(), name, liveHooks());
        if (!isUnassigned(result))
            return result;
    }
    // OnUnknown may fill result; if it leaves it unassigned, the evaluator reports an undefined
    // identifier.
    if (OnUnknown)
        OnUnknown(this, name, params, result);
    return result;
}

void TRLExpressionParser::AssignName(const QString& name, const QVariant& value)
{
    // A name that reaches a writable component property is written there; otherwise it becomes, or
    // replaces, a parser variable.
    if ((m_options & poScanComponents) && scanComponentWrite(parent(), name, value, liveHooks()))
        return;
    m_values.Set(name, value);
}

}  // namespace rl
