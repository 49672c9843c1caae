/*
 * Builds the tree as tokens arrive, with no lookahead. Operands hang under the current node, and
 * an operator climbs from that node through its parents while it binds more loosely, then takes
 * the subtree it left as its operand. Brackets and blocks recurse into parseExpression, which
 * returns at any closing or separating token and lets the caller judge it. m_nesting counts the
 * open brackets and blocks against kMaxParserNesting.
 */
#include "parser/RLParserTree.h"

#include "parser/RLParserOperators.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

// The tree of one expression while it grows: its root and the node the next
// token attaches to.
struct Expression {
    std::unique_ptr<TRLParserNode> root;
    // The node an operator climbs from: the last operand, operator, bracket group or block added.
    TRLParserNode* current = nullptr;
};

struct ParsedExpression {
    std::unique_ptr<TRLParserNode> root;
    TRLParserToken end;
};

class TreeBuilder {
public:
    TreeBuilder(const QString& text, TRLTokenFilter filter) : m_reader(text, std::move(filter)) {}

    std::unique_ptr<TRLParserNode> Parse()
    {
        ParsedExpression parsed = parseExpression();
        // At the top level only the end of the text may end the formula, so "1)" or "1;" raises on
        // the ')' or ';'.
        if (parsed.end.kind != tkNull)
            throw unexpected(parsed.end);
        return std::move(parsed.root);
    }

private:
    ParsedExpression parseExpression();
    void addOperand(Expression& e, std::unique_ptr<TRLParserNode> node);
    void addOperator(Expression& e, const TRLParserToken& token);
    void parseBrackets(Expression& e);
    void parseBlock(Expression& e);
    QVariant numberValue(const QString& text) const;
    void enterNesting();
    RLParserError unexpected(const TRLParserToken& token) const
    {
        return RLParserError(
            messageAt(u"Unexpected \""_s + shownToken(token.text) + u"\" at "_s, m_reader.Position()));
    }
    // A control character (a NUL, say) is named by its code, as "#0": raw,
    // it would cut or garble the message where it is shown.
    static QString shownToken(const QString& text)
    {
        if (text.size() == 1 && text.front().unicode() < 0x20)
            return u'#' + QString::number(text.front().unicode());
        return text;
    }
    RLParserError errorAt(const QString& message) const
    {
        return RLParserError(messageAt(message, m_reader.Position()));
    }

    TRLParserTokenReader m_reader;
    int m_nesting = 0;
};

// Adds node under the current node, or makes it the root.
TRLParserNode* attach(Expression& e, std::unique_ptr<TRLParserNode> node)
{
    if (e.current)
        return e.current->AddChild(std::move(node));
    e.root = std::move(node);
    return e.root.get();
}

bool isCall(const TRLParserNode* node)
{
    return node && node->Kind() == nkIdentifier;
}

bool unaryPosition(const TRLParserNode* current)
{
    if (!current)
        return true;
    return (current->IsOperator() || current->Kind() == nkBlock) && !current->Closed();
}

ParsedExpression TreeBuilder::parseExpression()
{
    Expression e;
    for (;;) {
        TRLParserToken token = m_reader.Next();
        switch (token.kind) {
        case tkNull:
        case tkExitBrackets:
        case tkBracketsBreak:
        case tkCodeBreak:
        case tkCodeExit:
            // These tokens end the expression without being consumed by it; the caller decides
            // whether a ')' or ';' is allowed there.
            if (e.root)
                e.root->Close();
            return {std::move(e.root), std::move(token)};
        case tkIdentifier:
            addOperand(e, std::make_unique<TRLParserNode>(nkIdentifier, token.text,
                                                          TRLParserNode::OperandPriority));
            break;
        case tkValue:
            addOperand(e, std::make_unique<TRLParserNode>(nkNumber, numberValue(token.text),
                                                          TRLParserNode::OperandPriority));
            break;
        case tkLiteral:
            addOperand(e, std::make_unique<TRLParserNode>(nkText, token.text,
                                                          TRLParserNode::OperandPriority));
            break;
        case tkOperator:
            addOperator(e, token);
            break;
        case tkEnterBrackets:
            parseBrackets(e);
            break;
        case tkCodeEnter:
            parseBlock(e);
            break;
        case tkUnknown:
            throw unexpected(token);
        }
    }
}

