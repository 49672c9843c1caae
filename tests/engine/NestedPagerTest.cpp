#include "MemoryDataSet.h"
#include "ReportTestSupport.h"

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::MemoryDataSet;
using test::PlacedText;
using test::ReportLayout;
using test::TextMarker;

// A report whose detail row prints a master band ("M<RecNo>") and then a
// sub-detail: a skipper over its own data set with a header band ("h"), a
// detail band ("s<value>") and a summary band ("sum").
class SubDetailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        layout.addBand(btColumnHeader, 20, u"head"_s);
        TRLBand& master = layout.addBand(btDetail, 16);
        master.SetTop(100);
        auto* masterMarker = new TextMarker(&master);
        masterMarker->textSource = [this] { return u"M"_s + QString::number(layout.report.RecNo()); };

        sub = new TRLCustomSkipper(&layout.report);
        sub->SetParentControl(&layout.report);
        sub->SetAlign(faTop);
        sub->SetBounds(0, 200, 100, 50);
        source.setDataSet(subData.get());
        sub->SetDataSource(&source);
        addSubBand(btColumnHeader, u"h"_s);
        TRLBand& detail = addSubBand(btDetail, {});
        auto* value = new TextMarker(&detail);
        value->textSource = [this] { return u"s"_s + subData->findField(u"N"_s)->displayText(); };
        addSubBand(btSummary, u"sum"_s);
    }

    TRLBand& addSubBand(TRLBandType type, const QString& text)
    {
        auto* band = new TRLBand(sub);
        band->SetParentControl(sub);
        band->SetBandType(type);
        if (!text.isNull())
            new TextMarker(band, text);
        return *band;
    }

    std::vector<PlacedText> texts() { return test::placedTexts(*layout.report.Pages()); }

    const PlacedText& only(const QString& text)
    {
        all = texts();
        const auto found = std::ranges::find(all, text, &PlacedText::text);
        EXPECT_NE(found, all.end()) << text.toStdString();
        EXPECT_EQ(std::ranges::count(all, text, &PlacedText::text), 1) << text.toStdString();
        return *found;
    }

    std::unique_ptr<MemoryDataSet> subData = MemoryDataSet::numbered(2);
    platform::TDataSource source;
    ReportLayout layout;
    TRLCustomSkipper* sub = nullptr;
    std::vector<PlacedText> all;
};

TEST_F(SubDetailTest, PrintsItsRecordsBelowEachMasterRecord)
{
    layout.needRecords(2);
    ASSERT_TRUE(layout.report.Prepare());
    EXPECT_EQ(test::textRows(*layout.report.Pages()),
              (QStringList{u"0:head@38"_s, u"0:M1@58"_s, u"0:h@74"_s, u"0:s1@90"_s, u"0:s2@106"_s,
                           u"0:sum@122"_s, u"0:M2@138"_s, u"0:h@154"_s, u"0:s1@170"_s, u"0:s2@186"_s,
                           u"0:sum@202"_s}));
    // The sub-detail lies in the report's client area, below the master band.
    for (const PlacedText& t : texts())
        EXPECT_EQ(t.bounds.left, 38) << t.text.toStdString();
    EXPECT_EQ(sub->DetailCount(), 2);
    EXPECT_EQ(layout.report.DetailCount(), 2);
}

TEST_F(SubDetailTest, PositioningPutsItAmongTheBandsOfThatType)
{
    sub->SetPositioning(btSummary);
    layout.needRecords(2);
    ASSERT_TRUE(layout.report.Prepare());
    EXPECT_EQ(test::textRows(*layout.report.Pages()),
              (QStringList{u"0:head@38"_s, u"0:M1@58"_s, u"0:M2@74"_s, u"0:h@90"_s, u"0:s1@106"_s,
                           u"0:s2@122"_s, u"0:sum@138"_s}));
}

