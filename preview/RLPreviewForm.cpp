// Building the preview window: its controls at the positions the toolbar was
// laid out for, their texts and glyphs, and which buttons are enabled.

#include "preview/RLPreviewForm.h"

#include "common/RLConsts.h"
#include "platform/RLTextFit.h"
#include "preview/RLAccelerators.h"
#include "preview/RLFindDialog.h"
#include "preview/RLPreview.h"
#include "preview/RLPreviewGlyphs.h"
#include "preview/RLPreviewSetup.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

// A Plain shadow gives a panel with no frame; any other shadow gives a panel frame with that
// shadow, as the Sunken container has. The geometry is absolute, outside any layout.
QFrame* makePanel(QWidget* parent, const QRect& geometry, QFrame::Shadow shadow)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(shadow == QFrame::Plain ? QFrame::NoFrame : (QFrame::Panel | shadow));
    panel->setGeometry(geometry);
    return panel;
}

QFrame* makeBevel(QWidget* parent, int left)
{
    auto* bevel = new QFrame(parent);
    bevel->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    bevel->setGeometry(left, 1, 2, 21);
    return bevel;
}

}  // namespace

// The order of steps matters. The controls must exist before setTexts, enableButtons and
// assignAccelerators use them. Texts are fitted to the font only once their final captions are
// set, and findToolbarEnd measures the fitted geometry. restorePageMode runs after addView, so
// that SetContinuous and updatePanels reach a view.
TRLPreviewForm::TRLPreviewForm(QWidget* parent) : QDialog(parent)
{
    // These are the design size and position that the fixed control positions below were laid out
    // for. move later changes only the position.
    setGeometry(195, 181, 815, 375);
    setWindowTitle(u"Pré-visualização"_s);
    QFont font(u"MS Sans Serif"_s);
    font.setPixelSize(11);
    setFont(font);
    createPanels();
    createButtons();
    createPageAndZoomBoxes();
    // The timer ticks every 100 ms for the whole life of the window once started at the end of the
    // constructor. TimerRepeatTimer counts the ticks from each press of Prior or Next.
    TimerRepeat = new QTimer(this);
    TimerRepeat->setInterval(100);
    setTexts();
    enableButtons();
    move(520, 220);
    setWindowTitle(msg().MsgPreview);
    assignAccelerators();
    // Fitting comes after the captions and accelerator marks are set, so that the final texts are
    // what get measured.
    platform::fitTextsToFont(*this);
    // This needs the fitted geometry, since m_toolbarRight is taken from where the controls end
    // after fitting.
    findToolbarEnd();
    connectCommands();
    addView();
    arrangeViews();
    RewriteZoomDisplay();
    restorePageMode();
    TimerRepeat->start();
    // The filter is installed on the application, so key presses of every widget pass through
    // eventFilter; eventFilter acts only on those inside this window.
    qApp->installEventFilter(this);
}

TRLPreviewForm::~TRLPreviewForm()
{
    // Without this, the application would go on calling the filter of a destroyed window.
    qApp->removeEventFilter(this);
}

void TRLPreviewForm::createPanels()
{
    // The container starts at y 24, just below the 23-pixel toolbar. Only m_sideSplit goes into
    // its layout, 1 pixel inside the sunken frame; the view splitter becomes the second pane of
    // m_sideSplit.
    PanelContainer = makePanel(this, QRect(0, 24, 807, 311), QFrame::Sunken);
    m_viewArea = new QSplitter(Qt::Vertical, PanelContainer);
    m_viewArea->setHandleWidth(3);
    m_viewArea->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(PanelContainer);
    layout->setContentsMargins(1, 1, 1, 1);
    // This must run before m_sideSplit is added to the layout, because createSidePanel is what
    // creates it.
    createSidePanel(m_viewArea);
    layout->addWidget(m_sideSplit);
    // The 798 width is only initial; resizeEvent resets the toolbar to the window's full width.
    PanelTools = makePanel(this, QRect(0, 0, 798, 23), QFrame::Plain);
}

// Each button is 22 high at y 1 and shows text only; glyphButton switches it to an icon.
QToolButton* TRLPreviewForm::makeButton(QWidget* parent, int left, int width)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setGeometry(left, 1, width, 22);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

