/*
 * Owns a formula tree. Each node owns its children by unique_ptr and keeps a raw pointer back to
 * its parent, which AddChild and ReplaceChild set so the parser can climb from the latest node.
 */
#include "parser/RLParserNode.h"

#include <algorithm>

namespace rl {

TRLParserNode::TRLParserNode(TRLParserNodeKind kind, QVariant value, int priority)
    : m_kind(kind), m_value(std::move(value)), m_priority(priority)
{
}

TRLParserNode::~TRLParserNode()
{
    // Children are moved onto a work stack, and each popped node's children are moved out before
    // it dies, so every node destructor meets an empty list and the stack depth replaces recursion
    // depth.
    std::vector<std::unique_ptr<TRLParserNode>> pending = std::move(m_children);
    while (!pending.empty()) {
        std::unique_ptr<TRLParserNode> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->m_children)
            pending.push_back(std::move(child));
        node->m_children.clear();
    }
}

void TRLParserNode::Close()
{
    m_priority = OperandPriority;
    m_closed = true;
}

TRLParserNode* TRLParserNode::AddChild(std::unique_ptr<TRLParserNode> child)
{
    child->m_parent = this;
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

std::unique_ptr<TRLParserNode> TRLParserNode::ReplaceChild(TRLParserNode* old,
                                                           std::unique_ptr<TRLParserNode> child)
{
    // old must be one of this node's children; the found slot is used without checking for end.
    auto slot = std::find_if(m_children.begin(), m_children.end(),
                             [old](const auto& c) { return c.get() == old; });
    child->m_parent = this;
    std::swap(*slot, child);
    // After the swap child holds old, now detached from this node.
    child->m_parent = nullptr;
    return child;
}

}  // namespace rl
