#pragma once

#include "engine/RLTypes.h"

#include <QString>

namespace rl {

class TRLCustomReport;
class TRLGraphicStorage;
class TRLPreviewForm;

// The window settings OpenPreviewWindow applies.
struct TRLPreviewWindowSettings {
    TRLFormStyle formStyle = fsNormal;
    QString caption;
    int helpContext = 0;
    QString helpFile;
    TRLBorderIcons borderIcons = biSystemMenu;
    TRLWindowState windowState = wsMaximized;
    TRLWindowPosition position = poDesigned;
};

// Everything OpenPreviewWindow does before showing the window: the store in
// the first view, the shared zoom, then position, state, title-bar buttons,
// help, caption (when not empty) and style.
void preparePreviewWindow(TRLPreviewForm& form, TRLGraphicStorage* store, const TRLPreviewWindowSettings& settings);

// The report's own preview options when it ignores the defaults, the shared
// preview settings otherwise.
TRLPreviewWindowSettings previewWindowSettingsFor(const TRLCustomReport& report);

// Makes a report's Preview open the preview window over its pages.
void installPreviewHook();

}  // namespace rl
