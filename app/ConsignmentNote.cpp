/*
 * Builds the consignment note report and its three bands as children of a form, holding each
 * object in its loading state while it is set up. createConsignmentNote creates the report over
 * the form's DSItens source. createBands then stacks the column header, the item grid and the
 * summary at fixed tops, and finishBand adds each band's controls from NoteLayout before ending
 * that band's loading.
 */
#include "app/ConsignmentNote.h"

#include "app/NoteLayout.h"
#include "common/RLError.h"
#include "engine/RLReport.h"
#include "platform/DataSet.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

namespace {

// Every band shares this left edge and width.
constexpr int kBandLeft = 38;
constexpr int kBandWidth = 718;

// Form owns the band, while the report is its parent control. The band is left loading, and
// finishBand ends that once its controls exist.
template <class Band>
Band& createBand(QObject& form, TRLReport& report, const QString& name, int top, int height)
{
    auto* band = new Band(&form);
    band->SetLoading(true);
    band->setObjectName(name);
    band->SetParentControl(&report);
    band->SetBounds(kBandLeft, top, kBandWidth, height);
    return *band;
}

void finishBand(QObject& form, TRLCustomBand& band, std::span<const NoteControl> controls)
{
    createNoteControls(form, band, controls);
    band.SetLoading(false);
}

void createBands(QObject& form, TRLReport& report)
{
    // The tops chain without gaps: the header at 38, 234 high, ends at 272, where the 16-high item
    // grid starts, and the grid ends at 288, where the summary starts.
    auto& header = createBand<TRLBand>(form, report, u"RLBand1"_s, 38, 234);
    header.SetBandType(btColumnHeader);
    finishBand(form, header, headerBandControls());

    auto& items = createBand<TRLDetailGrid>(form, report, u"RLDetailGrid1"_s, 272, 16);
    finishBand(form, items, itemGridControls());

    auto& summary = createBand<TRLBand>(form, report, u"RLBand2"_s, 288, 108);
    summary.SetBandType(btSummary);
    finishBand(form, summary, summaryBandControls());
}

platform::TDataSource& itemsSource(QObject& form)
{
    // Only a direct child of form named DSItens is found; a source deeper in the object tree is
    // not.
    auto* source = form.findChild<platform::TDataSource*>(u"DSItens"_s, Qt::FindDirectChildrenOnly);
    if (!source)
        throw RLError(u"The consignment note needs the data source DSItens"_s);
    return *source;
}

}  // namespace

TRLReport& createConsignmentNote(QObject& form)
{
    auto* report = new TRLReport(&form);
    report->SetLoading(true);
    report->setObjectName(u"RLReport1"_s);
    report->SetDataSource(&itemsSource(form));
    report->PreviewOptions().Position = poDesigned;
    report->PreviewOptions().BorderIcons = biSystemMenu;
    createBands(form, *report);
    // Loading ends only after every band and control exists.
    report->SetLoading(false);
    return *report;
}

}  // namespace rl::app
