/*
 * Sets up a band and runs its print steps against the enclosing pager. The constructor aligns the
 * band to the top at a default size. Changing the band type or group index re-arranges the parent,
 * and bands that share a positive group index keep one carbon-copy count. When printing, Render
 * first counts a data record, then records the band's surface, then reports to the pager. The
 * surface hooks place and count the band through the pager, and the page-fit helpers read and move
 * the pager's current row. Every pager call goes through Pager(), which throws when no pager
 * encloses the band.
 */
#include "engine/RLCustomBand.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "engine/RLCustomPager.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

constexpr int kCreatedWidth = 185;
constexpr int kCreatedHeight = 16;

}  // namespace

TRLCustomBand::TRLCustomBand(QObject* owner) : TRLCustomBandSet(owner)
{
    SetAlign(faTop);
    SetBounds(0, 0, kCreatedWidth, kCreatedHeight);
}

void TRLCustomBand::SetBandType(TRLBandType value)
{
    if (m_bandTypeLocked || value == m_bandType)
        return;
    m_bandType = value;
    if (TRLCustomControl* parent = ParentControl(); parent && !Loading())
        parent->ArrangeChildren();
}

template <class Fn>
void TRLCustomBand::forEachGroupSibling(Fn fn)
{
    // Group 0 means no group, and a band without a parent has no siblings. When fn returns true,
    // the walk stops.
    if (m_groupIndex <= 0 || !ParentControl())
        return;
    for (TRLCustomControl* sibling : ParentControl()->Controls()) {
        auto* band = qobject_cast<TRLCustomBand*>(sibling);
        if (band && band != this && band->m_groupIndex == m_groupIndex && fn(*band))
            return;
    }
}

void TRLCustomBand::SetCarbonCopies(int value)
{
    // Values below 1 become 1, and the result is copied into every other band of the same group.
    m_carbonCopies = std::max(1, value);
    forEachGroupSibling([this](TRLCustomBand& band) {
        band.m_carbonCopies = m_carbonCopies;
        return false;
    });
}

void TRLCustomBand::SetGroupIndex(int value)
{
    m_groupIndex = std::max(0, value);
    forEachGroupSibling([this](TRLCustomBand& band) {
        // Joining a group adopts the copy count of the first sibling found, and stops there.
        m_carbonCopies = band.m_carbonCopies;
        return true;
    });
    if (TRLCustomControl* parent = ParentControl(); parent && !Loading())
        parent->ArrangeChildren();
}

TRLCustomPager& TRLCustomBand::Pager() const
{
    if (auto* pager = qobject_cast<TRLCustomPager*>(FindParentPager()))
        return *pager;
    throw RLError(msg().MsgNotFound + u": "_s + Name() + u".ParentPager"_s);
}

bool TRLCustomBand::Blank() const
{
    if (const TRLCustomControl* pager = FindParentPager(); pager && pager->CompletionMode())
        return true;
    const TRLCustomControl* skipper = FindParentSkipper();
    return skipper && skipper->RecordAction() == raBlankAndRetain;
}

bool TRLCustomBand::IsDataBand() const
{
    // Blank bands print no data, so their print does not count as a record.
    return m_bandType == btDetail && m_computable && !Blank();
}

void TRLCustomBand::PlaceForPrint()
{
    SetPrintRect({Left(), Pager().CurrentRow(), Left() + Width(), Pager().CurrentRow() + Height()});
}

void TRLCustomBand::Render()
{
    // The band's data-aware controls count the record before they print it.
    if (IsDataBand())
        NewDetail(*this);
    OpenSurface();
    CloseSurface();
    Pager().BandPrinted(*this);
}

void TRLCustomBand::PrintContents()
{
    PrintControls();
    PrintChildSites();
}

void TRLCustomBand::TransferSurface()
{
    Pager().PlaceBand(*this);
}

void TRLCustomBand::AfterCloseSurface()
{
    Pager().CountBand(*this);
}

bool TRLCustomBand::FitsOnPage(int height, int& available)
{
    const TRLCustomPager& pager = Pager();
    // The space left runs from the current row down to the top of the footer. For example, with
    // the footer at 1000 and the row at 940, 60 is available, so a band 70 high does not fit.
    available = pager.FooterTop() - pager.CurrentRow();
    return height <= available;
}

void TRLCustomBand::MoveToNewPage()
{
    Pager().BreakPage(this, false);
    PlaceForPrint();
}

void TRLCustomBand::AdvanceRow(int height)
{
    TRLCustomPager& pager = Pager();
    pager.SetCurrentRow(pager.CurrentRow() + height);
}

}  // namespace rl
