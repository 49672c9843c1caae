#pragma once

#include "common/RLGeometry.h"
#include "engine/RLTypes.h"
#include "pages/RLGraphicSurface.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QVariant>

#include <optional>

namespace rl {

class TRLBorders;

// What an enclosing control is, for the lookups of a control: each kind of
// site answers Roles() for itself (a report is a site, a pager and a skipper).
enum TRLControlRole : unsigned {
    crSite = 0x1, crBand = 0x2, crPager = 0x4, crSkipper = 0x8, crReport = 0x10,
};
Q_DECLARE_FLAGS(TRLControlRoles, TRLControlRole)

// Which of its sides a class's auto-size governs.
enum TRLAutoSizeDim : unsigned { adWidth = 0x1, adHeight = 0x2 };
Q_DECLARE_FLAGS(TRLAutoSizeDims, TRLAutoSizeDim)

// The base of every element of a report layout: a rectangle in its parent
// control's coordinates (page pixels) with a colour, a font, borders and a
// text. Its owner (Qt parent) deletes it; its parent control is the site that
// holds it on the page. Sites, bands, pagers and reports derive from it and
// answer the virtual questions below for themselves.
class TRLCustomControl : public QObject {
    Q_OBJECT
public:
    explicit TRLCustomControl(QObject* owner = nullptr);
    ~TRLCustomControl() override;

    QString Name() const { return objectName(); }

    // The control that holds this one, and the controls it holds, in the
    // order in which they were created.
    TRLCustomControl* ParentControl() const { return m_parent; }
    void SetParentControl(TRLCustomControl* parent);
    const QList<TRLCustomControl*>& Controls() const { return m_controls; }

    // Position and size in the parent's coordinates. Every change goes
    // through SetBounds.
    int Left() const { return m_bounds.left; }
    int Top() const { return m_bounds.top; }
    int Width() const { return rectWidth(m_bounds); }
    int Height() const { return rectHeight(m_bounds); }
    const TRect& BoundsRect() const { return m_bounds; }
    void SetLeft(int value) { SetBounds(value, Top(), Width(), Height()); }
    void SetTop(int value) { SetBounds(Left(), value, Width(), Height()); }
    void SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
    void SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }
    void SetBounds(int left, int top, int width, int height);
    // The bounds before the last SetBounds.
    const TRect& PreviousBounds() const { return m_previousBounds; }
    // Puts back bounds saved before a print, without growing the site.
    void RestoreBounds(const TRect& bounds);
    // Replaces every requested size when set (the report's paper size).
    std::optional<QSize> FixedSize() const { return m_fixedSize; }
    void SetFixedSize(std::optional<QSize> size);
    // Position on the page: Left and Top added up over all parents.
    int AbsoluteLeft() const;
    int AbsoluteTop() const;

