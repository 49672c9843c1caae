#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace rl::test {

namespace detail {

inline QString shownText(const QWidget& w)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        return label->text();
    return {};
}

inline QString describe(const QWidget& w)
{
    const QString name = w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
    const QString text = shownText(w);
    return text.isEmpty() ? name : name + QStringLiteral(" \"") + text + QLatin1Char('"');
}

// Push buttons have a frame and a margin of a few pixels on each side; the
// other controls say what they need in their size hint.
inline int neededWidth(const QWidget& w)
{
    QString text = shownText(w);
    text.remove(QLatin1Char('&'));
    if (text.isEmpty())
        return 0;
    if (qobject_cast<const QPushButton*>(&w))
        return w.fontMetrics().horizontalAdvance(text) + 8;
    return w.sizeHint().width();
}

}  // namespace detail

// What a window placed by hand shows badly in the font it uses: each label,
// check box, radio button or button narrower than its text needs (also
// where a layout manager arranges them), each control that sticks out of
// its parent or sits on a group box's title, and each pair of visible
// sibling controls that overlap. Empty when everything shows whole.
inline QStringList badlyShownControls(const QWidget& window)
{
    QStringList found;
    QList<const QWidget*> parents{&window};
    for (const QWidget* w : window.findChildren<QWidget*>())
        parents << w;
    for (const QWidget* parent : parents) {
        if (parent->window() != &window)
            continue;  // in a window of its own
        const auto* scrolled = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (scrolled && scrolled->viewport() == parent)
            continue;  // what a scroll area shows may be larger than it
        if (parent->layout()) {
            // A layout manager keeps its controls clear of each other, but a
            // container too narrow for them squeezes them.
            for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!child->isWindow() && !child->isHidden() && child->width() < detail::neededWidth(*child))
                    found << QStringLiteral("clipped: ") + detail::describe(*child);
            }
            continue;
        }
        QList<const QWidget*> children;
        for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && !child->isHidden())
                children << child;
        }
        for (qsizetype i = 0; i < children.size(); ++i) {
            const QWidget& w = *children[i];
            if (w.width() < detail::neededWidth(w))
                found << QStringLiteral("clipped: ") + detail::describe(w);
            if (w.geometry().right() >= parent->width())
                found << QStringLiteral("sticks out: ") + detail::describe(w);
            // A group box's contents rectangle leaves out its frame and title.
            const auto* group = qobject_cast<const QGroupBox*>(parent);
            if (group && !group->title().isEmpty() && w.y() < group->contentsRect().top())
                found << QStringLiteral("on the title: ") + detail::describe(w);
            for (qsizetype j = i + 1; j < children.size(); ++j) {
                if (children[j]->geometry().intersects(w.geometry()))
                    found << QStringLiteral("overlap: ") + detail::describe(w) + QStringLiteral(" / ")
                                 + detail::describe(*children[j]);
            }
        }
    }
    return found;
}

}  // namespace rl::test