void TreeBuilder::addOperand(Expression& e, std::unique_ptr<TRLParserNode> node)
{
    e.current = attach(e, std::move(node));
}

void TreeBuilder::addOperator(Expression& e, const TRLParserToken& token)
{
    const std::optional<TRLOperatorEntry> entry = operatorEntry(token.text, unaryPosition(e.current));
    if (!entry)
        throw unexpected(token);
    auto op = std::make_unique<TRLParserNode>(entry->kind, token.text, entry->priority);
    if (!e.current) {
        e.root = std::move(op);
        e.current = e.root.get();
        return;
    }
    // Climb while the operator binds more loosely than the node; equal
    // priorities stay put.
    TRLParserNode* node = e.current;
    TRLParserNode* steppedFrom = nullptr;
    // In 10 - 5 - 2 the climb from the node 5 stops at the first '-', because equal priorities
    // stop it. The second '-' then replaces 5 and takes it as its operand, giving 10 - (5 - 2).
    while (op->Priority() < node->Priority() && node->Parent()) {
        steppedFrom = node;
        node = node->Parent();
    }
    // Every branch below moves op away, so the new node is kept by its raw pointer to become
    // current.
    TRLParserNode* placed = op.get();
    if (op->Priority() < node->Priority()) {
        op->AddChild(std::move(e.root));
        e.root = std::move(op);
    } else if (steppedFrom) {
        std::unique_ptr<TRLParserNode> operand = node->ReplaceChild(steppedFrom, std::move(op));
        placed->AddChild(std::move(operand));
    } else {
        node->AddChild(std::move(op));
    }
    e.current = placed;
}

void TreeBuilder::parseBrackets(Expression& e)
{
    enterNesting();
    TRLParserNode* last = nullptr;
    for (;;) {
        ParsedExpression sub = parseExpression();
        if (sub.root)
            last = attach(e, std::move(sub.root));
        if (sub.end.kind == tkExitBrackets)
            break;
        if (sub.end.kind != tkBracketsBreak)
            throw errorAt(u"Brackets expected at "_s);
        // Commas are allowed only after a call name: (1, 2) and 1 + (2, 3) raise.
        if (!isCall(e.current))
            throw errorAt(u"Parameter list not suported at "_s);
    }
    if (!isCall(e.current) && last)
        e.current = last;
    --m_nesting;
}

void TreeBuilder::parseBlock(Expression& e)
{
    enterNesting();
    TRLParserNode* block = attach(e, std::make_unique<TRLParserNode>(
                                         nkBlock, QVariant(), TRLParserNode::OperandPriority));
    // After a call name the block is one more argument and the name stays current, as in
    // parseBrackets.
    if (!isCall(e.current))
        e.current = block;
    for (;;) {
        ParsedExpression statement = parseExpression();
        if (statement.root)
            block->AddChild(std::move(statement.root));
        if (statement.end.kind == tkCodeExit)
            break;
        if (statement.end.kind != tkCodeBreak)
            throw errorAt(u"Inline expected at "_s);
    }
    --m_nesting;
}

void TreeBuilder::enterNesting()
{
    // Each level recurses through parseExpression, so the cap bounds the stack depth; a throw
    // abandons the whole parse, so the count is not restored.
    if (++m_nesting > kMaxParserNesting)
        throw errorAt(u"Too many nested brackets at "_s);
}

QVariant TreeBuilder::numberValue(const QString& text) const
{
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    // Digits alone stay integers: "42" is a qlonglong. "1.5", "1e3" and digits beyond the qint64
    // range become doubles, and a value that overflows a double, such as 1e999, raises.
    if (ok)
        return whole;
    const double real = text.toDouble(&ok);
    if (!ok || !std::isfinite(real))
        throw errorAt(u"Incorrect number format at "_s);
    return real;
}

}  // namespace

std::unique_ptr<TRLParserNode> ParseFormula(const QString& text, TRLTokenFilter filter)
{
    return TreeBuilder(text, std::move(filter)).Parse();
}

}  // namespace rl