TEST_F(SubDetailTest, BreaksAboveTheEnclosingFootersAndGoesOnBelowTheNewPageHeaders)
{
    subData = MemoryDataSet::numbered(62);
    source.setDataSet(subData.get());
    layout.addBand(btFooter, 30, u"footer"_s);
    TRLBand& subFooter = addSubBand(btFooter, u"nf"_s);
    subFooter.SetHeight(10);
    layout.needRecords(1);
    ASSERT_TRUE(layout.report.Prepare());
    ASSERT_EQ(layout.report.Pages()->PageCount(), 2);

    // Page 1: the sub-detail starts at 74; its footer area ends at the
    // report's footer top 1055, less its own 10-pixel footer: 59 details.
    EXPECT_EQ(only(u"s59"_s).page, 0);
    EXPECT_EQ(only(u"s59"_s).bounds.top, 90 + 58 * 16);
    // Page 2: the report's column header, then the sub-detail again with its
    // own header, where the 60th record goes on.
    EXPECT_EQ(only(u"s60"_s).page, 1);
    EXPECT_EQ(only(u"s60"_s).bounds.top, 74);
    EXPECT_EQ(only(u"sum"_s).page, 1);
    EXPECT_EQ(only(u"sum"_s).bounds.top, 74 + 3 * 16);
    EXPECT_EQ(only(u"M1"_s).page, 0);
    for (const QString& repeated : {u"head"_s, u"h"_s, u"nf"_s, u"footer"_s}) {
        std::vector<std::pair<int, int>> pagesAndTops;
        for (const PlacedText& t : texts()) {
            if (t.text == repeated)
                pagesAndTops.emplace_back(t.page, t.bounds.top);
        }
        const int top = repeated == u"head"_s ? 38 : repeated == u"h"_s ? 58 : repeated == u"nf"_s ? 1045 : 1055;
        const int firstTop = repeated == u"h"_s ? 74 : top;
        EXPECT_EQ(pagesAndTops, (std::vector<std::pair<int, int>>{{0, firstTop}, {1, top}}))
            << repeated.toStdString();
    }
}

TEST_F(SubDetailTest, CompletionFillsOnlyTheRoomAboveTheEnclosingFooters)
{
    const QList<TRLBand*> bands = sub->findChildren<TRLBand*>();
    bands.at(1)->SetCompletion(ctFullPage);
    bands.at(2)->SetVisible(false);
    layout.addBand(btFooter, 30, u"footer"_s);
    layout.needRecords(1);
    ASSERT_TRUE(layout.report.Prepare());
    ASSERT_EQ(layout.report.Pages()->PageCount(), 1);
    // Blank rows from 122 while a row still ends above the report's footer
    // top 1055: the last one at 1034.
    std::vector<int> blankTops;
    for (const PlacedText& t : texts()) {
        if (t.text.isEmpty())
            blankTops.push_back(t.bounds.top);
    }
    ASSERT_EQ(blankTops.size(), 58u);
    EXPECT_EQ(blankTops.front(), 122);
    EXPECT_EQ(blankTops.back(), 1034);
    EXPECT_EQ(only(u"footer"_s).bounds.top, 1055);
}

TEST_F(SubDetailTest, PageNumbersAndBreakRequestsGoThroughTheReport)
{
    // A break asked for after the first sub-detail record: the next record
    // starts a new page of the report, numbered on, below the sub-detail's
    // header again.
    const QList<TRLBand*> bands = sub->findChildren<TRLBand*>();
    TRLBand& detail = *bands.at(1);
    detail.BeforePrint = [&](QObject*, bool&) {
        detail.SetPageBreaking(subData->position() == 0 ? pbAfterPrint : pbNone);
    };
    auto* pageNo = new TextMarker(bands.at(0));
    pageNo->SetLeft(60);
    pageNo->textSource = [this] { return u"p"_s + QString::number(layout.report.PageNumber()); };
    layout.report.SetFirstPageNumber(5);
    layout.needRecords(1);
    ASSERT_TRUE(layout.report.Prepare());
    EXPECT_EQ(test::textRows(*layout.report.Pages()),
              (QStringList{u"0:head@38"_s, u"0:M1@58"_s, u"0:h@74"_s, u"0:p5@74"_s, u"0:s1@90"_s,
                           u"1:head@38"_s, u"1:h@58"_s, u"1:p6@58"_s, u"1:s2@74"_s, u"1:sum@90"_s}));
}

