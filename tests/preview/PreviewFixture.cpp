/*
 * Builds page stores in code for the preview tests, a timer-driven watcher that answers modal
 * dialogs so that code opening them does not block the test, and the layout rule that places texts
 * on the pages.
 */
#include "PreviewFixture.h"

#include <QApplication>
#include <QMessageBox>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

// Every 10 ms the active modal widget is checked: a message box has its text and its parent's
// class name (or an empty string) noted and is closed with Ok, and another dialog is noted and
// rejected only when closeOtherDialogs is set.
MessageBoxWatcher::MessageBoxWatcher(bool closeOtherDialogs)
{
    QObject::connect(&m_timer, &QTimer::timeout, [this, closeOtherDialogs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            texts << box->text();
            shownOver << (box->parentWidget() ? QString::fromUtf8(box->parentWidget()->metaObject()->className())
                                              : QString());
            box->done(QMessageBox::Ok);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && closeOtherDialogs) {
            otherDialogs << QString::fromUtf8(dialog->metaObject()->className());
            dialog->reject();
        }
    });
    m_timer.start(10);
}

TRect textBounds(int index)
{
    // Texts stack 30 apart, each 200 wide and 20 high from left 20: index 0 spans tops 20 to 40,
    // index 2 spans 80 to 100.
    return {20, 20 + index * 30, 220, 40 + index * 30};
}

// m_owner is declared first, so it already exists when the store is made as its Qt child.
StoreFixture::StoreFixture(const QList<PagePlan>& pages) : m_store(new TRLGraphicStorage(m_owner.get()))
{
    for (const PagePlan& plan : pages) {
        auto page = std::make_unique<TRLGraphicSurface>();
        page->setWidth(plan.width);
        page->setHeight(plan.height);
        for (int i = 0; i < plan.texts.size(); ++i) {
            const TRect bounds = textBounds(i);
            page->TextRect(bounds, bounds.left, bounds.top, plan.texts[i], mtaLeft, mtlTop, 0);
        }
        m_store->AddPage(std::move(page));
    }
    m_store->setFirstPageNumber(1);
    // Page numbers run from 1 to the page count.
    m_store->setLastPageNumber(static_cast<int>(pages.size()));
    m_store->setOrientation(1);
    m_store->setPaperWidth(210);
    m_store->setPaperHeight(297);
}

namespace {

QList<PagePlan> numberedPages(int count)
{
    QList<PagePlan> pages;
    for (int i = 1; i <= count; ++i)
        pages.append({794, 1123, {u"page %1"_s.arg(i)}});
    return pages;
}

}  // namespace

StoreFixture::StoreFixture(int pageCount) : StoreFixture(numberedPages(pageCount)) {}

}  // namespace rl::test
