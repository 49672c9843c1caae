/*
 * Builds reports with ReportLayout, prepares them and reads the placed texts back from the page
 * store to check where the pager puts each band. The page is A4 at 794 x 1123 pixels with 38-pixel
 * margins, so the printable area runs from 38 down to 1085. Cases cover breaks forced by lack of
 * room, MaxBands, minimum band counts and break flags, as well as carbon copies, split and
 * integral tall bands, growing memos, bottom-aligned summaries and the multi-column detail grid.
 * Expected tops are sums of band heights, so changing any height or margin moves them.
 */
#include "ReportTestSupport.h"

#include "engine/RLBorders.h"
#include "engine/RLDetailGrid.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::PlacedText;
using test::ReportLayout;
using test::TextMarker;

// Keeps every placed text equal to text, in the order placedTexts returned them.
std::vector<PlacedText> withText(const std::vector<PlacedText>& all, const QString& text)
{
    std::vector<PlacedText> out;
    for (const PlacedText& t : all) {
        if (t.text == text)
            out.push_back(t);
    }
    return out;
}

// Detail markers per page (texts other than the given band captions).
std::vector<int> detailsPerPage(TRLGraphicStorage& store, const QStringList& captions)
{
    // Holds one counter per stored page, indexed by each text's zero-based page. Any text not
    // listed in captions counts as a detail, so blank filler bands with empty text count too
    // unless the empty string is listed.
    std::vector<int> counts(static_cast<std::size_t>(store.PageCount()), 0);
    for (const PlacedText& t : test::placedTexts(store)) {
        if (!captions.contains(t.text))
            ++counts[static_cast<std::size_t>(t.page)];
    }
    return counts;
}

// The consignment note's shape: A4, 10 mm margins, a 234-pixel column
// header, 16-pixel detail cells and a 108-pixel summary.
struct NoteCase {
    int items;
    int pages;
    // Pages here are zero-based and tops are page pixels, as placedTexts reports them.
    int lastItemPage;
    int lastItemTop;
    int summaryPage;
    int summaryTop;
};

class NoteLayoutTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(NoteLayoutTest, ItemsAndSummaryLandWhereThePageHasRoom)
{
    const NoteCase c = GetParam();
    ReportLayout layout;
    layout.addBand(btColumnHeader, 234, u"header"_s);
    auto& grid = layout.addBand<TRLDetailGrid>(btDetail, 16);
    auto* item = new TextMarker(&grid);
    // The marker shows the current RecNo, so record n prints as the text n and the last item can
    // be found by its number.
    item->textSource = [&] { return QString::number(layout.report.RecNo()); };
    layout.addBand(btSummary, 108, u"summary"_s);
    layout.needRecords(c.items);

    ASSERT_TRUE(layout.report.Prepare());
    TRLGraphicStorage& store = *layout.report.Pages();
    ASSERT_EQ(store.PageCount(), c.pages);
    const auto texts = test::placedTexts(store);
    const auto headers = withText(texts, u"header"_s);
    // The column header repeats on every page, always at the top margin.
    ASSERT_EQ(headers.size(), std::size_t(c.pages));
    for (const PlacedText& h : headers)
        EXPECT_EQ(h.bounds.top, 38);
    const auto last = withText(texts, QString::number(c.items));
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].page, c.lastItemPage);
    EXPECT_EQ(last[0].bounds.top, c.lastItemTop);
    EXPECT_EQ(last[0].bounds.left, 38);
    const auto summary = withText(texts, u"summary"_s);
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0].page, c.summaryPage);
    EXPECT_EQ(summary[0].bounds.top, c.summaryTop);
    EXPECT_EQ(layout.report.ReportState(), rsPrepared);
}

// Details start at 38 + 234 = 272. With 44 items, the last one sits at 960 and ends at 976, and
// the 108-pixel summary then ends at 1084, still inside 1085. One more item would push the summary
// to 1100, so it moves to page 1 under the repeated header, at 272. With 50 items the last one
// ends at 1072. Item 51 would end at 1088, so it opens page 1 at 272 and the summary follows at
// 288.
INSTANTIATE_TEST_SUITE_P(Pager, NoteLayoutTest,
                         ::testing::Values(NoteCase{44, 1, 0, 272 + 43 * 16, 0, 976},
                                           NoteCase{45, 2, 0, 272 + 44 * 16, 1, 272},
                                           NoteCase{50, 2, 0, 1056, 1, 272},
                                           NoteCase{51, 2, 1, 272, 1, 288}));

