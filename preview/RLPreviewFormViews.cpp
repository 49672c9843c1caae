// The preview window's views: splitting, activation, and the page and zoom
// boxes that show and steer the active view.

#include "preview/RLPreviewForm.h"

#include "pages/RLGraphicStorage.h"
#include "preview/RLPreview.h"
#include "preview/RLZoomText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSplitter>

#include <algorithm>

namespace rl {

// The new view reports its changes to the form's page and zoom boxes, becomes active when entered,
// and takes the form's continuous mode. Every view after the first shows the first view's store,
// so all views page through the same report.
void TRLPreviewForm::addView()
{
    auto* view = new TRLPreview;
    m_viewArea->addWidget(view);
    view->OnChangeView = [this](QObject*) { updateDisplays(); };
    connect(view, &TRLPreview::entered, this, [this, view] { activate(view); });
    m_views.push_back(view);
    view->SetContinuous(m_continuous);
    if (m_views.size() > 1)
        view->ShowStore(m_views.front()->Store());
}

void TRLPreviewForm::removeView()
{
    // Only the last view is removed, so the indexes of the views that stay do not change.
    TRLPreview* last = m_views.back();
    m_views.pop_back();
    const bool wasActive = last == m_enteredView;
    delete last;
    // Clearing the pointer keeps activate from calling SetActiveLook on the deleted view.
    if (wasActive)
        m_enteredView = nullptr;
    // With two views and the second one active, the index is 1 and the count falls to 1, so the
    // new last view is activated.
    if (m_activeIndex >= ViewCount())
        activate(m_views.back());
}

void TRLPreviewForm::ToggleViews()
{
    // Adds a view when there is exactly one and removes the last otherwise, so a form with one
    // view toggles between one and two.
    if (ViewCount() == 1)
        addView();
    else
        removeView();
    arrangeViews();
}

// The views share the height equally; the last one takes what is left.
void TRLPreviewForm::arrangeViews()
{
    const int height = m_viewArea->height();
    QList<int> sizes(ViewCount(), height / ViewCount());
    // With height 300, two views and handle width 5, each view gets 150 and the last gets 300 -
    // (150 + 5) = 145, so the views and the handle fill exactly 300.
    sizes.back() = height - (ViewCount() - 1) * (height / ViewCount() + m_viewArea->handleWidth());
    m_viewArea->setSizes(sizes);
}

void TRLPreviewForm::activate(TRLPreview* view)
{
    if (m_enteredView)
        m_enteredView->SetActiveLook(false);
    m_enteredView = view;
    view->SetActiveLook(true);
    // A view that is not in the list gets an index equal to the count, and updateDisplays then
    // does nothing.
    m_activeIndex = static_cast<int>(std::find(m_views.begin(), m_views.end(), view) - m_views.begin());
    updateDisplays();
}

void TRLPreviewForm::updateDisplays()
{
    if (m_views.empty() || m_activeIndex >= ViewCount())
        return;
    const TRLPreview& view = ActiveView();
    PanelPageCount->setNum(view.Store() ? view.Store()->PageCount() : 0);
    // The typing flags keep the box the user is typing in from being rewritten by the view's
    // reaction. The blocker stops setText from emitting the edit's signals.
    if (!m_typingPage) {
        const QSignalBlocker blocker(EditPageNo);
        EditPageNo->setText(QString::number(view.CurrentIndex() + 1));
    }
    if (!m_typingZoom)
        RewriteZoomDisplay();
    updatePanels();
}

void TRLPreviewForm::RewriteZoomDisplay()
{
    const QSignalBlocker blocker(ComboBoxZoom);
    // Clearing the selected item lets the edit text show any percentage, including one that
    // matches no list item.
    ComboBoxZoom->setCurrentIndex(-1);
    ComboBoxZoom->setEditText(zoomText(ActiveView().Zoom()));
}

void TRLPreviewForm::pageTextChanged(const QString& text)
{
    m_typingPage = true;
    bool ok = false;
    const int typed = text.trimmed().toInt(&ok);
    // Typing "3" goes to index 2; text that does not parse as a number leaves the view on its
    // current page.
    ActiveView().GoToIndex((ok ? typed : ActiveView().CurrentIndex() + 1) - 1);
    m_typingPage = false;
}

void TRLPreviewForm::zoomTextChanged(const QString& text)
{
    m_typingZoom = true;
    // An exact, case-sensitive match with a list item applies that item. Otherwise "250" sets 250
    // percent, while anything that parses below 10 reapplies the selected item.
    const int item = ComboBoxZoom->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (item >= 0) {
        applyZoomItem(item);
    } else {
        const double zoom = parseZoomText(text);
        if (zoom >= 10)
            ActiveView().SetZoom(zoom);
        else
            applyZoomItem(ComboBoxZoom->currentIndex());
    }
    m_typingZoom = false;
}

void TRLPreviewForm::applyZoomItem(int item)
{
    static constexpr double kZooms[] = {500, 200, 150, 100, 75, 50, 25, 10};
    TRLPreview& view = ActiveView();
    // Items 0 to 7 are fixed percentages and 8 to 10 are the fits; any other index, such as -1,
    // changes nothing.
    if (item >= 0 && item < 8)
        view.SetZoom(kZooms[item]);
    else if (item == 8)
        view.FitPageWidth();
    else if (item == 9)
        view.FitWholePage();
    else if (item == 10)
        view.FitSeveralPages();
}

void TRLPreviewForm::stepZoom(double delta)
{
    TRLPreview& view = ActiveView();
    // Zooming out stops at 10 percent, the same minimum as typed text, so 15 minus 10 gives 10;
    // zooming in has no upper limit here.
    view.SetZoom(delta < 0 ? std::max(view.Zoom() + delta, 10.0) : view.Zoom() + delta);
    RewriteZoomDisplay();
}

}  // namespace rl