    TRLControlAlign Align() const { return m_align; }
    void SetAlign(TRLControlAlign value);
    TRLControlAnchors Anchors() const { return m_anchors; }
    void SetAnchors(TRLControlAnchors value);
    TRLTextAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TRLTextAlignment value) { m_alignment = value; }
    TRLTextLayout Layout() const { return m_layout; }
    void SetLayout(TRLTextLayout value) { m_layout = value; }
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);
    TRLControlBehavior Behavior() const { return m_behavior; }
    void SetBehavior(TRLControlBehavior value) { m_behavior = value; }
    TRLBorders* Borders() const { return m_borders; }
    const TRLConstraints& Constraints() const { return m_constraints; }
    void SetConstraints(const TRLConstraints& value);
    bool Visible() const { return m_visible; }
    void SetVisible(bool value);
    const TRLRealBounds& RealBounds() const { return m_realBounds; }
    void SetRealBounds(const TRLRealBounds& value) { m_realBounds = value; }

    // Colour and font come from the parent while ParentColor / ParentFont are
    // set; setting either directly clears its flag.
    QColor Color() const;
    void SetColor(const QColor& value);
    bool ParentColor() const { return m_parentColor; }
    void SetParentColor(bool value) { m_parentColor = value; }
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool value);
    TRLSurfaceFont Font() const;
    void SetFont(const TRLSurfaceFont& value);
    bool ParentFont() const { return m_parentFont; }
    void SetParentFont(bool value);

    // A second identifier, unique among the report controls of the owner.
    QString FriendlyName() const { return m_friendlyName; }
    void SetFriendlyName(const QString& value);

    TRLCustomControl* Holder() const { return m_holder.control; }
    void SetHolder(TRLCustomControl* value) { setHold(m_holder, value); }
    TRLHoldStyle HoldStyle() const { return m_holder.style; }
    void SetHoldStyle(TRLHoldStyle value) { setHoldStyle(m_holder, value); }
    TRLCustomControl* SecondHolder() const { return m_secondHolder.control; }
    void SetSecondHolder(TRLCustomControl* value) { setHold(m_secondHolder, value); }
    TRLHoldStyle SecondHoldStyle() const { return m_secondHolder.style; }
    void SetSecondHoldStyle(TRLHoldStyle value) { setHoldStyle(m_secondHolder, value); }
    // The controls that follow this one.
    QList<TRLCustomControl*> HeldControls() const;

    // The caption shows the stored text, or the text being printed while the
    // report prepares. Setting it re-fits the control.
    QString Caption() const;
    void SetCaption(const QString& value);
    // A new preparation starts from the stored caption, not from what a
    // handler set during the previous one.
    void ResetRunCaption() { m_runCaption = m_designCaption; }
    // The text to print now: empty in blank bands, else the control's own.
    QString PrintText() const;

    // The layout is being built: no arranging, no growing of sites, and an
    // invalid friendly name is dropped instead of refused. Ending it lets
    // the control arrange its children.
    bool Loading() const { return m_loading; }
    void SetLoading(bool value);

    // Print operations.
    virtual bool WillPrint();
    bool PrintFlag() const { return m_printFlag; }
    virtual QSize MeasureSize();
    void FitBounds();
    void MeasureHeight();
    virtual void Render();
    void FireAfterPrint();
    // The bounds on the parent site's surface, and that less the drawn borders.
    TRect PrintRect() const;
    TRect ContentRect() const;

    // The nearest enclosing control of a kind, or null.
    TRLCustomControl* FindParentSite() const { return findParent(crSite); }
    TRLCustomControl* FindParentBand() const { return findParent(crBand); }
    TRLCustomControl* FindParentPager() const { return findParent(crPager); }
    TRLCustomControl* FindParentSkipper() const { return findParent(crSkipper); }
    TRLCustomControl* FindParentReport() const { return findParent(crReport); }
    // The same, failing with "Não encontrado: <Name>.ParentPager" and so on.
    TRLCustomControl* ParentPager() const;
    TRLCustomControl* ParentSkipper() const;
    TRLCustomControl* ParentReport() const;
    // The surface of the parent site, on which this control records.
    TRLGraphicSurface* ParentSurface() const;

    // Answered by the kinds of control that have them.
    virtual TRLControlRoles Roles() const { return {}; }
    virtual TRLAutoSizeDims AutoSizeDims() const { return {}; }
    // A site's own surface.
    virtual TRLGraphicSurface* Surface() { return nullptr; }
    // A site places its children by Align and Anchors.
    virtual void ArrangeChildren() {}
    // Whether arranging would leave every child where it is after child
    // alone changed its bounds, so that the arrangement can be skipped.
    virtual bool ArrangementHolds(const TRLCustomControl& /*child*/) const { return false; }
    // A child's alignment, anchors, visibility or parent changed, whether or
    // not it is arranged at once.
    virtual void InvalidateArrangement() {}
    // A band has printed a detail with data, in or near this control: a
    // data-aware control takes it into account (a running total, a count).
    // Sites pass the notice on to their children.
    virtual void NewDetail(const TRLCustomControl& /*band*/) {}
    // A band grows with children that grow.
    virtual bool AutoExpand() const { return false; }
    // A pager is printing blank completion bands.
    virtual bool CompletionMode() const { return false; }
    // A skipper's action for the current record.
    virtual TRLRecordAction RecordAction() const { return raUseIt; }
    // A report's state, its text filter and its chain's print quality.
    virtual TRLReportState ReportState() const { return rsIdle; }
    virtual void FilterText(TRLCustomControl* /*sender*/, QString& /*text*/, bool& /*printIt*/) {}
    virtual TRLPrintQuality ChainPrintQuality() const { return pqFullFeature; }
    // What system information shows. A report answers for the first report
    // of its chain: its start moment, the number of the page being composed
    // and whether it is finishing (after the record walk).
    virtual QDateTime StartDateTime() const { return {}; }
    virtual int PageNumber() const { return 0; }
    virtual bool ChainFinishing() const { return false; }
    virtual QString ReportTitle() const { return {}; }
    // A report's expression parser evaluates the formula of control; without
    // one the value is null.
    virtual QVariant EvaluateFormula(const QString& /*formula*/, const TRLCustomControl& /*control*/)
    {
        return {};
    }
    // A pager's detail bands with data printed in its current run.
    virtual int DetailCount() const { return 0; }
    // A band's copy being printed, counted from 0.
    virtual int CarbonCopyNo() const { return 0; }
    // A skipper's record number and copy number, counted from 1.
    virtual int RecNo() const { return 0; }
    virtual int CopyNo() const { return 0; }

    TRLBeforePrintEvent BeforePrint;
    // Text controls publish this one as their BeforePrint.
    TRLBeforeTextEvent BeforeText;
    TRLAfterPrintEvent AfterPrint;
    TNotifyEvent OnMeasureHeight;

