// The preview window's page modes: continuous pages for every view, and the
// side panel with the pages' thumbnails and, for a batch, its notes.

#include "preview/RLPreviewForm.h"

#include "common/RLConsts.h"
#include "pages/RLGraphicStorage.h"
#include "preview/RLPreview.h"
#include "preview/RLPreviewSetup.h"
#include "preview/RLThumbnailPanel.h"

#include <QFrame>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

// Two sheets one above the other, with a bar down their right.
QPixmap continuousGlyph()
{
    // A 16-pixel glyph on a transparent ground: white sheets outlined in black, and a gray bar
    // with a black part.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(1, 0, 9, 6);
    p.drawRect(1, 8, 9, 7);
    p.fillRect(13, 0, 2, 16, Qt::darkGray);
    p.fillRect(13, 4, 2, 5, Qt::black);
    return pixmap;
}

// A window with a narrow column on its left.
QPixmap panelGlyph()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(0, 1, 15, 13);
    p.fillRect(1, 2, 5, 12, Qt::darkGray);
    return pixmap;
}

// A checkable 22-pixel square toolbar button. Its checked state is set from the shared settings by
// SetContinuous and SetSidePanelShown.
QToolButton* toggleButton(QWidget* parent, int left, const QPixmap& glyph)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setCheckable(true);
    button->setGeometry(left, 1, 22, 22);
    button->setIcon(glyph);
    button->setIconSize(glyph.size());
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

}  // namespace

void TRLPreviewForm::createPageModeButtons()
{
    auto* bevel = new QFrame(PanelTools);
    bevel->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    bevel->setGeometry(745, 1, 2, 21);
    SpeedButtonContinuous = toggleButton(PanelTools, 748, continuousGlyph());
    SpeedButtonPanel = toggleButton(PanelTools, 770, panelGlyph());
    const RLMessages& m = msg();
    // The shortcuts in the tooltips are the keys handled in plainKey and controlKey, which click
    // these buttons.
    SpeedButtonContinuous->setToolTip(m.MsgContinuousPages + u" (Ctrl+M)"_s);
    SpeedButtonPanel->setToolTip(m.MsgSidePanel + u" (F9)"_s);
    // clicked carries the new checked state. The setChecked calls inside the setters do not emit
    // clicked, so the setters do not call themselves again.
    connect(SpeedButtonContinuous, &QToolButton::clicked, this, [this](bool on) { SetContinuous(on); });
    connect(SpeedButtonPanel, &QToolButton::clicked, this, [this](bool on) { SetSidePanelShown(on); });
}