void TRLPreviewForm::createButtons()
{
    // Makes a 22-pixel square button whose icon is drawn at the glyph's own size, without scaling.
    const auto glyphButton = [this](int left, TRLPreviewGlyph glyph) {
        QToolButton* button = makeButton(PanelTools, left, 22);
        const QPixmap pixmap = previewGlyph(glyph);
        button->setIcon(pixmap);
        button->setIconSize(pixmap.size());
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return button;
    };
    // The lefts are the toolbar's design positions. Print, Save and Send fill 50-wide slots at 1,
    // 51 and 101. The page box at 242 sits between Prior (217) and Next (378), and the zoom box at
    // 478 sits after ZoomUp (455).
    SpeedButtonPrint = makeButton(PanelTools, 1, 50);
    SpeedButtonSetup = glyphButton(162, TRLPreviewGlyph::PrinterSetup);
    SpeedButtonFirst = glyphButton(195, TRLPreviewGlyph::First);
    SpeedButtonPrior = glyphButton(217, TRLPreviewGlyph::Prior);
    SpeedButtonNext = glyphButton(378, TRLPreviewGlyph::Next);
    SpeedButtonLast = glyphButton(400, TRLPreviewGlyph::Last);
    SpeedButtonZoomDown = glyphButton(433, TRLPreviewGlyph::ZoomDown);
    SpeedButtonZoomUp = glyphButton(455, TRLPreviewGlyph::ZoomUp);
    SpeedButtonClose = makeButton(PanelTools, 695, 49);
    // These lines mark the group boundaries: after Send and Setup, after the page buttons, after
    // the zoom buttons, and before Views.
    for (int left : {156, 189, 427, 626})
        makeBevel(PanelTools, left);
    SpeedButtonSave = makeButton(PanelTools, 51, 50);
    SpeedButtonViews = glyphButton(632, TRLPreviewGlyph::Views);
    makeBevel(PanelTools, 658);
    SpeedButtonEdit = glyphButton(663, TRLPreviewGlyph::Edit);
    SpeedButtonEdit->setCheckable(true);
    makeBevel(PanelTools, 689);
    SpeedButtonSend = makeButton(PanelTools, 101, 50);
    // This adds another bevel and the Continuous and Panel toggles at 745 to 792, past Close.
    createPageModeButtons();
}

void TRLPreviewForm::createPageAndZoomBoxes()
{
    // The page box has the label at 0, the number edit at 40, the "of" label at 80 and the sunken
    // page count at 96, inside a 134-pixel panel.
    PanelPages = makePanel(PanelTools, QRect(242, 1, 134, 21), QFrame::Plain);
    LabelPage = new QLabel(PanelPages);
    LabelPage->setGeometry(0, 4, 33, 13);
    LabelOf = new QLabel(PanelPages);
    LabelOf->setGeometry(80, 4, 12, 13);
    PanelPageCount = new QLabel(PanelPages);
    PanelPageCount->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelPageCount->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PanelPageCount->setGeometry(96, 0, 37, 21);
    EditPageNo = new QLineEdit(PanelPages);
    EditPageNo->setGeometry(40, 0, 37, 21);
    PanelZoom = makePanel(PanelTools, QRect(478, 1, 145, 21), QFrame::Plain);
    ComboBoxZoom = new QComboBox(PanelZoom);
    // The combo box is editable, so a zoom can be typed. NoInsert keeps typed text out of the
    // list, so the list always holds the eleven items from setTexts, and maxVisibleItems 11 shows
    // them all without scrolling.
    ComboBoxZoom->setEditable(true);
    // Typing acts on every change; completion would turn "5" into "500%".
    ComboBoxZoom->setCompleter(nullptr);
    ComboBoxZoom->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxZoom->setMaxVisibleItems(11);
    ComboBoxZoom->setGeometry(0, 0, 145, 21);
    // The emblem's design position at 775 is only initial; resizeEvent keeps it 1 pixel from the
    // right edge.
    PanelCopyright = makePanel(PanelTools, QRect(775, 1, 22, 21), QFrame::Plain);
    SpeedButtonCopyright = makeButton(PanelCopyright, 0, 22);
    SpeedButtonCopyright->move(0, 0);
    SpeedButtonCopyright->setIcon(previewGlyph(TRLPreviewGlyph::Emblem));
    SpeedButtonCopyright->setIconSize({20, 20});
    SpeedButtonCopyright->setToolButtonStyle(Qt::ToolButtonIconOnly);
    setTabOrder(EditPageNo, ComboBoxZoom);
}