TEST_F(SubDetailTest, DisabledPagerIsSkippedAndPrintsNoFooterBands)
{
    layout.addBand(btFooter, 30, u"footer"_s);
    layout.needRecords(1);
    sub->SetEnabled(false);
    ASSERT_TRUE(layout.report.Prepare());
    EXPECT_EQ(test::textRows(*layout.report.Pages()),
              (QStringList{u"0:head@38"_s, u"0:M1@58"_s, u"0:footer@1055"_s}));

    // A disabled report still prints its records, but no footer band.
    sub->SetEnabled(true);
    layout.report.SetEnabled(false);
    bool given = false;
    layout.report.OnNeedData = [&](QObject*, bool& more) { more = !std::exchange(given, true); };
    ASSERT_TRUE(layout.report.Prepare());
    const QStringList rows = test::textRows(*layout.report.Pages());
    EXPECT_TRUE(rows.contains(u"0:s2@106"_s)) << rows.join(u' ').toStdString();
    EXPECT_FALSE(rows.contains(u"0:footer@1055"_s)) << rows.join(u' ').toStdString();
}

// A data-aware stand-in: counts the details it is told of and prints the
// count it has when it prints.
class DetailCounter : public TextMarker {
public:
    explicit DetailCounter(TRLCustomControl* site) : TextMarker(site)
    {
        textSource = [this] { return u"n"_s + QString::number(count); };
    }

    void NewDetail(const TRLCustomControl& band) override
    {
        ++count;
        bands.push_back(&band);
    }

    int count = 0;
    std::vector<const TRLCustomControl*> bands;
};

TEST(DetailNotice, DataAwareControlsCountEachDetailWithDataBeforeItPrints)
{
    ReportLayout layout;
    auto* headerCounter = new DetailCounter(&layout.addBand(btHeader, 16));
    TRLBand& detail = layout.addBand(btDetail, 16);
    auto* detailCounter = new DetailCounter(&detail);
    TRLBand& notCounted = layout.addBand(btDetail, 16);
    notCounted.SetComputable(false);
    auto* notCountedCounter = new DetailCounter(&notCounted);
    notCountedCounter->SetLeft(100);
    detail.SetCompletion(ctMaxBands);
    layout.report.SetMaxBands(5);
    auto* summaryCounter = new DetailCounter(&layout.addBand(btSummary, 16));
    // The third record prints blank once and is offered again: the blank
    // is not a detail with data; nor are the completion bands at the end.
    bool blanked = false;
    layout.report.OnDataRecord = [&](QObject*, int recNo, int, bool&, TRLRecordAction& action) {
        if (recNo == 3 && !std::exchange(blanked, true))
            action = raBlankAndRetain;
    };
    layout.needRecords(3);
    ASSERT_TRUE(layout.report.Prepare());

    EXPECT_EQ(detailCounter->count, 3);
    EXPECT_EQ(summaryCounter->count, 3);
    EXPECT_EQ(headerCounter->count, 3);
    EXPECT_EQ(notCountedCounter->count, 3);
    for (const DetailCounter* counter : {detailCounter, summaryCounter, headerCounter})
        EXPECT_EQ(counter->bands, (std::vector<const TRLCustomControl*>(3, &detail)));
    QStringList detailTexts;
    for (const PlacedText& t : test::placedTexts(*layout.report.Pages())) {
        if (t.bounds.left == 38 && t.text != u"n0"_s)
            detailTexts << t.text;
    }
    // The detail band's counter has counted its own record when it prints:
    // 1, 2, the blank copy (empty), 3, then blank completion bands; the
    // summary prints the total.
    EXPECT_EQ(detailTexts, (QStringList{u"n1"_s, u"n2"_s, QString(), u"n3"_s, QString(), u"n3"_s}));
}

TEST_F(SubDetailTest, NestedPagerKeepsTheNoticesOfItsOwnDetails)
{
    auto* reportLevel = new DetailCounter(layout.report.findChildren<TRLBand*>().at(1));
    auto* subLevel = new DetailCounter(sub->findChildren<TRLBand*>().at(2));
    subLevel->SetLeft(60);
    layout.needRecords(2);
    ASSERT_TRUE(layout.report.Prepare());
    EXPECT_EQ(reportLevel->count, 2);
    EXPECT_EQ(subLevel->count, 4);
}

}  // namespace
}  // namespace rl
