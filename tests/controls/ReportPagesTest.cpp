// System information on the pages of a prepared report: what changes from
// page to page.

#include "MemoryDataSet.h"

#include "common/RLConsts.h"
#include "engine/RLReport.h"
#include "engine/controls/RLSystemInfo.h"
#include "pages/RLGraphicStorage.h"
#include "pages/RLTextObject.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

TRLSystemInfo& addInfo(TRLCustomBand& band, TRLInfoType type, int top, const QString& text = {})
{
    auto* info = new TRLSystemInfo(&band);
    info->SetParentControl(&band);
    info->SetTop(top);
    info->SetInfo(type);
    info->SetText(text);
    return *info;
}

TRLBand& addBand(TRLReport& report, TRLBandType type, int height)
{
    auto* band = new TRLBand(&report);
    band->SetParentControl(&report);
    band->SetBandType(type);
    band->SetHeight(height);
    return *band;
}

// The displayed texts of a page, in recording order.
QStringList pageTexts(TRLGraphicStorage& store, int index)
{
    QStringList texts;
    TRLPageLock page = store.GetPage(index);
    for (int i = 0; i < page->objectCount(); ++i) {
        if (const auto* text = dynamic_cast<const TRLTextObject*>(&page->object(i)))
            texts << text->DisplayText();
    }
    return texts;
}

TEST(ReportPages, MendJunctionAndPageOfPagesFollowThePages)
{
    test::MemoryDataSet items({u"N"_s});
    for (int i = 0; i < 7; ++i)
        items.rows.append({{QString::number(i), {}, {}}});
    platform::TDataSource source;
    source.setDataSet(&items);

    TRLReport report;
    report.SetShowProgress(false);
    report.SetDataSource(&source);
    TRLBand& header = addBand(report, btColumnHeader, 60);
    addInfo(header, itMend, 0);
    addInfo(header, itPagePreview, 20, u"Página # de #"_s);
    addBand(report, btDetail, 300);
    TRLBand& footer = addBand(report, btFooter, 20);
    addInfo(footer, itJunction, 0);
    addBand(report, btSummary, 20);

    // Three details a page: the seventh record opens the third page during
    // the record walk, and that page closes while the report finishes.
    ASSERT_TRUE(report.Prepare());
    TRLGraphicStorage& store = *report.Pages();
    ASSERT_EQ(store.PageCount(), 3);
    const QString continues = msg().MsgContinues;
    const QString continuation = msg().MsgContinuation;
    EXPECT_EQ(pageTexts(store, 0), (QStringList{u""_s, u"Página 1 de 3"_s, continues}));
    EXPECT_EQ(pageTexts(store, 1), (QStringList{continuation, u"Página 2 de 3"_s, continues}));
    EXPECT_EQ(pageTexts(store, 2), (QStringList{continuation, u"Página 3 de 3"_s, msg().MsgEnd}));
}

}  // namespace
}  // namespace rl
