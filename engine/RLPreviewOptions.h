#pragma once

#include "engine/RLTypes.h"

#include <QString>

namespace rl {

// The window settings a report gives its preview window when it does not
// take the shared preview settings.
struct TRLPreviewOptions {
    TRLWindowState WindowState = wsMaximized;
    TRLWindowPosition Position = poDesigned;
    TRLFormStyle FormStyle = fsNormal;
    bool ShowModal = false;
    TRLBorderIcons BorderIcons = biSystemMenu;
    QString HelpFile;
    int HelpContext = 0;
    QString Caption;  // the message table's preview title, set by the report
    TRLPreviewOptionsDefaults Defaults = pdUseDefaults;

    bool operator==(const TRLPreviewOptions&) const = default;
};

}  // namespace rl
