#include "platform/RLTextFit.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace rl::platform {

namespace {

// Plain containers whose children are placed by hand.
bool isPanel(const QWidget& widget)
{
    const QMetaObject* type = widget.metaObject();
    const bool container = type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject
                        || qobject_cast<const QGroupBox*>(&widget);
    return container && !widget.layout();
}

QList<QWidget*> placedChildren(QWidget& parent)
{
    QList<QWidget*> children = parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    children.removeIf([](const QWidget* child) { return child->isWindow(); });
    std::sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    return children;
}

// A push button's own size hint has a style minimum (80 pixels in some
// styles) that a designed 75-pixel button would grow to for no text at all.
int pushButtonTextWidth(const QPushButton& button)
{
    QString text = button.text();
    text.remove(u'&');
    const QStyle* style = button.style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    int width = button.fontMetrics().horizontalAdvance(text) + 2 * (frame + margin);
    if (!button.icon().isNull())
        width += button.iconSize().width() + 4;
    return width;
}

int neededWidth(QWidget& widget)
{
    if (const auto* button = qobject_cast<const QPushButton*>(&widget))
        return pushButtonTextWidth(*button);
    if (qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget))
        return widget.sizeHint().width();
    if (qobject_cast<const QGroupBox*>(&widget))
        return widget.minimumSizeHint().width();
    return 0;
}

int rightmostEdge(const QList<QWidget*>& children)
{
    int right = 0;
    for (const QWidget* child : children)
        right = std::max(right, child->x() + child->width());
    return right;
}

bool sharesRow(const QWidget& a, const QWidget& b)
{
    return a.y() < b.y() + b.height() && b.y() < a.y() + a.height();
}

// How far what stands right of child must move once child ends at newRight:
// by its growth, and at least far enough that no neighbour in its row starts
// before newRight (a designed layout may overlap them by a pixel).
int shiftFor(const QWidget& child, int growth, int newRight, const QList<QWidget*>& siblings)
{
    int shift = growth;
    for (const QWidget* sibling : siblings) {
        if (sibling != &child && sibling->x() > child.x() && sharesRow(*sibling, child))
            shift = std::max(shift, newRight - sibling->x());
    }
    return shift;
}

// Fits the children of a container; returns the width it needs now.
int fitChildren(QWidget& container)
{
    const QList<QWidget*> children = placedChildren(container);
    const int rightMargin = std::max(0, container.width() - rightmostEdge(children));
    for (QWidget* child : children) {
        const int before = child->width();
        int needed = neededWidth(*child);
        if (isPanel(*child))
            needed = std::max(needed, fitChildren(*child));
        const int growth = std::max(0, needed - before);
        const int oldRight = child->x() + before;
        if (growth > 0)
            child->resize(needed, child->height());
        const int shift = shiftFor(*child, growth, oldRight + growth, children);
        if (shift <= 0)
            continue;
        for (QWidget* sibling : children) {
            const bool rowNeighbour = sibling->x() > child->x() && sharesRow(*sibling, *child);
            if (sibling != child && (sibling->x() >= oldRight || rowNeighbour))
                sibling->move(sibling->x() + shift, sibling->y());
        }
    }
    return std::max(container.width(), rightmostEdge(children) + rightMargin);
}

int bottomEdge(const QList<QWidget*>& children)
{
    int bottom = 0;
    for (const QWidget* child : children)
        bottom = std::max(bottom, child->y() + child->height());
    return bottom;
}

// How far the children of a group box must move down to clear its title:
// the style may draw the title taller than the layout's font, or above the
// frame rather than across its top line.
int titleClearance(const QWidget& container, const QList<QWidget*>& children)
{
    const auto* group = qobject_cast<const QGroupBox*>(&container);
    if (!group || group->title().isEmpty() || children.isEmpty())
        return 0;
    int top = children.first()->y();
    for (const QWidget* child : children)
        top = std::min(top, child->y());
    return std::max(0, group->contentsRect().top() - top);
}

// A child as it stood before the group boxes above it grew.
struct Stacked {
    QWidget* widget;
    int oldTop;
    int oldBottom;
    int moved = 0;
    int growth = 0;
};

// Clears the group boxes' titles inside container; what stood below a box
// that grew moves down by as much. Returns the height container needs now.
int fitTitles(QWidget& container)
{
    const QList<QWidget*> children = placedChildren(container);
    const int bottomMargin = std::max(0, container.height() - bottomEdge(children));
    const int clearance = titleClearance(container, children);
    std::vector<Stacked> stack;
    for (QWidget* child : children)
        stack.push_back({child, child->y(), child->y() + child->height()});
    std::sort(stack.begin(), stack.end(), [](const Stacked& a, const Stacked& b) { return a.oldTop < b.oldTop; });
    for (std::size_t i = 0; i < stack.size(); ++i) {
        Stacked& current = stack[i];
        for (std::size_t above = 0; above < i; ++above) {
            if (stack[above].oldBottom <= current.oldTop)
                current.moved = std::max(current.moved, stack[above].moved + stack[above].growth);
        }
        QWidget& widget = *current.widget;
        widget.move(widget.x(), widget.y() + clearance + current.moved);
        if (isPanel(widget)) {
            current.growth = std::max(0, fitTitles(widget) - widget.height());
            widget.resize(widget.width(), widget.height() + current.growth);
        }
    }
    return std::max(container.height(), bottomEdge(children) + bottomMargin);
}

// Sets a new size on one side, keeping a window of fixed size fixed.
void growWindow(QWidget& window, int width, int height)
{
    const QSize grown(std::max(width, window.width()), std::max(height, window.height()));
    if (grown == window.size())
        return;
    if (window.minimumSize() == window.maximumSize())
        window.setFixedSize(grown);
    else
        window.resize(grown);
}

}  // namespace

void fitTextsToFont(QWidget& window)
{
    const int width = fitChildren(window);
    const int height = fitTitles(window);
    growWindow(window, width, height);
}

}  // namespace rl::platform
