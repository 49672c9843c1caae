// The preview window's commands: the buttons' actions, Print, Save and Send,
// and closing.

#include "preview/RLPreviewForm.h"

#include "common/RLError.h"
#include "output/RLFilters.h"
#include "pages/RLGraphicStorage.h"
#include "preview/RLPreview.h"
#include "preview/RLPreviewCommands.h"
#include "preview/RLPreviewSetup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

namespace rl {

namespace {

// Commands run from the event loop, which must not see exceptions: errors
// are reported here, a cancelled operation ends silently. False when the
// command did not complete.
template <class Command>
bool runReportingErrors(QWidget* parent, Command command)
{
    try {
        command();
        return true;
    } catch (const RLAbort&) {
    } catch (const RLError& error) {
        QMessageBox::critical(parent, QString(), error.message());
    } catch (const std::exception& error) {
        QMessageBox::critical(parent, QString(), QString::fromLocal8Bit(error.what()));
    }
    return false;
}

// The refusal of Print or setup while a print runs: shown over that print's
// progress window, which stays on top and would hide a box of this window.
bool refusedWhilePrinting(QWidget* window)
{
    TRLCustomFilter* running = RunningPrintFilter();
    if (!running)
        return false;
    QWidget* parent = running->progressWindow() && running->progressWindow()->isVisible()
                          ? static_cast<QWidget*>(running->progressWindow())
                          : window;
    runReportingErrors(parent, RefuseWhilePrinting);
    return true;
}

}  // namespace

void TRLPreviewForm::connectCommands()
{
    connect(SpeedButtonPrint, &QToolButton::clicked, this, [this] { PrintCommand(); });
    connect(SpeedButtonSave, &QToolButton::clicked, this, [this] { SaveCommand(); });
    connect(SpeedButtonSend, &QToolButton::clicked, this, [this] { SendCommand(); });
    connect(SpeedButtonSetup, &QToolButton::clicked, this, [this] { PrinterSetupCommand(); });
    connect(SpeedButtonFirst, &QToolButton::clicked, this, [this] { ActiveView().GoFirst(); });
    connect(SpeedButtonLast, &QToolButton::clicked, this, [this] { ActiveView().GoLast(); });
    for (QToolButton* button : {SpeedButtonPrior, SpeedButtonNext}) {
        connect(button, &QToolButton::pressed, this, [this, button] { startRepeat(button); });
        connect(button, &QToolButton::released, this,
                [this, button] { (button == SpeedButtonPrior ? m_priorHeld : m_nextHeld) = false; });
    }
    connect(SpeedButtonZoomDown, &QToolButton::clicked, this, [this] { stepZoom(-10); });
    connect(SpeedButtonZoomUp, &QToolButton::clicked, this, [this] { stepZoom(10); });
    connect(SpeedButtonViews, &QToolButton::clicked, this, [this] { ToggleViews(); });
    connect(SpeedButtonEdit, &QToolButton::clicked, this,
            [this] { ActiveView().SetPointing(!ActiveView().Pointing()); });
    connect(SpeedButtonClose, &QToolButton::clicked, this, [this] { close(); });
    connect(EditPageNo, &QLineEdit::textChanged, this, [this](const QString& text) { pageTextChanged(text); });
    connect(ComboBoxZoom, &QComboBox::editTextChanged, this,
            [this](const QString& text) { zoomTextChanged(text); });
    connect(TimerRepeat, &QTimer::timeout, this, [this] { TimerRepeatTimer(); });
}

void TRLPreviewForm::PrintCommand()
{
    TRLGraphicStorage* store = ActiveView().Store();
    if (!store || !previewCommandHooks().print)
        return;
    // The print dialog would take the printer from under a print in
    // progress: refused before anything else happens.
    if (refusedWhilePrinting(this))
        return;
    callPreviewSetupEvent(&TRLPreviewSetup::BeforePrint, this);
    QWidget* focused = focusWidget();
    bool printed = false;
    runReportingErrors(this, [&] { printed = previewCommandHooks().print(*store); });
    restoreFocus(focused);
    if (printed)
        callPreviewSetupEvent(&TRLPreviewSetup::AfterPrint, this);
}

void TRLPreviewForm::PrinterSetupCommand()
{
    if (!previewCommandHooks().printerSetup || refusedWhilePrinting(this))
        return;
    runReportingErrors(this, [] { previewCommandHooks().printerSetup(); });
}

void TRLPreviewForm::SaveCommand()
{
    TRLGraphicStorage* store = ActiveView().Store();
    if (!store || !previewCommandHooks().save)
        return;
    callPreviewSetupEvent(&TRLPreviewSetup::BeforeSave, this);
    QWidget* focused = focusWidget();
    bool saved = false;
    runReportingErrors(this, [&] { saved = previewCommandHooks().save(*store, defaultSaveFileName(store->Title())); });
    restoreFocus(focused);
    if (saved)
        callPreviewSetupEvent(&TRLPreviewSetup::AfterSave, this);
}

void TRLPreviewForm::SendCommand()
{
    callPreviewSetupEvent(&TRLPreviewSetup::BeforeSend, this);
    callPreviewSetupEvent(&TRLPreviewSetup::OnSend, this);
    callPreviewSetupEvent(&TRLPreviewSetup::AfterSend, this);
}

void TRLPreviewForm::restoreFocus(QWidget* remembered)
{
    if (qobject_cast<QLineEdit*>(remembered) || qobject_cast<QComboBox*>(remembered))
        remembered->setFocus();
    else
        EditPageNo->setFocus();
}

// Every way of closing ends here: the state is kept for the next window.
void TRLPreviewForm::done(int result)
{
    const Qt::WindowStates state = windowState();
    sharedPreviewSettings().WindowState = state.testFlag(Qt::WindowMaximized)   ? wsMaximized
                                          : state.testFlag(Qt::WindowMinimized) ? wsMinimized
                                                                                : wsNormal;
    QDialog::done(result);
}

}  // namespace rl