void TRLPreviewForm::setTexts()
{
    const RLMessages& m = msg();
    SpeedButtonPrint->setText(m.MsgPrint);
    SpeedButtonPrint->setToolTip(m.MsgPrint);
    SpeedButtonSave->setText(m.MsgSave);
    SpeedButtonSave->setToolTip(m.MsgSaveToFile);
    SpeedButtonSend->setText(m.MsgSend);
    SpeedButtonSend->setToolTip(m.MsgSendTo);
    SpeedButtonSetup->setToolTip(m.MsgPrinterSetup);
    SpeedButtonFirst->setToolTip(m.MsgFirstPage);
    SpeedButtonPrior->setToolTip(m.MsgPriorPage);
    SpeedButtonNext->setToolTip(m.MsgNextPage);
    SpeedButtonLast->setToolTip(m.MsgLastPage);
    SpeedButtonViews->setToolTip(m.MsgSplitScreen);
    SpeedButtonEdit->setToolTip(m.MsgEdit);
    SpeedButtonClose->setText(m.MsgClose);
    SpeedButtonClose->setToolTip(m.MsgClose);
    SpeedButtonCopyright->setToolTip(u"ZodazuZevoze 0.6"_s);
    LabelPage->setText(m.MsgPage);
    LabelOf->setText(m.MsgOf);
    PanelPageCount->setText(u"0"_s);
    // Eleven items: the eight percentages first, then the three fittings.
    ComboBoxZoom->addItems({u"500%"_s, u"200%"_s, u"150%"_s, u"100%"_s, u"75%"_s, u"50%"_s, u"25%"_s, u"10%"_s,
                            m.MsgEntireWidth, m.MsgEntirePage, m.MsgMultiplePages});
}

void TRLPreviewForm::enableButtons()
{
    // Without a registered setup, Print, Save and Edit keep the enabled state they were built
    // with, and only Send is disabled, since its action comes from the setup's OnSend.
    const TRLPreviewSetup* setup = TRLPreviewSetup::Registered();
    if (!setup) {
        SpeedButtonSend->setEnabled(false);
        return;
    }
    SpeedButtonPrint->setEnabled(setup->EnabledButtons.testFlag(pbPrint));
    SpeedButtonSave->setEnabled(setup->EnabledButtons.testFlag(pbSave));
    // Send needs both its flag and an OnSend handler to be set.
    SpeedButtonSend->setEnabled(setup->EnabledButtons.testFlag(pbSend) && bool(setup->OnSend));
    // Edit is enabled when any edit option is set at all.
    SpeedButtonEdit->setEnabled(setup->EditOptions.toInt() != 0);
}

void TRLPreviewForm::assignAccelerators()
{
    // Glyph-only buttons are in the list too, each with its current, usually empty, text.
    const QList<QToolButton*> buttons{SpeedButtonPrint, SpeedButtonSetup, SpeedButtonFirst,   SpeedButtonPrior,
                                      SpeedButtonNext,  SpeedButtonLast,  SpeedButtonZoomDown, SpeedButtonZoomUp,
                                      SpeedButtonClose, SpeedButtonSave,  SpeedButtonViews,   SpeedButtonEdit,
                                      SpeedButtonSend};
    QStringList captions;
    for (const QToolButton* button : buttons)
        captions.append(button->text());
    const QStringList marked = withAccelerators(captions);
    // Captions are matched back by index, so withAccelerators is relied on to return one entry for
    // each caption, in the same order.
    for (qsizetype i = 0; i < buttons.size(); ++i)
        buttons[i]->setText(marked[i]);
}

// Lays out from the window's own size, not the event's: when the window
// manager's configure notices are read together (the window thread was
// busy), the window already has the last size while the resize event
// delivered carries an earlier one, and no event follows.
void TRLPreviewForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    PanelTools->setGeometry(0, 0, width(), 23);
    // The emblem's left edge sits 1 pixel from the window's right edge: in an 815-wide window a
    // 22-wide emblem has x 792, shown only while 792 > m_toolbarRight.
    PanelCopyright->move(width() - PanelCopyright->width() - 1, 1);
    PanelCopyright->setVisible(PanelCopyright->x() > m_toolbarRight);
    // The container fills the rest of the window below the toolbar.
    PanelContainer->setGeometry(0, 24, width(), height() - 24);
}

// Where the toolbar's buttons end, as fitted to the texts: the emblem at the
// right end gives way in a window too narrow to hold both (a large text scale,
// a small screen), rather than cover the last buttons. The window may still
// be made narrower than the buttons by hand, as the toolbar was designed;
// every button has its key.
void TRLPreviewForm::findToolbarEnd()
{
    // The direct children include the buttons, the bevels and the page and zoom panels. The emblem
    // is left out so that its own position never counts. right() + 1 is the first pixel past a
    // control: a button at 770 that is 22 wide ends at 791, which gives 792.
    m_toolbarRight = 0;
    for (const QWidget* control : PanelTools->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != PanelCopyright)
            m_toolbarRight = std::max(m_toolbarRight, control->geometry().right() + 1);
}

}  // namespace rl
