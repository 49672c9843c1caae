#include "platform/RLTextFit.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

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

}  // namespace

void fitTextsToFont(QWidget& window)
{
    const int width = fitChildren(window);
    if (width <= window.width())
        return;
    if (window.minimumWidth() == window.maximumWidth())
        window.setFixedWidth(width);
    else
        window.resize(width, window.height());
}

}  // namespace rl::platform
