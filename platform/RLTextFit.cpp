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
        const int growth = needed - before;
        if (growth <= 0)
            continue;
        const int oldRight = child->x() + before;
        child->resize(needed, child->height());
        for (QWidget* sibling : children) {
            if (sibling != child && sibling->x() >= oldRight)
                sibling->move(sibling->x() + growth, sibling->y());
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
