/*
 * Records a control's children onto a surface of its own and hands that surface to the parent site
 * when it closes. Render opens and then closes the surface. OpenSurface first opens the parent
 * site's surface, then calls the before-open hook, places the site, sizes the surface and sets its
 * margins from ClientRect. It then records the contents while m_printing is set. CloseSurface
 * resizes the surface to the grown bounds, transfers it, closes it and calls the after-close hook.
 * Subclasses change each stage through the virtual hooks.
 */
#include "engine/RLCustomSite.h"

#include "engine/RLBorders.h"
#include "engine/RLDecorations.h"
#include "engine/RLFlagGuard.h"
#include "engine/RLMargins.h"
#include "engine/RLPlatformControls.h"
#include "engine/RLPrintSequence.h"
#include "engine/controls/RLBackground.h"
#include "engine/controls/RLDegradeEffect.h"

#include <QPointer>

namespace rl {

// The margin objects are Qt children of the site. A change to either set refits the site's bounds
// and rearranges its children.
TRLCustomSite::TRLCustomSite(QObject* owner, double marginDefault)
    : TRLCustomControl(owner),
      m_margins(new TRLMargins(this, marginDefault)),
      m_insideMargins(new TRLMargins(this)),
      m_background(new TRLBackground(this)),
      m_degrade(new TRLDegradeEffect(this))
{
    // A new margin changes what the site needs as well as where its children go.
    const auto remeasure = [this] {
        FitBounds();
        ArrangeChildren();
    };
    connect(m_margins, &TRLMargins::changed, this, remeasure);
    connect(m_insideMargins, &TRLMargins::changed, this, remeasure);
}

TRLCustomSite::~TRLCustomSite() = default;

TRect TRLCustomSite::MarginPixels() const
{
    return m_margins->Pixels();
}

TRect TRLCustomSite::ClientRect() const
{
    // The outer margins come off first, then the printed borders, then the inside margins. For
    // example, a width of 200 with margins of 10, borders taking 2 and inside margins of 5 leaves
    // 17 to 183.
    TRect rect = shrinkByMargins({0, 0, Width(), Height()}, MarginPixels());
    // Only the sides that really print take room: at fixed-only quality the
    // content stays where it is.
    rect = Borders()->Inside(rect, BorderQuality());
    return shrinkByMargins(rect, m_insideMargins->Pixels());
}

bool TRLCustomSite::WillPrint()
{
    // While its own contents print, the site reports false, so it cannot print itself again. A
    // BeforePrint handler may veto the print by clearing printIt.
    if (!Visible() || m_printing)
        return false;
    bool printIt = true;
    if (BeforePrint)
        BeforePrint(this, printIt);
    return printIt;
}

void TRLCustomSite::Render()
{
    OpenSurface();
    CloseSurface();
}

void TRLCustomSite::PlaceForPrint()
{
    // Controls that are not sites have no surface: positions add up to the
    // nearest site.
    TRect rect = BoundsRect();
    // For example, a site at (5,5) inside a non-site group at (20,30) lands at (25,35) on the
    // nearest site.
    for (const TRLCustomControl* p = ParentControl(); p && !(p->Roles() & crSite); p = p->ParentControl())
        rect = moveRect(rect, rect.left + p->Left(), rect.top + p->Top());
    m_printRect = rect;
}

void TRLCustomSite::OpenSurface()
{
    // Opening an open surface does nothing. Opening the parent first ensures there is a surface to
    // transfer onto when this one closes.
    if (m_surface.isOpen())
        return;
    if (auto* parent = qobject_cast<TRLCustomSite*>(FindParentSite()))
        parent->OpenSurface();
    BeforeOpenSurface();
    PlaceForPrint();
    m_surface.Clear();
    m_surface.setWidth(Width());
    m_surface.setHeight(Height());
    m_surface.setMargins(ClientRect());
    m_surface.Open();
    // The guard clears m_printing again when OpenSurface returns.
    TRLFlagGuard printing(m_printing);
    PrintContents();
}

void TRLCustomSite::CloseSurface()
{
    // Closing a surface that is not open does nothing.
    if (!m_surface.isOpen())
        return;
    BeforeCloseSurface();
    // The site may have grown while its contents printed.
    m_surface.setWidth(Width());
    m_surface.setHeight(Height());
    TransferSurface();
    m_surface.Close();
    AfterCloseSurface();
}

void TRLCustomSite::NewDetail(const TRLCustomControl& band)
{
    for (TRLCustomControl* child : Controls())
        child->NewDetail(band);
}

void TRLCustomSite::PrintContents()
{
    PrintControls();
}

void TRLCustomSite::PrintControls()
{
    PrintPlainControls(*this);
    PrintPlatformControls(m_surface, m_platformControls);
}

void TRLCustomSite::PrintChildSites()
{
    const QList<TRLCustomControl*> children = Controls();
    for (TRLCustomControl* child : children) {
        // Asking the role first spares the cast for the plain controls.
        auto* site = (child->Roles() & crSite) ? qobject_cast<TRLCustomSite*>(child) : nullptr;
        if (site && site->WillPrint()) {
            site->Render();
            site->FireAfterPrint();
        }
    }
}

void TRLCustomSite::TransferSurface()
{
    TRLGraphicSurface& parent = *ParentSurface();
    // Decorations go onto the parent first, so the recorded contents are laid over them.
    DrawDecorations(parent, m_printRect);
    parent.TakeSurface(m_printRect.left, m_printRect.top, m_surface);
}

void TRLCustomSite::DrawDecorations(TRLGraphicSurface& surface, const TRect& rect)
{
    RenderSiteDecorations(surface, rect, {Color(), Transparent(), m_degrade, m_background, nullptr},
                          PrintQuality());
    // The background fills the whole rect, while the borders go only around the part inside the
    // margins.
    Borders()->Render(surface, shrinkByMargins(rect, MarginPixels()), BorderQuality());
}

}  // namespace rl
