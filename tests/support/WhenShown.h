#pragma once

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace rl::test {

// Acts once on the modal dialog of type Dialog as soon as it is shown: looks
// every 10 ms for up to two seconds, then fails the test instead of waiting
// on into later tests. Call it before the code that opens the dialog.
template <typename Dialog>
void whenShown(std::function<void(Dialog&)> act, int triesLeft = 200)
{
    QTimer::singleShot(10, [act, triesLeft] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
            act(*dialog);
        else if (triesLeft > 0)
            whenShown<Dialog>(act, triesLeft - 1);
        else
            ADD_FAILURE() << "the expected dialog was never shown";
    });
}

}  // namespace rl::test