protected:
    // The control's own text: a label's caption, a data text's value, ...
    // A class with a text of its own starts its caption from it in its
    // constructor: SetCaption(PrintText()).
    virtual QString OwnText() const { return m_designCaption; }
    // Whether the enclosing report is preparing; controls then show data.
    bool Preparing() const;
    // The print quality of the enclosing report; only fixed border sides
    // print outside any report.
    TRLPrintQuality PrintQuality() const;
    // The same for the borders, which do not look it up when they draw no side.
    TRLPrintQuality BorderQuality() const;

private:
    struct Hold {
        QPointer<TRLCustomControl> control;
        TRLHoldStyle style = hsAsColumn;
        QPoint offset;
    };

    TRLCustomControl* findParent(TRLControlRole role) const;
    TRLCustomControl* requireParent(TRLControlRole role, const QString& lookup) const;
    const TRLCustomControl* reportOfThis() const;
    void setHold(Hold& hold, TRLCustomControl* holder);
    void setHoldStyle(Hold& hold, TRLHoldStyle style);
    void takeHoldOffset(Hold& hold);
    void applyHold(const Hold& hold, TRect& requested) const;
    void releaseHolder(TRLCustomControl* holder);
    bool widthIsFree() const;
    bool heightIsFree() const;
    void applyConstraints(int& width, int& height) const;
    void expandSite(int deltaWidth, int deltaHeight);
    void refitHeldControls();
    void arrangeParent();

    // Cleared by the parent's destructor, as it is in its Controls(): the
    // lookups of a report's enclosing controls walk it for every control printed.
    TRLCustomControl* m_parent = nullptr;
    QList<TRLCustomControl*> m_controls;  // not owned; each removes itself
    quint64 m_creationIndex;
    TRect m_bounds;
    TRect m_previousBounds;
    std::optional<QSize> m_fixedSize;
    TRLControlAlign m_align = faNone;
    TRLControlAnchors m_anchors;
    TRLTextAlignment m_alignment = taLeftJustify;
    TRLTextLayout m_layout = tlTop;
    bool m_autoSize = false;
    TRLControlBehavior m_behavior;
    TRLBorders* m_borders;  // owned as a Qt child
    TRLConstraints m_constraints;
    bool m_visible = true;
    TRLRealBounds m_realBounds;
    QColor m_color;
    bool m_parentColor = true;
    bool m_transparent = true;
    TRLSurfaceFont m_font;
    bool m_parentFont = true;
    QString m_friendlyName;
    Hold m_holder;
    Hold m_secondHolder;
    QList<QPointer<TRLCustomControl>> m_heldControls;
    QString m_designCaption;
    QString m_runCaption;
    bool m_loading = false;
    bool m_printFlag = false;
    bool m_fitting = false;
    bool m_measuring = false;
    bool m_expanding = false;
    bool m_restoring = false;
};

}  // namespace rl

Q_DECLARE_OPERATORS_FOR_FLAGS(rl::TRLControlRoles)
Q_DECLARE_OPERATORS_FOR_FLAGS(rl::TRLAutoSizeDims)
