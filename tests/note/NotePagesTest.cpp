#include "NoteFixture.h"

#include "engine/RLReport.h"
#include "pages/RLGraphicStorage.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

// Where the controls that mark each band land: "Cliente:" in the column
// header band, the product code of each item, "TOTAL R$:" in the summary.
constexpr int kClienteLeft = kBandLeft + 8;
constexpr int kClienteOffset = 123;
constexpr int kProductLeft = kBandLeft + 1;
constexpr int kProductOffset = 2;
constexpr int kTotalCaptionLeft = kBandLeft + 530;
constexpr int kTotalCaptionOffset = 4;

struct PagingCase {
    QString order;
    std::vector<int> itemsPerPage;
    // The summary's top on the last page.
    int summaryTop;
};

class NotePages : public NoteTest {};

std::vector<int> itemTops(int count)
{
    std::vector<int> tops;
    for (int i = 0; i < count; ++i)
        tops.push_back(kItemsTop + i * kCellHeight + kProductOffset);
    return tops;
}

}  // namespace

// Every page opens with the column header band; 50 cells fit under it; the
// summary needs 108 pixels below the last item, else a page of its own under
// the column header band.
TEST_F(NotePages, ItemsFillPagesBelowTheColumnHeaderAndTheSummaryFollows)
{
    const PagingCase cases[] = {
        {u"100"_s, {0}, kItemsTop},
        {u"101"_s, {1}, kItemsTop + kCellHeight},
        {u"123"_s, {20}, kItemsTop + 20 * kCellHeight},
        {u"144"_s, {44}, kItemsTop + 44 * kCellHeight},
        {u"145"_s, {45, 0}, kItemsTop},
        {u"150"_s, {50, 0}, kItemsTop},
        {u"151"_s, {50, 1}, kItemsTop + kCellHeight},
    };
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(c.order.toStdString());
        const auto form = prepared(c.order);
        TRLGraphicStorage& pages = *form->RLReport1->Pages();
        const int pageCount = static_cast<int>(c.itemsPerPage.size());
        ASSERT_EQ(pages.PageCount(), pageCount);

        QStringList printedCodes;
        for (int page = 0; page < pageCount; ++page) {
            EXPECT_EQ(textsAt(pages, page, kClienteLeft, kHeaderTop + kClienteOffset), QStringList{u"Cliente:"_s})
                << "column header band at row 38 of page " << page;
            EXPECT_EQ(topsAt(pages, page, kProductLeft), itemTops(c.itemsPerPage[page])) << "page " << page;
            printedCodes << columnAt(pages, page, kProductLeft);
            const std::vector<int> summary = topsAt(pages, page, kTotalCaptionLeft);
            if (page + 1 < pageCount) {
                EXPECT_TRUE(summary.empty()) << "summary only after the last item";
            } else {
                EXPECT_EQ(summary, std::vector<int>{c.summaryTop + kTotalCaptionOffset});
            }
        }
        // One row per item, in the items' order.
        EXPECT_EQ(printedCodes, fieldValues(*form->Itens, u"COD_PRODUTO"_s));
    }
}

// The summary never passes the page's bottom margin (1123 - 38).
TEST_F(NotePages, SummaryEndsAboveTheBottomMargin)
{
    const auto form = prepared(u"144"_s);
    TRLGraphicStorage& pages = *form->RLReport1->Pages();
    TRLPageLock page = pages.GetPage(0);
    ASSERT_TRUE(page);
    for (int i = 0; i < page->objectCount(); ++i)
        EXPECT_LE(page->object(i).bounds().bottom, 1123 - 38) << "object " << i;
}

}  // namespace rl::test
