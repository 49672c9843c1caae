#pragma once

#include "engine/RLTypes.h"
#include "preview/RLPreview.h"

#include <QDialog>
#include <QPointer>

#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QSplitter;
class QTimer;
class QToolButton;

namespace rl {

class TRLGraphicStorage;
class TfrmRLFindDialog;
class TRLThumbnailPanel;

// The preview window: a toolbar over one view of the pages, or two views one
// above the other. Built in code. The window sees every key before the
// focused control (see keyPressed).
class TRLPreviewForm : public QDialog {
    Q_OBJECT
public:
    explicit TRLPreviewForm(QWidget* parent = nullptr);
    ~TRLPreviewForm() override;

    // The controls, by their names; all are children of the window.
    QFrame* PanelContainer = nullptr;
    QFrame* PanelTools = nullptr;
    QToolButton* SpeedButtonPrint = nullptr;
    QToolButton* SpeedButtonSetup = nullptr;
    QToolButton* SpeedButtonFirst = nullptr;
    QToolButton* SpeedButtonPrior = nullptr;
    QToolButton* SpeedButtonNext = nullptr;
    QToolButton* SpeedButtonLast = nullptr;
    QToolButton* SpeedButtonZoomDown = nullptr;
    QToolButton* SpeedButtonZoomUp = nullptr;
    QToolButton* SpeedButtonClose = nullptr;
    QToolButton* SpeedButtonSave = nullptr;
    QToolButton* SpeedButtonViews = nullptr;
    QToolButton* SpeedButtonEdit = nullptr;
    QToolButton* SpeedButtonSend = nullptr;
    QFrame* PanelPages = nullptr;
    QLabel* LabelPage = nullptr;
    QLabel* LabelOf = nullptr;
    QLabel* PanelPageCount = nullptr;
    QLineEdit* EditPageNo = nullptr;
    QFrame* PanelZoom = nullptr;
    QComboBox* ComboBoxZoom = nullptr;
    QFrame* PanelCopyright = nullptr;
    QToolButton* SpeedButtonCopyright = nullptr;
    QTimer* TimerRepeat = nullptr;
    // Continuous pages and the side panel (thumbnails, and a batch's notes).
    QToolButton* SpeedButtonContinuous = nullptr;
    QToolButton* SpeedButtonPanel = nullptr;
    QWidget* SidePanel = nullptr;
    QToolButton* ButtonThumbnails = nullptr;
    QToolButton* ButtonNotes = nullptr;  // shown for a batch only
    QStackedWidget* SidePages = nullptr;
    TRLThumbnailPanel* Thumbnails = nullptr;
    QListWidget* NotesList = nullptr;

    // The views, top first, and the one commands act on.
    int ViewCount() const { return static_cast<int>(m_views.size()); }
    TRLPreview& View(int index) const { return *m_views.at(static_cast<std::size_t>(index)); }
    TRLPreview& ActiveView() const { return View(m_activeIndex); }
    int ActiveIndex() const { return m_activeIndex; }
    // The view last entered, or null before any was.
    TRLPreview* EnteredView() const { return m_enteredView; }
    TfrmRLFindDialog* FindDialog() const { return m_findDialog; }

    // One tick of TimerRepeat: paging while Prior or Next is held.
    void TimerRepeatTimer();
    void ToggleViews();
    void OpenFindDialog();
    void RewriteZoomDisplay();
    // Both are remembered for the next preview window.
    void SetContinuous(bool on);
    bool IsContinuous() const { return m_continuous; }
    void SetSidePanelShown(bool on);

    // Print and printer setup are refused, with a message, while a print
    // runs.
    void PrintCommand();
    void PrinterSetupCommand();
    void SaveCommand();
    void SendCommand();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    void createPanels();
    void createButtons();
    void createPageAndZoomBoxes();
    void createSidePanel(QWidget* views);
    void createPageModeButtons();
    void findToolbarEnd();
    void restorePageMode();
    void updatePanels();
    void widenSidePanel();
    void setTexts();
    void enableButtons();
    void assignAccelerators();
    void connectCommands();
    QToolButton* makeButton(QWidget* parent, int left, int width);

    bool keyPressed(const QKeyEvent& key);
    bool sidePanelKey(const QWidget* widget, const QKeyEvent& key) const;
    bool controlKey(int key);
    bool plainKey(int key);
    void addView();
    void removeView();
    void arrangeViews();
    void activate(TRLPreview* view);
    void updateDisplays();
    void pageTextChanged(const QString& text);
    void zoomTextChanged(const QString& text);
    void applyZoomItem(int item);
    void startRepeat(QToolButton* button);
    void step(QToolButton* button);
    void restoreFocus(QWidget* remembered);
    void stepZoom(double delta);

    QSplitter* m_viewArea = nullptr;  // Qt child of PanelContainer, holds the views
    std::vector<TRLPreview*> m_views;  // Qt children of m_viewArea
    int m_activeIndex = 0;
    QPointer<TRLPreview> m_enteredView;
    bool m_typingZoom = false;
    bool m_typingPage = false;
    int m_repeatCounter = 0;
    bool m_priorHeld = false;
    bool m_nextHeld = false;
    // A window of its own, kept above this one and freed with it; made on first use.
    TfrmRLFindDialog* m_findDialog = nullptr;
    QSplitter* m_sideSplit = nullptr;  // Qt child of PanelContainer: side panel, views
    bool m_continuous = false;
    QPointer<TRLGraphicStorage> m_panelStore;
    int m_toolbarRight = 0;  // where the toolbar's buttons end
};

// Shows store in a new modal preview window with these window settings;
// returns when the window is closed. The zoom comes from the shared preview
// settings.
void OpenPreviewWindow(TRLGraphicStorage* store, TRLFormStyle formStyle, const QString& caption, int helpContext,
                       const QString& helpFile, TRLBorderIcons borderIcons, TRLWindowState windowState,
                       TRLWindowPosition position);

}  // namespace rl