void TRLPreviewForm::createSidePanel(QWidget* views)
{
    // The side panel is the first pane and the views are the second. The stretch factor of 1 on
    // the views makes a resize change the views' width, not the panel's.
    m_sideSplit = new QSplitter(Qt::Horizontal, PanelContainer);
    m_sideSplit->setChildrenCollapsible(false);
    SidePanel = new QWidget(m_sideSplit);
    auto* layout = new QVBoxLayout(SidePanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Two buttons choose the page of the panel, as tabs do.
    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    ButtonThumbnails = new QToolButton(SidePanel);
    ButtonNotes = new QToolButton(SidePanel);
    // Ids follow the order the buttons are added: 0 for thumbnails and 1 for notes. These match
    // the stack indices of Thumbnails and NotesList, so idClicked maps straight to
    // setCurrentIndex.
    auto* group = new QButtonGroup(SidePanel);
    for (QToolButton* button : {ButtonThumbnails, ButtonNotes}) {
        button->setCheckable(true);
        button->setAutoRaise(true);
        // With tab focus only, clicking a tab leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::TabFocus);
        group->addButton(button, group->buttons().size());
        tabs->addWidget(button);
    }
    tabs->addStretch(1);
    ButtonThumbnails->setText(msg().MsgThumbnails);
    ButtonNotes->setText(msg().MsgNotes);
    ButtonThumbnails->setChecked(true);
    // The notes button stays hidden until updatePanels finds marks in a store.
    ButtonNotes->setVisible(false);
    SidePages = new QStackedWidget(SidePanel);
    layout->addLayout(tabs);
    layout->addWidget(SidePages, 1);
    Thumbnails = new TRLThumbnailPanel(SidePages);
    NotesList = new QListWidget(SidePages);
    NotesList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SidePages->addWidget(Thumbnails);
    SidePages->addWidget(NotesList);
    connect(group, &QButtonGroup::idClicked, SidePages, &QStackedWidget::setCurrentIndex);
    // The panel stays hidden until restorePageMode applies the remembered setting.
    SidePanel->setVisible(false);
    m_sideSplit->addWidget(SidePanel);
    m_sideSplit->addWidget(views);
    m_sideSplit->setStretchFactor(1, 1);
    connect(Thumbnails, &TRLThumbnailPanel::pageChosen, this, [this](int index) { ActiveView().GoToIndex(index); });
    // Each note row holds its page index under Qt::UserRole; a null item is ignored.
    const auto goToNote = [this](QListWidgetItem* item) {
        if (item)
            ActiveView().GoToIndex(item->data(Qt::UserRole).toInt());
    };
    connect(NotesList, &QListWidget::itemClicked, this, goToNote);
    connect(NotesList, &QListWidget::itemActivated, this, goToNote);
}

void TRLPreviewForm::restorePageMode()
{
    const TRLPreviewSettings& settings = sharedPreviewSettings();
    // Each setter also writes its value back to the shared settings, so restoring leaves them
    // unchanged.
    SetContinuous(settings.ContinuousPages);
    SetSidePanelShown(settings.SidePanel);
}

void TRLPreviewForm::SetContinuous(bool on)
{
    // The state is kept in the shared settings so that the next preview window opens the same way,
    // and it is applied to every view present now.
    m_continuous = on;
    sharedPreviewSettings().ContinuousPages = on;
    SpeedButtonContinuous->setChecked(on);
    for (TRLPreview* view : m_views)
        view->SetContinuous(on);
    updateDisplays();
}

void TRLPreviewForm::SetSidePanelShown(bool on)
{
    sharedPreviewSettings().SidePanel = on;
    SpeedButtonPanel->setChecked(on);
    // The panel is made visible before updatePanels, whose own widening checks isVisibleTo; when
    // turned on, it is widened here as well.
    SidePanel->setVisible(on);
    updatePanels();
    if (on)
        widenSidePanel();
}

// Wide enough for the thumbnails and, for a batch, the longest note's title,
// within a third of the window; a panel the user made wider stays so.
void TRLPreviewForm::widenSidePanel()
{
    // Example: an icon 96 wide gives 144. Notes needing 200 in a 450-wide window are capped at
    // max(144, 150) = 150, so the cap is never below the thumbnails' width. The panel only ever
    // widens, and the views keep at least 1 pixel.
    const int thumbnails = Thumbnails->iconSize().width() + 48;
    int wanted = thumbnails;
    if (NotesList->count() > 0)
        wanted = std::max(wanted, NotesList->sizeHintForColumn(0) + 2 * NotesList->frameWidth()
                                      + NotesList->verticalScrollBar()->sizeHint().width() + 8);
    wanted = std::min(wanted, std::max(thumbnails, width() / 3));
    if (m_sideSplit->sizes().value(0) < wanted)
        m_sideSplit->setSizes({wanted, std::max(1, m_sideSplit->width() - wanted)});
}

// Follows the active view: its store's pages and notes, and its current page.
void TRLPreviewForm::updatePanels()
{
    // Without a view there is no active view to follow.
    if (!SidePanel || m_views.empty())
        return;
    const TRLPreview& view = ActiveView();
    TRLGraphicStorage* store = view.Store();
    // Rebuilding happens only when the active view's store changes. m_panelStore is a QPointer, so
    // a destroyed store reads as null and a new store at the same address still differs.
    if (store != m_panelStore) {
        m_panelStore = store;
        Thumbnails->ShowStore(store);
        NotesList->clear();
        if (store) {
            // Each mark becomes one row that holds its title and the page it starts on.
            for (const TRLStoreMark& mark : store->Marks) {
                auto* item = new QListWidgetItem(mark.title, NotesList);
                item->setData(Qt::UserRole, mark.pageIndex);
                item->setToolTip(mark.title);  // a long title may be cut by the panel's edge
            }
        }
        // A batch opens on its notes.
        const bool notes = NotesList->count() > 0;
        ButtonNotes->setVisible(notes);
        (notes ? ButtonNotes : ButtonThumbnails)->setChecked(true);
        SidePages->setCurrentIndex(notes ? 1 : 0);
        if (SidePanel->isVisibleTo(this))
            widenSidePanel();
    }
    // The current page is marked on every call, whether or not the store changed.
    Thumbnails->MarkPage(view.CurrentIndex());
    // The note the current page belongs to.
    int note = -1;
    // The last row whose page is at or before the current page wins. With notes at pages 0, 5 and
    // 9 and page 7 current, row 1 is chosen. Before the first note, no row is chosen and the
    // selection is left as it was.
    for (int i = 0; i < NotesList->count(); ++i)
        if (NotesList->item(i)->data(Qt::UserRole).toInt() <= view.CurrentIndex())
            note = i;
    if (note >= 0 && NotesList->currentRow() != note)
        NotesList->setCurrentRow(note);
}

}  // namespace rl
