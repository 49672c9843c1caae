#pragma once

#include "engine/RLCustomBandSet.h"

namespace rl {

class TRLCustomPager;

// A horizontal strip of a page that the pager prints: a header, the detail
// of one record, a summary, ... It records its controls on its own surface
// and is then placed on the page at the pager's current row, split across
// pages when it may be.
class TRLCustomBand : public TRLCustomBandSet {
    Q_OBJECT
public:
    explicit TRLCustomBand(QObject* owner = nullptr);

    TRLBandType BandType() const { return m_bandType; }
    void SetBandType(TRLBandType value);
    bool Computable() const { return m_computable; }
    void SetComputable(bool value) { m_computable = value; }
    TRLPageBreaking PageBreaking() const { return m_pageBreaking; }
    void SetPageBreaking(TRLPageBreaking value) { m_pageBreaking = value; }
    TRLCompletionType Completion() const { return m_completion; }
    void SetCompletion(TRLCompletionType value) { m_completion = value; }
    bool AlignToBottom() const { return m_alignToBottom; }
    void SetAlignToBottom(bool value) { m_alignToBottom = value; }
    // Shared by the sibling bands of a group; below 1 counts as 1.
    int CarbonCopies() const { return m_carbonCopies; }
    void SetCarbonCopies(int value);
    // Below 0 counts as 0; joining a group takes the group's copies.
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int value);
    bool IntegralHeight() const { return m_integralHeight; }
    void SetIntegralHeight(bool value) { m_integralHeight = value; }
    TRLBandOptions Options() const { return m_options; }
    void SetOptions(TRLBandOptions value) { m_options = value; }
    bool AutoExpand() const override { return m_autoExpand; }
    void SetAutoExpand(bool value) { m_autoExpand = value; }

    // The copy being printed, from 0.
    int CarbonCopyNo() const override { return m_carbonCopyNo; }
    void SetCarbonCopyNo(int value) { m_carbonCopyNo = value; }

    TRLControlRoles Roles() const override { return crSite | crBand; }
    void PlaceForPrint() override;
    void Render() override;

    // Printed with every text empty: completion bands and retained blanks.
    bool Blank() const;
    // A detail band whose print counts as a record.
    bool IsDataBand() const;

    // Page composition of the band, which a detail grid does per cell.
    virtual bool FitsOnPage(int height, int& available);
    virtual void MoveToNewPage();
    virtual void AdvanceRow(int height);
    // The start of a preparation and the start of a page.
    virtual void ResetPrint() {}
    virtual void PageStarted() {}

    TRLCustomPager& Pager() const;

protected:
    // A detail grid is always a detail band.
    void LockBandType() { m_bandTypeLocked = true; }
    void PrintContents() override;
    void TransferSurface() override;
    void AfterCloseSurface() override;

private:
    template <class Fn>
    void forEachGroupSibling(Fn fn);

    TRLBandType m_bandType = btDetail;
    bool m_computable = true;
    TRLPageBreaking m_pageBreaking = pbNone;
    TRLCompletionType m_completion = ctNone;
    bool m_alignToBottom = false;
    int m_carbonCopies = 1;
    int m_groupIndex = 0;
    bool m_integralHeight = true;
    TRLBandOptions m_options;
    bool m_autoExpand = true;
    int m_carbonCopyNo = 0;
    bool m_bandTypeLocked = false;
};

// The published band.
class TRLBand : public TRLCustomBand {
    Q_OBJECT
public:
    using TRLCustomBand::TRLCustomBand;
};

}  // namespace rl
