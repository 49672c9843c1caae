#pragma once

#include <QVariant>

#include <memory>
#include <vector>

namespace rl {

enum TRLParserNodeKind {
    nkIdentifier, nkNumber, nkText,
    nkAssign, nkEqual, nkNotEqual, nkGreater, nkLess, nkGreaterEqual, nkLessEqual,
    nkOr, nkAnd, nkAdd, nkSubtract, nkMultiply, nkDivide, nkPower, nkRoot,
    nkPlus, nkMinus, nkNot,
    nkBlock,
};

// One node of a parsed formula. Operators hold their operands as children;
// an identifier holds its call arguments; a block its statements.
class TRLParserNode {
public:
    static constexpr int OperandPriority = 255;

    TRLParserNode(TRLParserNodeKind kind, QVariant value, int priority);
    // Frees the subtree without recursion: a long chain of operators makes a
    // tree as deep as the formula is long.
    ~TRLParserNode();
    TRLParserNode(const TRLParserNode&) = delete;
    TRLParserNode& operator=(const TRLParserNode&) = delete;

    TRLParserNodeKind Kind() const { return m_kind; }
    const QVariant& Value() const { return m_value; }
    int Priority() const { return m_priority; }
    bool Closed() const { return m_closed; }
    // A finished sub-expression acts as one operand.
    void Close();
    bool IsOperator() const { return m_kind >= nkAssign && m_kind <= nkNot; }

    TRLParserNode* Parent() const { return m_parent; }
    int ChildCount() const { return int(m_children.size()); }
    TRLParserNode* Child(int index) const { return m_children[std::size_t(index)].get(); }
    TRLParserNode* LastChild() const { return m_children.back().get(); }
    TRLParserNode* AddChild(std::unique_ptr<TRLParserNode> child);
    // Puts child in old's place among this node's children; old is handed back.
    std::unique_ptr<TRLParserNode> ReplaceChild(TRLParserNode* old, std::unique_ptr<TRLParserNode> child);

private:
    TRLParserNodeKind m_kind;
    QVariant m_value;
    int m_priority;
    bool m_closed = false;
    TRLParserNode* m_parent = nullptr;
    std::vector<std::unique_ptr<TRLParserNode>> m_children;
};

}  // namespace rl
