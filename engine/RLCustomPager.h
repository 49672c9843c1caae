#pragma once

#include "engine/RLCustomBandSet.h"

#include <array>
#include <vector>

namespace rl {

class TRLCustomBand;

// Composes pages out of bands: keeps its bands sorted by type, opens a page
// with its header bands, places each band at the current row, breaks pages
// when a band no longer fits, closes a page with its footer bands and fills
// the last page with blank detail bands on request.
//
// A pager placed directly in another one is nested: the enclosing pager
// prints it among its bands of type Positioning, and the nested pager then
// composes its own part of the page from the enclosing pager's current row,
// inside the room the enclosing pagers leave above their footers. Its page
// breaks break the enclosing pagers' pages too.
class TRLCustomPager : public TRLCustomBandSet {
    Q_OBJECT
public:
    using TRLCustomBandSet::TRLCustomBandSet;

    // A disabled pager prints no footer bands, and a disabled nested pager
    // is not printed at all.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value) { m_enabled = value; }
    // Among which bands of the enclosing pager a nested pager prints.
    TRLBandType Positioning() const { return m_positioning; }
    void SetPositioning(TRLBandType value) { m_positioning = value; }
    // The pager this one is nested in, or null; and the outermost one.
    TRLCustomPager* EnclosingPager() const;
    const TRLCustomPager& OutermostPager() const;

    int MaxBands() const { return m_maxBands; }
    void SetMaxBands(int value) { m_maxBands = value; }
    int MinBands() const { return m_minBands; }
    void SetMinBands(int value) { m_minBands = value; }
    bool ForceMinBands() const { return m_forceMinBands; }
    void SetForceMinBands(bool value) { m_forceMinBands = value; }
    TRLFooterMeasuring FooterMeasuring() const { return m_footerMeasuring; }
    void SetFooterMeasuring(TRLFooterMeasuring value) { m_footerMeasuring = value; }

    TNotifyEvent OnPageStarting;
    TNotifyEvent OnPageEnding;

    TRLControlRoles Roles() const override { return crSite | crPager; }
    bool CompletionMode() const override { return m_completionMode; }
    void PlaceForPrint() override;

    // Page state.
    int CurrentRow() const { return m_currentRow; }
    void SetCurrentRow(int value) { m_currentRow = value; }
    int DetailsOnPage() const { return m_detailsOnPage; }
    // Detail bands with data printed in the current run: the preparation,
    // or one print of a nested pager.
    int DetailCount() const override { return m_detailCount; }
    bool DataBandPrinted() const { return m_dataBandPrinted; }
    bool BreakPending() const { return m_breakPending; }
    void SetBreakPending(bool value) { m_breakPending = value; }
    TRLCustomBandSet* NewPageCaller() const { return m_newPageCaller; }

    // Rows of the reserved areas at the page bottom, from current heights,
    // in the pager's own coordinates.
    int FooterTop() const;
    int SummaryTop() const;
    int ColumnFooterTop() const;

    // The bands of a type, by design top; and the same with the nested
    // pagers of that positioning, in the order they print.
    const std::vector<TRLCustomBand*>& SortedBands(TRLBandType type) const;
    const std::vector<TRLCustomBandSet*>& PrintOrder(TRLBandType type) const;

    enum class KindResult { Nothing, Printed, CallerReached };

    void ResetPager();
    void BuildSortedBands();
    void PrintDetailRow();
    void PrintBand(TRLCustomBand& band);
    KindResult PrintBandKind(TRLBandType type);
    void PrintHeaderBands();
    void PrintFooterBands(bool withSummary);
    void CompleteDetails();
    void BreakPage(TRLCustomBandSet* caller, bool suppress);
    // A requested break is dropped at the top of a page and while a forced
    // minimum of details is not reached.
    bool RequestedBreakSuppressed() const;
    // The end of the record walk: completion, footers, the last page.
    void FinishPager();
    // A nested pager's whole print, run by the enclosing pager: reset, open
    // its part of the page, its records, finish.
    void PrintNested();

    // A band's surface is placed on the page, split across pages if needed.
    void PlaceBand(TRLCustomBand& band);
    // A band's surface has closed: the details of the page, a break asked
    // for after it.
    void CountBand(const TRLCustomBand& band);
    // A band has printed: records with data, and whether the page has one.
    void BandPrinted(const TRLCustomBand& band);

    bool WillPrint() override;
    // A pager's children hear only of its own details, not of those of the
    // pager it is nested in.
    void NewDetail(const TRLCustomControl& /*band*/) override {}

protected:
    // What one print of a nested pager prints between its headers and its
    // footers: one detail row; a skipper walks its records.
    virtual void PrintRecords() { PrintDetailRow(); }
    void BeforeOpenSurface() override;
    void PrintContents() override;
    void BeforeCloseSurface() override;
    void TransferSurface() override;
    void AfterCloseSurface() override;

private:
    // The bottom frame and the footer bands, kept free below FooterTop.
    int bottomReserve() const;
    int topOnPage() const;
    void printEntry(TRLCustomBandSet& entry);
    void measureFooterBands();
    bool requestedBreak(const TRLCustomBand& band);
    void placeInBottomArea(TRLCustomBand& band, int (TRLCustomPager::*areaTop)() const);
    void printSlices(TRLCustomBand& band);
    int bandHeights(TRLBandType type, bool alignedToBottomOnly) const;
    void saveBounds(TRLCustomControl& control);
    void restoreBounds(std::size_t from);

    bool m_enabled = true;
    TRLBandType m_positioning = btDetail;
    int m_maxBands = 0;
    int m_minBands = 0;
    bool m_forceMinBands = false;
    TRLFooterMeasuring m_footerMeasuring = fmNone;

    std::array<std::vector<TRLCustomBand*>, btFooter + 1> m_sortedBands;
    std::array<std::vector<TRLCustomBandSet*>, btFooter + 1> m_printOrder;
    std::array<bool, btFooter + 1> m_printed{};
    int m_currentRow = 0;
    int m_detailsOnPage = 0;
    int m_detailCount = 0;
    bool m_dataBandPrinted = false;
    bool m_breakPending = false;
    bool m_completionMode = false;
    TRLCustomBandSet* m_newPageCaller = nullptr;
    TRect m_designBounds;
    // Bounds saved while bands print, reused from band to band.
    std::vector<std::pair<TRLCustomControl*, TRect>> m_savedBounds;
};

}  // namespace rl
