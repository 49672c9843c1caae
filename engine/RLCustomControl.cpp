/*
 * Manages a control's place in the tree of parent controls, plus the setters whose effects reach
 * beyond one field. Each control takes a creation index from a shared counter. SetParentControl
 * inserts the control among its siblings by that index, so children stay in creation order.
 * Changes that affect placement (align, anchors, visibility, reparenting) invalidate the parent's
 * arrangement and re-arrange it unless loading. Colour and font follow the parent while their
 * parent flags are set, and the destructor unlinks the control from its parent, its children and
 * its holders.
 */
#include "engine/RLCustomControl.h"

#include "common/RLError.h"
#include "engine/RLBorders.h"
#include "engine/RLColors.h"

#include <algorithm>
#include <atomic>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

// Children print in the order in which they were created, whatever the
// order in which they were placed in their site.
quint64 nextCreationIndex()
{
    // Atomic, so controls created on different threads still get distinct, increasing indexes. The
    // first index handed out is 1.
    static std::atomic<quint64> counter{0};
    return ++counter;
}

}  // namespace

TRLCustomControl::TRLCustomControl(QObject* owner)
    : QObject(owner),
      m_creationIndex(nextCreationIndex()),
      m_borders(new TRLBorders(this)),
      m_color(clWindow())
{
    connect(m_borders, &TRLBorders::changed, this, &TRLCustomControl::FitBounds);
}

TRLCustomControl::~TRLCustomControl()
{
    // Children are only orphaned here, not deleted, since their owner deletes them. This keeps
    // each child's m_parent in step with this control going away.
    for (TRLCustomControl* child : std::as_const(m_controls))
        child->m_parent = nullptr;
    if (m_parent)
        m_parent->m_controls.removeOne(this);
    if (TRLCustomControl* holder = m_holder.control)
        holder->m_heldControls.removeAll(this);
    if (TRLCustomControl* holder = m_secondHolder.control)
        holder->m_heldControls.removeAll(this);
}

void TRLCustomControl::SetParentControl(TRLCustomControl* parent)
{
    if (parent == m_parent)
        return;
    // Walks up from the new parent. Meeting this control on the way would close a cycle in the
    // tree.
    for (const TRLCustomControl* p = parent; p; p = p->m_parent) {
        if (p == this)
            throw RLError(u"A control cannot be placed inside itself: "_s + Name());
    }
    if (TRLCustomControl* previous = m_parent) {
        previous->m_controls.removeOne(this);
        // The old parent is always told its arrangement is stale, but it is re-arranged only when
        // not loading.
        previous->InvalidateArrangement();
        if (!m_loading)
            previous->ArrangeChildren();
    }
    m_parent = parent;
    if (parent) {
        QList<TRLCustomControl*>& siblings = parent->m_controls;
        // The control goes in before the first sibling created later. For example, sibling indexes
        // 3, 7, 9 with this control at 5 give 3, 5, 7, 9.
        const auto later = std::ranges::find_if(siblings, [this](const TRLCustomControl* c) {
            return c->m_creationIndex > m_creationIndex;
        });
        siblings.insert(later, this);
    }
    arrangeParent();
}

int TRLCustomControl::AbsoluteLeft() const
{
    return Left() + (m_parent ? m_parent->AbsoluteLeft() : 0);
}

int TRLCustomControl::AbsoluteTop() const
{
    return Top() + (m_parent ? m_parent->AbsoluteTop() : 0);
}

void TRLCustomControl::SetAlign(TRLControlAlign value)
{
    // Align and anchors exclude each other: a non-none alignment clears the anchors, and
    // SetAnchors clears the alignment.
    if (value != faNone)
        m_anchors = {};
    m_align = value;
    arrangeParent();
}

void TRLCustomControl::SetAnchors(TRLControlAnchors value)
{
    if (value)
        m_align = faNone;
    m_anchors = value;
    arrangeParent();
}

void TRLCustomControl::SetAutoSize(bool value)
{
    m_autoSize = value;
    if (value)
        FitBounds();
}

void TRLCustomControl::SetConstraints(const TRLConstraints& value)
{
    m_constraints = value;
    SetBounds(Left(), Top(), Width(), Height());
}

void TRLCustomControl::SetVisible(bool value)
{
    if (value == m_visible)
        return;
    m_visible = value;
    arrangeParent();
}

QColor TRLCustomControl::Color() const
{
    return m_parentColor && m_parent ? m_parent->Color() : m_color;
}

void TRLCustomControl::SetColor(const QColor& value)
{
    m_color = value;
    m_parentColor = false;
    // Any colour other than clWindow makes the control opaque. While loading, the stored
    // transparency is kept instead.
    if (!m_loading && value.rgb() != clWindow().rgb())
        m_transparent = false;
}

void TRLCustomControl::SetTransparent(bool value)
{
    m_transparent = value;
    if (!value)
        return;
    // A transparent report takes the window colour as its own. Any other control takes its
    // parent's colour.
    if (Roles() & crReport) {
        m_color = clWindow();
        m_parentColor = false;
    } else {
        m_parentColor = true;
    }
}

TRLSurfaceFont TRLCustomControl::Font() const
{
    return m_parentFont && m_parent ? m_parent->Font() : m_font;
}

void TRLCustomControl::SetFont(const TRLSurfaceFont& value)
{
    m_font = value;
    m_parentFont = false;
    FitBounds();
}

void TRLCustomControl::SetParentFont(bool value)
{
    m_parentFont = value;
    FitBounds();
}

void TRLCustomControl::SetLoading(bool value)
{
    m_loading = value;
    // Ending the load runs the arranging that was skipped while loading lasted.
    if (!value)
        ArrangeChildren();
}

void TRLCustomControl::arrangeParent()
{
    if (!m_parent)
        return;
    m_parent->InvalidateArrangement();
    if (!m_loading)
        m_parent->ArrangeChildren();
}

}  // namespace rl
