#pragma once

#include "engine/RLCustomControl.h"

#include <QWidget>

#include <array>
#include <vector>

namespace rl {

class TRLBackground;
class TRLDegradeEffect;
class TRLMargins;

// A control that holds other controls and records them onto a surface of
// its own, which it hands to its parent site when it closes.
class TRLCustomSite : public TRLCustomControl {
    Q_OBJECT
public:
    // marginDefault is where every side of Margins starts (a page has 10 mm).
    explicit TRLCustomSite(QObject* owner = nullptr, double marginDefault = 0);
    ~TRLCustomSite() override;

    TRLMargins* Margins() const { return m_margins; }
    TRLMargins* InsideMargins() const { return m_insideMargins; }
    TRLBackground* Background() const { return m_background; }
    TRLDegradeEffect* Degrade() const { return m_degrade; }

    // The area the children are placed in, in the site's own coordinates:
    // the bounds less the margins, the drawn borders and the inside margins.
    TRect ClientRect() const;
    // Margins in page pixels; a report may widen them to its printer's.
    virtual TRect MarginPixels() const;

    TRLControlRoles Roles() const override { return crSite; }
    TRLAutoSizeDims AutoSizeDims() const override { return adWidth | adHeight; }
    TRLGraphicSurface* Surface() override { return &m_surface; }
    void ArrangeChildren() override;
    bool ArrangementHolds(const TRLCustomControl& child) const override;
    void InvalidateArrangement() override { m_arrangedInPlace = false; }
    void NewDetail(const TRLCustomControl& band) override;
    QSize MeasureSize() override;
    bool WillPrint() override;
    void Render() override;

    // Where the site lands on its parent's surface for this print.
    virtual void PlaceForPrint();
    const TRect& SitePrintRect() const { return m_printRect; }
    void OpenSurface();
    void CloseSurface();
    bool SurfaceOpen() const { return m_surface.isOpen(); }

    // Widgets that are not report controls, placed on the site at their own
    // geometry. Their form owns them; each prints as a picture of itself,
    // after the report controls, in the order they were added.
    void AddPlatformControl(QWidget* widget) { m_platformControls.append(widget); }
    const QList<QPointer<QWidget>>& PlatformControls() const { return m_platformControls; }

    // Gradient or colour, background picture and borders of the site drawn
    // in rect, in a group of their own; the borders go around rect less the
    // margins.
    void DrawDecorations(TRLGraphicSurface& surface, const TRect& rect);

protected:
    void SetPrintRect(const TRect& rect) { m_printRect = rect; }
    virtual void BeforeOpenSurface() {}
    // Records the site's children onto its surface.
    virtual void PrintContents();
    // The plain report controls, then the platform widgets placed on the site.
    void PrintControls();
    virtual void BeforeCloseSurface() {}
    // Hands the recorded surface to the parent site.
    virtual void TransferSurface();
    virtual void AfterCloseSurface() {}
    // The child sites of a band print after its plain controls.
    void PrintChildSites();

private:
    void arrange();

    TRLMargins* m_margins;  // Qt children
    TRLMargins* m_insideMargins;
    TRLBackground* m_background;
    TRLDegradeEffect* m_degrade;
    TRLGraphicSurface m_surface;
    TRect m_printRect;
    bool m_arranging = false;
    // The last arrangement ran to its end without a request dropped meanwhile,
    // and every child then stayed where it was put.
    bool m_arrangedInPlace = false;
    bool m_arrangeDropped = false;
    bool m_printing = false;
    QSize m_arrangedSize;
    std::array<std::vector<TRLCustomControl*>, faBottomOnly + 1> m_alignLists;
    QList<QPointer<QWidget>> m_platformControls;
};

}  // namespace rl
