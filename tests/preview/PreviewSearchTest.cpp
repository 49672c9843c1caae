/*
 * Checks TRLPreview::SearchText over three pages: page 1 holds Subtotal, x and TOTAL geral; page 2
 * Total; page 3 nada. As the tests use it, the second argument searches backward and the third
 * matches case. Each call resumes after the previous match, and LastMatch gives the page and
 * object that matched. A found match moves the view to its page and outlines it there.
 */
#include "PreviewFixture.h"

#include "preview/RLPreview.h"
#include "preview/RLPreviewBox.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

class SearchTest : public ::testing::Test {
protected:
    explicit SearchTest()
        : pages({{794, 1123, {u"Subtotal"_s, u"x"_s, u"TOTAL geral"_s}}, {794, 1123, {u"Total"_s}},
                 {794, 1123, {u"nada"_s}}})
    {
        view.resize(900, 700);
        view.show();
        view.ShowStore(pages.store());
    }
    // The last match as (page, object), for comparing with make_pair.
    std::pair<int, int> match() const { return {view.LastMatch().storeIndex, view.LastMatch().objectIndex}; }

    StoreFixture pages;
    TRLPreview view;
};

TEST_F(SearchTest, SuccessiveSearchesWalkTheObjectsThenTheFollowingPages)
{
    // Traced without case: Subtotal (0,0), then TOTAL geral (0,2), skipping x, then Total (1,0),
    // which also moves the view to page 2.
    ASSERT_TRUE(view.SearchText(u"total"_s, false, false));
    EXPECT_EQ(match(), std::make_pair(0, 0));
    ASSERT_TRUE(view.SearchText(u"total"_s, false, false));
    EXPECT_EQ(match(), std::make_pair(0, 2));
    ASSERT_TRUE(view.SearchText(u"total"_s, false, false));
    EXPECT_EQ(match(), std::make_pair(1, 0));
    EXPECT_EQ(view.CurrentIndex(), 1);
    EXPECT_FALSE(view.SearchText(u"total"_s, false, false)) << "the search never wraps round";
}

TEST_F(SearchTest, MatchCaseFindsOnlyTheTextAsTyped)
{
    ASSERT_TRUE(view.SearchText(u"total"_s, false, true));
    EXPECT_EQ(match(), std::make_pair(0, 0));
    // With case matched, neither TOTAL geral nor Total contains total, so no second match exists.
    EXPECT_FALSE(view.SearchText(u"total"_s, false, true));
    view.GoFirst();
    EXPECT_TRUE(view.SearchText(u"Total"_s, false, true));
    EXPECT_EQ(match(), std::make_pair(1, 0));
}

TEST_F(SearchTest, BackwardFromTheFirstPageShownDoesNotSeeLaterPages)
{
    // nada lies only on page 3, after the first page, so a backward search from there fails.
    EXPECT_FALSE(view.SearchText(u"nada"_s, true, false));
    view.GoLast();
    ASSERT_TRUE(view.SearchText(u"geral"_s, true, false));
    EXPECT_EQ(match(), std::make_pair(0, 2));
    EXPECT_EQ(view.CurrentIndex(), 0);
}

TEST_F(SearchTest, EmptyTextAndMissingStoreNeverMatch)
{
    EXPECT_FALSE(view.SearchText(QString(), false, false));
    TRLPreview empty;
    EXPECT_FALSE(empty.SearchText(u"total"_s, false, false));
}

TEST_F(SearchTest, TheMatchIsOutlinedOnItsPageOnly)
{
    // A strip just left of the first text: blank before the search, crossed by the outline after
    // it.
    const QRect around(14, 16, 4, 28);  // left of the first text, inside the outline
    const auto darkPixels = [&] {
        // The first box is grabbed and its pixels with a gray level under 128 are counted.
        const QImage image = view.Box(0).grab().toImage();
        int dark = 0;
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    EXPECT_EQ(darkPixels(), 0);
    ASSERT_TRUE(view.SearchText(u"subtotal"_s, false, false));
    EXPECT_GT(darkPixels(), 0);
    view.GoNext();
    // After moving to the next page, the same box shows no outline.
    EXPECT_EQ(darkPixels(), 0);
}

}  // namespace
}  // namespace rl::test