TEST(Pager, FooterSitsAtTheFooterTopAndTitleOnlyOnTheFirstPage)
{
    ReportLayout layout;
    layout.addBand(btTitle, 100, u"title"_s);
    layout.addBand(btColumnHeader, 20, u"columns"_s);
    layout.addBand(btFooter, 30, u"footer"_s);
    layout.addRecordBand(100);
    int starting = 0;
    int ending = 0;
    layout.report.OnPageStarting = [&](QObject*) { ++starting; };
    layout.report.OnPageEnding = [&](QObject*) { ++ending; };
    layout.needRecords(12);
    ASSERT_TRUE(layout.report.Prepare());
    TRLGraphicStorage& store = *layout.report.Pages();
    // The footer is reserved at the bottom of the printable area: 1085 minus its 30-pixel height.
    EXPECT_EQ(layout.report.FooterTop(), 1085 - 30);
    // Page 1: 38 + 100 + 20 = 158, room to 1055 for 8 details; page 2: 58.
    ASSERT_EQ(store.PageCount(), 2);
    EXPECT_EQ(detailsPerPage(store, {u"title"_s, u"columns"_s, u"footer"_s}), (std::vector<int>{8, 4}));
    const auto texts = test::placedTexts(store);
    EXPECT_EQ(withText(texts, u"title"_s).size(), 1u);
    for (const PlacedText& f : withText(texts, u"footer"_s))
        EXPECT_EQ(f.bounds.top, 1055);
    // Record 9 opens the second page right under the column header at 58, because the title is not
    // repeated.
    EXPECT_EQ(withText(texts, u"9"_s).at(0).bounds.top, 58);
    // Both events fire once per page.
    EXPECT_EQ(starting, 2);
    EXPECT_EQ(ending, 2);
}

TEST(Pager, MaxBandsBreaksPagesAndCompletionFillsTheLastWithBlanks)
{
    // Runs the same 25 records once without completion and once with it, to show the difference.
    for (const bool complete : {false, true}) {
        ReportLayout layout;
        TRLBand& detail = layout.addRecordBand(16);
        if (complete)
            detail.SetCompletion(ctMaxBands);
        layout.report.SetMaxBands(10);
        layout.needRecords(25);
        ASSERT_TRUE(layout.report.Prepare());
        TRLGraphicStorage& store = *layout.report.Pages();
        // Ten per page splits 25 records into 10, 10 and 5. With ctMaxBands, the last page is
        // filled up to ten.
        const std::vector<int> expected = complete ? std::vector<int>{10, 10, 10} : std::vector<int>{10, 10, 5};
        EXPECT_EQ(detailsPerPage(store, {}), expected) << complete;
        // The five filler bands print empty texts, yet DetailCount below still counts only the 25
        // records.
        EXPECT_EQ(withText(test::placedTexts(store), QString()).size(), complete ? 5u : 0u);
        EXPECT_EQ(layout.report.DetailCount(), 25);
    }
}

