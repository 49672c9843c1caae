// Deciding, texts and recording: what a control does when its site prints it.

#include "engine/RLCustomControl.h"

#include "engine/RLBorders.h"
#include "engine/RLColors.h"
#include "engine/RLFlagGuard.h"

namespace rl {

const TRLCustomControl* TRLCustomControl::reportOfThis() const
{
    return (Roles() & crReport) ? this : FindParentReport();
}

bool TRLCustomControl::Preparing() const
{
    const TRLCustomControl* report = reportOfThis();
    if (!report)
        return false;
    const TRLReportState state = report->ReportState();
    return state == rsPreparing || state == rsFinishing;
}

TRLPrintQuality TRLCustomControl::PrintQuality() const
{
    const TRLCustomControl* report = reportOfThis();
    return report ? report->ChainPrintQuality() : pqFixedOnly;
}

TRLPrintQuality TRLCustomControl::BorderQuality() const
{
    // Most controls draw no side, and ask on every print.
    return m_borders->NoneDrawn() ? pqFullFeature : PrintQuality();
}

QString TRLCustomControl::Caption() const
{
    return Preparing() ? m_runCaption : m_designCaption;
}

void TRLCustomControl::SetCaption(const QString& value)
{
    // While the report prepares only the printed text changes, so that the
    // layout shows its stored captions again afterwards.
    m_runCaption = value;
    if (!Preparing())
        m_designCaption = value;
    FitBounds();
}

QString TRLCustomControl::PrintText() const
{
    // The nearest pager and skipper, found in one walk: every control
    // printed asks.
    const TRLCustomControl* pager = nullptr;
    const TRLCustomControl* skipper = nullptr;
    for (const TRLCustomControl* p = m_parent; p && !(pager && skipper); p = p->m_parent) {
        const TRLControlRoles roles = p->Roles();
        if (!pager && (roles & crPager))
            pager = p;
        if (!skipper && (roles & crSkipper))
            skipper = p;
    }
    if (pager && pager->CompletionMode())
        return {};
    if (skipper && skipper->RecordAction() == raBlankAndRetain)
        return {};
    return OwnText();
}

bool TRLCustomControl::WillPrint()
{
    bool printIt = m_visible;
    if (printIt && BeforePrint)
        BeforePrint(this, printIt);
    if (printIt) {
        QString text = PrintText();
        if (BeforeText)
            BeforeText(this, text, printIt);
        if (printIt) {
            if (TRLCustomControl* report = FindParentReport())
                report->FilterText(this, text, printIt);
        }
        if (printIt)
            SetCaption(text);
    }
    m_printFlag = printIt;
    return printIt;
}

void TRLCustomControl::MeasureHeight()
{
    if (!m_visible || m_measuring || !(m_autoSize || AutoExpand() || OnMeasureHeight))
        return;
    TRLFlagGuard measuring(m_measuring);
    SetCaption(PrintText());
    if (OnMeasureHeight)
        OnMeasureHeight(this);
    FitBounds();
}

void TRLCustomControl::FireAfterPrint()
{
    if (AfterPrint)
        AfterPrint(this);
}

TRect TRLCustomControl::PrintRect() const
{
    // Controls that are not sites have no surface of their own: positions add
    // up to the nearest site.
    TRect rect = m_bounds;
    for (const TRLCustomControl* p = m_parent; p && !(p->Roles() & crSite); p = p->m_parent)
        rect = moveRect(rect, rect.left + p->Left(), rect.top + p->Top());
    return rect;
}

TRect TRLCustomControl::ContentRect() const
{
    return m_borders->Inside(PrintRect(), BorderQuality());
}

void TRLCustomControl::Render()
{
    TRLGraphicSurface& surface = *ParentSurface();
    NewGroup();
    const TRect rect = PrintRect();
    if (!Transparent()) {
        surface.setBrush(TRLMetaBrush{metaColor(Color()), mbsSolid});
        surface.FillRect(rect);
    }
    m_borders->Render(surface, rect, BorderQuality());
}

}  // namespace rl
