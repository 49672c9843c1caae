#pragma once

#include "pages/RLGraphicStorage.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace rl::test {

// One page of a test store: its size and the texts it holds, one text
// object each, in a row from the top-left corner.
struct PagePlan {
    int width = 794;
    int height = 1123;
    QStringList texts;
};

// A page store built in code, owned by the fixture (so that it outlives the
// views that hold it): A4 portrait paper, first page number 1.
class StoreFixture {
public:
    explicit StoreFixture(const QList<PagePlan>& pages);
    // Pages of the default size, each with the text "page N".
    explicit StoreFixture(int pageCount);

    TRLGraphicStorage* store() const { return m_store; }

private:
    std::unique_ptr<QObject> m_owner = std::make_unique<QObject>();
    TRLGraphicStorage* m_store;  // Qt child of m_owner
};

// The bounds of the index-th text on a page made from a PagePlan.
TRect textBounds(int index);

// Closes every message box that opens, noting its text and the class of the
// window it was shown over; with closeOtherDialogs, rejects any other modal
// dialog too, noting its class.
class MessageBoxWatcher {
public:
    explicit MessageBoxWatcher(bool closeOtherDialogs = false);
    QStringList texts;
    QStringList shownOver;
    QStringList otherDialogs;

private:
    QTimer m_timer;
};

}  // namespace rl::test