TEST(Pager, BreakBeforePrintNeverLeavesAnEmptyPage)
{
    ReportLayout layout;
    layout.addBand(btColumnHeader, 20, u"columns"_s);
    TRLBand& detail = layout.addRecordBand(16);
    detail.SetPageBreaking(pbBeforePrint);
    layout.needRecords(3);
    ASSERT_TRUE(layout.report.Prepare());
    TRLGraphicStorage& store = *layout.report.Pages();
    // Each record forces a new page before itself, except the first, whose page is still fresh.
    // Record 1 prints under the columns band at 58, so no page is left holding only the header.
    EXPECT_EQ(detailsPerPage(store, {u"columns"_s}), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(withText(test::placedTexts(store), u"1"_s).at(0).bounds.top, 58);
}

TEST(Pager, CarbonCopiesPrintEachRecordTwiceInARow)
{
    ReportLayout layout;
    TRLBand& detail = layout.addBand(btDetail, 16);
    auto* marker = new TextMarker(&detail);
    marker->textSource = [&] {
        return QString::number(layout.report.RecNo()) + u'/' + QString::number(detail.CarbonCopyNo());
    };
    detail.SetCarbonCopies(2);
    layout.needRecords(2);
    ASSERT_TRUE(layout.report.Prepare());
    // Both copies of a record come out together, numbered 0 and 1, before the next record starts.
    // Each copy takes its own 16-pixel slot.
    EXPECT_EQ(test::textRows(*layout.report.Pages()),
              (QStringList{u"0:1/0@38"_s, u"0:1/1@54"_s, u"0:2/0@70"_s, u"0:2/1@86"_s}));
    // DetailCount counts every printed copy: two records times two copies.
    EXPECT_EQ(layout.report.DetailCount(), 4);
}

TEST(Pager, ForcedMinimumDropsABreakAskedForTooEarly)
{
    for (const bool force : {false, true}) {
        ReportLayout layout;
        TRLBand& detail = layout.addRecordBand(16);
        // The handler sets the flag again before every record, so only record 3 asks for a break
        // after itself.
        detail.BeforePrint = [&](QObject*, bool&) {
            detail.SetPageBreaking(layout.report.RecNo() == 3 ? pbAfterPrint : pbNone);
        };
        layout.report.SetMinBands(5);
        layout.report.SetForceMinBands(force);
        layout.needRecords(6);
        ASSERT_TRUE(layout.report.Prepare());
        // Without forcing, the break after record 3 splits the records 3 and 3. With
        // SetForceMinBands, a break asked for before five bands is dropped, so all six stay on one
        // page.
        const std::vector<int> expected = force ? std::vector<int>{6} : std::vector<int>{3, 3};
        EXPECT_EQ(detailsPerPage(*layout.report.Pages(), {}), expected) << force;
    }
}

TEST(Pager, SplitBandBreaksAboveAKeepWholeText)
{
    ReportLayout layout;
    // The title ends at 965, leaving exactly 120 pixels for the 300-pixel detail.
    layout.addBand(btTitle, 1085 - 38 - 120, u"title"_s);  // leaves 120 pixels
    TRLBand& tall = layout.addBand(btDetail, 300);
    // Without integral height, the band may be cut across pages.
    tall.SetIntegralHeight(false);
    new TextMarker(&tall, u"A"_s, 0, 100);
    new TextMarker(&tall, u"B"_s, 100, 50);  // crosses row 120
    new TextMarker(&tall, u"C"_s, 200, 50);
    tall.Borders()->SetSides(sdAll);
    layout.needRecords(1);
    ASSERT_TRUE(layout.report.Prepare());
    // A, at band rows 0 to 100, fits at 965. B spans rows 100 to 150 and crosses the 120-pixel
    // limit, so the cut falls at row 100, above B rather than through it. Page 1 resumes at band
    // row 100, putting B at 38 and C (row 200) at 138.
    EXPECT_EQ(test::textRows(*layout.report.Pages()),
              (QStringList{u"0:title@38"_s, u"0:A@965"_s, u"1:B@38"_s, u"1:C@138"_s}));

    // The rest's frame is drawn for the whole band, shifted up by the part
    // already printed and clipped to the slice, so the lines join up.
    TRLPageLock second = layout.report.Pages()->GetPage(1);
    std::vector<std::pair<TRLObjectType, TRect>> objects;
    for (int i = 0; i < second->objectCount(); ++i)
        objects.emplace_back(second->object(i).typeCode(), second->object(i).bounds());
    ASSERT_GE(objects.size(), 2u);
    // The clip covers the 200 remaining rows (300 minus the 100 printed), from 38 to 238, across
    // to the right margin at 756. The left line's top of -62 is 38 - 100.
    EXPECT_EQ(objects[0], std::make_pair(otSetClipRect, TRect{38, 38, 756, 238}));
    EXPECT_EQ(objects[1].second, (TRect{38, -62, 39, 238}));  // the left line
}

TEST(Pager, IntegralBandMovesWholeToTheNextPage)
{
    ReportLayout layout;
    layout.addBand(btTitle, 1085 - 38 - 120, u"title"_s);
    TRLBand& tall = layout.addBand(btDetail, 300);
    // With integral height left untouched, the 300-pixel band does not fit in the 120 pixels left,
    // so it moves whole to page 1 at the top margin.
    new TextMarker(&tall, u"A"_s, 0, 100);
    layout.needRecords(1);
    ASSERT_TRUE(layout.report.Prepare());
    EXPECT_EQ(test::textRows(*layout.report.Pages()), (QStringList{u"0:title@38"_s, u"1:A@38"_s}));
}

TEST(Pager, GrowingMemoExpandsItsBandForOneRecordOnly)
{
    ReportLayout layout;
    TRLBand& detail = layout.addBand(btDetail, 16);
    auto* memo = new TextMarker(&detail);
    memo->textSource = [&] { return QString::number(layout.report.RecNo()); };
    memo->remember();
    // As an auto-sized site expander, the memo's growth is passed on to its band's height.
    memo->SetBehavior(beSiteExpander);
    memo->SetAutoSize(true);
    // Only record 1 grows, by 30 pixels; the others keep 16.
    detail.BeforePrint = [&](QObject*, bool&) { memo->growBy = layout.report.RecNo() == 1 ? 30 : 0; };
    int heightAfterPrint = 0;
    detail.AfterPrint = [&](QObject*) {
        if (layout.report.RecNo() == 1)
            heightAfterPrint = detail.Height();
    };
    layout.needRecords(3);
    ASSERT_TRUE(layout.report.Prepare());
    // During record 1 the band is 16 + 30 = 46 high, so record 2 starts at 38 + 46 = 84 and record
    // 3 at 100.
    EXPECT_EQ(heightAfterPrint, 46);
    EXPECT_EQ(test::textRows(*layout.report.Pages()),
              (QStringList{u"0:1@38"_s, u"0:2@84"_s, u"0:3@100"_s}));
    // After preparation, both the band and the memo are back to their designed 16 pixels.
    EXPECT_EQ(detail.Height(), 16);
    EXPECT_EQ(memo->Height(), 16);
}

TEST(Pager, SummaryAlignedToBottomTakesTheReservedArea)
{
    ReportLayout layout;
    layout.addRecordBand(16);
    TRLBand& summary = layout.addBand(btSummary, 50, u"summary"_s);
    summary.SetAlignToBottom(true);
    layout.needRecords(2);
    ASSERT_TRUE(layout.report.Prepare());
    // Aligned to the bottom, the 50-pixel summary ends at the bottom of the printable area: 1085 -
    // 50 = 1035, instead of following the details at 70.
    EXPECT_EQ(test::textRows(*layout.report.Pages()),
              (QStringList{u"0:1@38"_s, u"0:2@54"_s, u"0:summary@1035"_s}));
}

TEST(DetailGrid, ColumnsShareTheBandWidthLessTheSpacing)
{
    TRLDetailGrid grid;
    grid.SetBounds(0, 0, 718, 16);
    grid.SetColCount(3);
    grid.SetColSpacing(5);
    // The spacing of 5 shows up as a 19-pixel gap (227 to 246). That leaves (718 - 2 x 19) / 3,
    // about 227 pixels, per cell, and the last cell ends at 719 from rounding. Row 1 sits one band
    // height lower, from 16 to 32.
    EXPECT_EQ(grid.CellRect(0, 0), (TRect{0, 0, 227, 16}));
    EXPECT_EQ(grid.CellRect(1, 0), (TRect{246, 0, 473, 16}));
    EXPECT_EQ(grid.CellRect(2, 1), (TRect{492, 16, 719, 32}));
    // A column count of 0 is raised to one.
    grid.SetColCount(0);
    EXPECT_EQ(grid.ColCount(), 1);
    // The grid stays a detail band whatever type is set on it.
    grid.SetBandType(btSummary);
    EXPECT_EQ(grid.BandType(), btDetail);
}

TEST(DetailGrid, InRowsFillsARowLeftToRight)
{
    ReportLayout layout;
    auto& grid = layout.addBand<TRLDetailGrid>(btDetail, 16);
    grid.SetColCount(3);
    grid.SetColSpacing(5);
    auto* cell = new TextMarker(&grid);
    cell->textSource = [&] { return QString::number(layout.report.RecNo()); };
    layout.addBand(btSummary, 10, u"end"_s);
    layout.needRecords(4);
    ASSERT_TRUE(layout.report.Prepare());
    QStringList cells;
    for (const PlacedText& t : test::placedTexts(*layout.report.Pages()))
        cells << QStringLiteral("%1:%2,%3").arg(t.text).arg(t.bounds.left).arg(t.bounds.top);
    // The three cells start at 38, 38 + 246 and 38 + 492. Record 4 wraps to a second row at 54,
    // and the summary follows that row at 70.
    EXPECT_EQ(cells, (QStringList{u"1:38,38"_s, u"2:284,38"_s, u"3:530,38"_s, u"4:38,54"_s, u"end:38,70"_s}));
}

TEST(DetailGrid, InColumnsFillsAColumnThenTheNextThenANewPage)
{
    ReportLayout layout;
    // 1085 - 38 - 999 leaves 48 pixels: three cells a column.
    layout.addBand(btColumnHeader, 999, u"head"_s);
    auto& grid = layout.addBand<TRLDetailGrid>(btDetail, 16);
    grid.SetColCount(2);
    // goInColumns fills a column top to bottom before moving to the next one.
    grid.SetOrganization(goInColumns);
    auto* cell = new TextMarker(&grid);
    cell->textSource = [&] { return QString::number(layout.report.RecNo()); };
    layout.needRecords(7);
    ASSERT_TRUE(layout.report.Prepare());
    QStringList cells;
    for (const PlacedText& t : test::placedTexts(*layout.report.Pages())) {
        if (t.text != u"head"_s)
            cells << QStringLiteral("%1:%2:%3,%4").arg(t.page).arg(t.text).arg(t.bounds.left).arg(t.bounds.top);
    }
    // With no spacing set, the two columns split 718 into 359 each, so the second column starts at
    // 38 + 359 = 397. Record 7 finds both columns full and opens page 1, under the repeated
    // header, at 1037.
    EXPECT_EQ(cells, (QStringList{u"0:1:38,1037"_s, u"0:2:38,1053"_s, u"0:3:38,1069"_s,
                                  u"0:4:397,1037"_s, u"0:5:397,1053"_s, u"0:6:397,1069"_s,
                                  u"1:7:38,1037"_s}));
}

}  // namespace
}  // namespace rl
