// Opening the preview window over a page store, and the report hook that
// does it for a report's Preview.

#include "preview/RLPreviewWindow.h"

#include "engine/RLReport.h"
#include "engine/RLReportHooks.h"
#include "preview/RLPreview.h"
#include "preview/RLPreviewForm.h"
#include "preview/RLPreviewSetup.h"

#include <QGuiApplication>
#include <QScreen>

namespace rl {

namespace {

// -1, -2 and -3 select the fits and a positive value is a percentage; zero and any other negative
// value leave the zoom unchanged.
void applyZoomFactor(TRLPreview& view, double zoomFactor)
{
    if (zoomFactor == -1)
        view.FitPageWidth();
    else if (zoomFactor == -2)
        view.FitWholePage();
    else if (zoomFactor == -3)
        view.FitSeveralPages();
    else if (zoomFactor > 0)
        view.SetZoom(zoomFactor);
}

void applyPosition(QWidget& window, TRLWindowPosition position)
{
    // These positions leave placement to the platform; any other position centres the window.
    if (position == poDesigned || position == poDefault || position == poDefaultPosOnly
        || position == poDefaultSizeOnly)
        return;
    // Falls back to the primary screen while the window is not yet on a screen.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame, including decorations, is centred on the screen's available area.
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

Qt::WindowFlags windowFlags(TRLBorderIcons icons, TRLFormStyle style)
{
    // CustomizeWindowHint drops the default title-bar buttons, so only the buttons added below
    // appear.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons.testFlag(biSystemMenu))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons.testFlag(biMinimize))
        flags |= Qt::WindowMinimizeButtonHint;
    if (icons.testFlag(biMaximize))
        flags |= Qt::WindowMaximizeButtonHint;
    if (icons.testFlag(biHelp))
        flags |= Qt::WindowContextHelpButtonHint;
    if (style == fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

Qt::WindowState qtWindowState(TRLWindowState state)
{
    // Any state other than maximized or minimized opens the window in its normal state.
    return state == wsMaximized ? Qt::WindowMaximized : state == wsMinimized ? Qt::WindowMinimized : Qt::WindowNoState;
}

}  // namespace

void preparePreviewWindow(TRLPreviewForm& form, TRLGraphicStorage* store, const TRLPreviewWindowSettings& settings)
{
    // The store is shown before the zoom is applied, so the fits have a page size to work with.
    // The zoom always comes from the shared settings, not from the settings passed in.
    form.ActiveView().ShowStore(store);
    applyZoomFactor(form.ActiveView(), sharedPreviewSettings().ZoomFactor);
    // Rewrites the zoom box so that it shows the factor just applied.
    form.RewriteZoomDisplay();
    applyPosition(form, settings.position);
    form.setWindowFlags(windowFlags(settings.borderIcons, settings.formStyle));
    form.setWindowState(qtWindowState(settings.windowState));
    // The help file and context are kept as dynamic properties of the form.
    form.setProperty("HelpFile", settings.helpFile);
    form.setProperty("HelpContext", settings.helpContext);
    if (!settings.caption.isEmpty())
        form.setWindowTitle(settings.caption);
    form.setModal(true);
}

void OpenPreviewWindow(TRLGraphicStorage* store, TRLFormStyle formStyle, const QString& caption, int helpContext,
                       const QString& helpFile, TRLBorderIcons borderIcons, TRLWindowState windowState,
                       TRLWindowPosition position)
{
    TRLPreviewForm form;
    preparePreviewWindow(form, store,
                         {formStyle, caption, helpContext, helpFile, borderIcons, windowState, position});
    // exec blocks until the window closes, so the store must outlive this call.
    form.exec();
}

TRLPreviewWindowSettings previewWindowSettingsFor(const TRLCustomReport& report)
{
    const TRLPreviewOptions& own = report.PreviewOptions();
    // A report's own options are used only with pdIgnoreDefaults; in every other case the shared
    // settings apply, whatever the report's own values are.
    if (own.Defaults == pdIgnoreDefaults)
        return {own.FormStyle, own.Caption, own.HelpContext, own.HelpFile, own.BorderIcons, own.WindowState,
                own.Position};
    const TRLPreviewSettings& shared = sharedPreviewSettings();
    return {shared.FormStyle,   shared.Caption,     shared.HelpContext, shared.HelpFile,
            shared.BorderIcons, shared.WindowState, shared.Position};
}

void installPreviewHook()
{
    // The hook opens the window over the report's pages with the settings chosen above.
    reportHooks().openPreview = [](TRLCustomReport& report) {
        const TRLPreviewWindowSettings s = previewWindowSettingsFor(report);
        OpenPreviewWindow(report.Pages(), s.formStyle, s.caption, s.helpContext, s.helpFile, s.borderIcons,
                          s.windowState, s.position);
    };
}

}  // namespace rl
