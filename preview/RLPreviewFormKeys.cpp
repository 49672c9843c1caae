// The preview window's keys, seen before the focused control, and the
// auto-repeat of the Prior and Next buttons.

#include "preview/RLPreviewForm.h"

#include "preview/RLFindDialog.h"
#include "preview/RLPreview.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

namespace rl {

// Every key press in the application arrives here. Widgets of other windows, such as the find
// dialog, are passed on. Moving keys kept by the side panel's lists skip keyPressed. A true from
// keyPressed consumes the key, so the focused control never sees it.
bool TRLPreviewForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (widget && widget->window() == this && !sidePanelKey(widget, key) && keyPressed(key))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The lists of the side panel keep their own moving keys.
bool TRLPreviewForm::sidePanelKey(const QWidget* widget, const QKeyEvent& key) const
{
    // Only unmodified moving keys stay with the panel; the same keys with Ctrl, pressed from the
    // panel, still reach the window.
    if (!SidePanel || !SidePanel->isAncestorOf(widget) || key.modifiers() != Qt::NoModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

bool TRLPreviewForm::keyPressed(const QKeyEvent& key)
{
    // Escape closes the window through the Close button, whatever the modifiers.
    if (key.key() == Qt::Key_Escape) {
        SpeedButtonClose->click();
        return true;
    }
    // Any combination that includes Ctrl, such as Ctrl+Shift, goes to controlKey; keys with only
    // other modifiers go to plainKey.
    return key.modifiers().testFlag(Qt::ControlModifier) ? controlKey(key.key()) : plainKey(key.key());
}

bool TRLPreviewForm::plainKey(int key)
{
    TRLPreview& view = ActiveView();
    switch (key) {
    // Without Ctrl, PageUp and PageDown turn pages and Home and End scroll sideways; controlKey
    // swaps these roles.
    case Qt::Key_PageUp: view.GoPrior(); return true;
    case Qt::Key_PageDown: view.GoNext(); return true;
    case Qt::Key_Home: view.ScrollToLeft(); return true;
    case Qt::Key_End: view.ScrollToRight(); return true;
    case Qt::Key_Left: view.ScrollLineLeft(); return true;
    case Qt::Key_Right: view.ScrollLineRight(); return true;
    case Qt::Key_Up: view.ScrollLineUp(); return true;
    case Qt::Key_Down: view.ScrollLineDown(); return true;
    case Qt::Key_F9: SpeedButtonPanel->click(); return true;
    default: return false;
    }
}

bool TRLPreviewForm::controlKey(int key)
{
    TRLPreview& view = ActiveView();
    switch (key) {
    case Qt::Key_PageUp: view.ScrollToTop(); return true;
    case Qt::Key_PageDown: view.ScrollToBottom(); return true;
    case Qt::Key_Home: view.GoFirst(); return true;
    case Qt::Key_End: view.GoLast(); return true;
    case Qt::Key_Left: view.ScrollScreenLeft(); return true;
    case Qt::Key_Right: view.ScrollScreenRight(); return true;
    case Qt::Key_Up: view.ScrollScreenUp(); return true;
    case Qt::Key_Down: view.ScrollScreenDown(); return true;
    case Qt::Key_F:
    // Ctrl+F and Ctrl+F3 both open the find dialog.
    case Qt::Key_F3: OpenFindDialog(); return true;
    case Qt::Key_M: SpeedButtonContinuous->click(); return true;
    default: return false;
    }
}

void TRLPreviewForm::OpenFindDialog()
{
    // The dialog is made once and then reused. OnFind asks for ActiveView at each search, so it
    // always searches whichever view is active at that moment.
    if (!m_findDialog) {
        m_findDialog = new TfrmRLFindDialog(this);
        m_findDialog->OnFind = [this](TfrmRLFindDialog*, const QString& text, int options) {
            return ActiveView().SearchText(text, options & TfrmRLFindDialog::kBackward,
                                           options & TfrmRLFindDialog::kMatchCase);
        };
    }
    m_findDialog->show();
    m_findDialog->activateWindow();
    m_findDialog->EditTextToFind->setFocus();
}

void TRLPreviewForm::startRepeat(QToolButton* button)
{
    (button == SpeedButtonPrior ? m_priorHeld : m_nextHeld) = true;
    m_repeatCounter = 0;
    step(button);
}

void TRLPreviewForm::step(QToolButton* button)
{
    if (button == SpeedButtonPrior)
        ActiveView().GoPrior();
    else
        ActiveView().GoNext();
}

// Repeats from the seventh tick after the press: the counter must pass 500 ms.
void TRLPreviewForm::TimerRepeatTimer()
{
    if (m_repeatCounter > 500) {
        // Nothing happens when both buttons are held or neither is. This return also skips the
        // counter increment, so the counter stops growing while neither button is held.
        if (m_priorHeld == m_nextHeld)
            return;
        step(m_priorHeld ? SpeedButtonPrior : SpeedButtonNext);
    }
    // The check comes before the increment. The first tick sees 0 and the sixth sees 500, so the
    // seventh, seeing 600, is the first to step.
    m_repeatCounter += TimerRepeat->interval();
}

}  // namespace rl
