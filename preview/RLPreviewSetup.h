#pragma once

#include "engine/RLTypes.h"

#include <QObject>
#include <QString>

namespace rl {

// The window settings every preview window opens with. They are process-wide:
// every TRLPreviewSetup reads and writes the same values, which outlive it.
struct TRLPreviewSettings {
    TRLWindowState WindowState = wsMaximized;
    TRLFormStyle FormStyle = fsNormal;
    bool ShowModal = false;  // kept only: the window is always modal
    TRLWindowPosition Position = poScreenCenter;
    TRLBorderIcons BorderIcons = TRLBorderIcons(biSystemMenu) | biMinimize | biMaximize;
    QString HelpFile;
    int HelpContext = 0;
    QString Caption;
    // A percentage, or -1 page width, -2 whole page, -3 several pages.
    double ZoomFactor = 100;
    // Chosen in the last preview window, for the next one.
    bool ContinuousPages = false;
    bool SidePanel = false;
};

TRLPreviewSettings& sharedPreviewSettings();

enum TRLPreviewFormButton : unsigned { pbPrint = 0x1, pbSave = 0x2, pbSend = 0x4 };
Q_DECLARE_FLAGS(TRLPreviewFormButtonsSet, TRLPreviewFormButton)

enum TRLPreviewEditOption : unsigned {
    eoCanReposition = 0x1, eoCanResizeItems = 0x2, eoCanEditText = 0x4, eoCanDeleteItems = 0x8, eoCanPointOut = 0x10,
};
Q_DECLARE_FLAGS(TRLPreviewEditOptionsSet, TRLPreviewEditOption)

// The preview window's defaults, its toolbar buttons and the notifications
// around printing, saving and sending. Only one may exist at a time: it is
// registered process-wide while it lives.
class TRLPreviewSetup : public QObject {
    Q_OBJECT
public:
    // Raises RLError when another one exists.
    explicit TRLPreviewSetup(QObject* owner = nullptr);
    ~TRLPreviewSetup() override;

    // The one that exists, or null.
    static TRLPreviewSetup* Registered();

    // The shared settings (see TRLPreviewSettings).
    TRLPreviewSettings& Settings() const { return sharedPreviewSettings(); }

    TRLPreviewFormButtonsSet EnabledButtons = TRLPreviewFormButtonsSet(pbPrint) | pbSave | pbSend;
    TRLPreviewEditOptionsSet EditOptions;

    TNotifyEvent BeforePrint;
    TNotifyEvent AfterPrint;
    TNotifyEvent BeforeSave;
    TNotifyEvent AfterSave;
    TNotifyEvent BeforeSend;
    TNotifyEvent OnSend;
    TNotifyEvent AfterSend;
};

// Calls the registered setup's event when it is there and assigned.
void callPreviewSetupEvent(TNotifyEvent TRLPreviewSetup::*event, QObject* sender);

}  // namespace rl

Q_DECLARE_OPERATORS_FOR_FLAGS(rl::TRLPreviewFormButtonsSet)
Q_DECLARE_OPERATORS_FOR_FLAGS(rl::TRLPreviewEditOptionsSet)
