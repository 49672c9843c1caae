/*
 * Drives TRLReport's Prepare and Preview over in-memory data and ReportLayout reports, then checks
 * what reaches the page store. Record actions from OnDataRecord, record ranges and a closed data
 * set decide which records print and how RecNo and CopyNo count them. Other cases cover empty
 * runs, page numbering, chained reports sharing the first report's store and a refused
 * BeforePrint. Errors become one captured message, and there is cancelling from the progress
 * window, the data count setting the progress maximum and captions restored between runs. The
 * shared preview hook is cleared after each use.
 */
#include "MemoryDataSet.h"
#include "ReportTestSupport.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "engine/RLFeedBack.h"

#include <QProgressBar>
#include <QPushButton>

#include <utility>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::MemoryDataSet;
using test::ReportLayout;
using test::TextMarker;

// A report over an in-memory data set whose detail shows the record's value,
// its RecNo and its CopyNo.
class WalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The printed texts show field N holding the values 1 to 5, in order.
        data = MemoryDataSet::numbered(5);
        source.setDataSet(data.get());
        layout.report.SetDataSource(&source);
        TRLBand& detail = layout.addBand(btDetail, 16);
        auto* marker = new TextMarker(&detail);
        // A text such as "3 r2 c1" means value 3, RecNo 2 and CopyNo 1.
        marker->textSource = [this] {
            return data->findField(u"N"_s)->displayText() + u" r"_s + QString::number(layout.report.RecNo()) +
                   u" c"_s + QString::number(layout.report.CopyNo());
        };
    }

    QStringList printed()
    {
        QStringList texts;
        // Texts come back in placing order, and the empty texts of blank records are included.
        for (const test::PlacedText& t : test::placedTexts(*layout.report.Pages()))
            texts << t.text;
        return texts;
    }

    std::unique_ptr<MemoryDataSet> data;
    platform::TDataSource source;
    ReportLayout layout;
};

TEST_F(WalkTest, RetainedRecordPrintsAgainAsTheNextCopy)
{
    // Record 2 is retained while its copy number is below 3, so it prints as copies 1, 2 and 3
    // before record 3. RecNo stays 2 for all of them.
    layout.report.OnDataRecord = [](QObject*, int recNo, int copyNo, bool&, TRLRecordAction& action) {
        if (recNo == 2 && copyNo < 3)
            action = raUseAndRetain;
    };
    ASSERT_TRUE(layout.report.Prepare());
    EXPECT_EQ(printed(), (QStringList{u"1 r1 c1"_s, u"2 r2 c1"_s, u"2 r2 c2"_s, u"2 r2 c3"_s, u"3 r3 c1"_s,
                                      u"4 r4 c1"_s, u"5 r5 c1"_s}));
}

TEST_F(WalkTest, IgnoredRecordsAreSkippedWithoutCountingThem)
{
    layout.report.OnDataRecord = [this](QObject*, int, int, bool& eof, TRLRecordAction& action) {
        const int value = data->findField(u"N"_s)->value().toInt();
        // Only records read before the end are ignored. Values 1 and 4 never print, and RecNo
        // numbers the rest 1 to 3.
        if (!eof && (value == 1 || value == 4))
            action = raIgnoreIt;
    };
    ASSERT_TRUE(layout.report.Prepare());
    EXPECT_EQ(printed(), (QStringList{u"2 r1 c1"_s, u"3 r2 c1"_s, u"5 r3 c1"_s}));
}

TEST_F(WalkTest, BlankRetainedRecordPrintsEmptyTextsThenItself)
{
    bool blanked = false;
    layout.report.OnDataRecord = [&](QObject*, int, int, bool&, TRLRecordAction& action) {
        // std::exchange returns the old false only once, so only the very first call blanks and
        // retains.
        if (!std::exchange(blanked, true))
            action = raBlankAndRetain;
    };
    layout.report.SetRecordRange(rrNextN);
    layout.report.SetRangeCount(1);
    ASSERT_TRUE(layout.report.Prepare());
    // The blank prints an empty text without using up the range of one, so record 1 still follows.
    EXPECT_EQ(printed(), (QStringList{QString(), u"1 r1 c1"_s}));
}

TEST_F(WalkTest, RecordRanges)
{
    layout.report.SetRecordRange(rrNextN);
    // A count of zero prints no records.
    layout.report.SetRangeCount(0);
    ASSERT_TRUE(layout.report.Prepare());
    EXPECT_EQ(printed(), QStringList());
    EXPECT_EQ(layout.report.Pages()->PageCount(), 1);  // PrintEmpty

    layout.report.SetRangeCount(2);
    // Position 2 holds value 3, so NextN with a count of 2 prints 3 and 4, and RecNo restarts at 1
    // for the new run.
    data->setPosition(2);
    ASSERT_TRUE(layout.report.Prepare());
    EXPECT_EQ(printed(), (QStringList{u"3 r1 c1"_s, u"4 r2 c1"_s}));

    layout.report.SetRecordRange(rrCurrentOnly);
    data->setPosition(3);
    ASSERT_TRUE(layout.report.Prepare());
    // CurrentOnly prints just the record at the position.
    EXPECT_EQ(printed(), (QStringList{u"4 r1 c1"_s}));

    layout.report.SetRecordRange(rrUntilEof);
    data->setPosition(3);
    ASSERT_TRUE(layout.report.Prepare());
    // UntilEof runs from the position through the last record.
    EXPECT_EQ(printed(), (QStringList{u"4 r1 c1"_s, u"5 r2 c1"_s}));
}

TEST_F(WalkTest, ClosedDataSetHasNoRecords)
{
    // An inactive data set yields no records, yet Prepare still succeeds.
    data->setActive(false);
    ASSERT_TRUE(layout.report.Prepare());
    EXPECT_EQ(printed(), QStringList());
}

TEST(ReportPrepare, EmptyRunPrintsHeadersAndSummaryOnlyWhenAPageIsDue)
{
    struct Case {
        bool printEmpty;
        bool withSummary;
        int pages;
    };
    // A page is made when PrintEmpty is set or when a summary is there to print. Only with neither
    // does the run produce no pages.
    for (const Case c : {Case{true, true, 1}, Case{false, true, 1}, Case{false, false, 0}, Case{true, false, 1}}) {
        ReportLayout layout;
        layout.addBand(btColumnHeader, 20, u"columns"_s);
        layout.addRecordBand(16);
        if (c.withSummary)
            layout.addBand(btSummary, 20, u"summary"_s);
        layout.report.SetPrintEmpty(c.printEmpty);
        ASSERT_TRUE(layout.report.Prepare());
        EXPECT_EQ(layout.report.Pages()->PageCount(), c.pages) << c.printEmpty << c.withSummary;
        if (c.pages == 1 && c.withSummary) {
            // On an empty run the columns header still prints, and the summary follows right under
            // it at 58.
            EXPECT_EQ(test::textRows(*layout.report.Pages()),
                      (QStringList{u"0:columns@38"_s, u"0:summary@58"_s}));
        }
    }
}

// Page numbers as the pages show them.
QStringList pageNumbers(TRLGraphicStorage& store)
{
    QStringList numbers;
    for (const test::PlacedText& t : test::placedTexts(store)) {
        // Page-number texts are the ones starting with p, as addPageNumberHeader writes them.
        if (t.text.startsWith(u'p'))
            numbers << t.text;
    }
    return numbers;
}

void addPageNumberHeader(ReportLayout& layout)
{
    // The lambda holds a reference to layout, so the layout must outlive every Prepare that prints
    // this header.
    TRLBand& header = layout.addBand(btHeader, 20);
    auto* number = new TextMarker(&header);
    number->textSource = [&layout] { return u"p"_s + QString::number(layout.report.PageNumber()); };
}

TEST(ReportPrepare, FirstPageNumberStartsTheCount)
{
    ReportLayout layout;
    addPageNumberHeader(layout);
    layout.addRecordBand(16);
    layout.report.SetMaxBands(2);
    layout.report.SetFirstPageNumber(5);
    layout.needRecords(6);
    ASSERT_TRUE(layout.report.Prepare());
    TRLGraphicStorage& store = *layout.report.Pages();
    // Six records at two per page make three pages, counted from 5.
    EXPECT_EQ(pageNumbers(store), (QStringList{u"p5"_s, u"p6"_s, u"p7"_s}));
    EXPECT_EQ(store.FirstPageNumber(), 5);
    EXPECT_EQ(store.LastPageNumber(), 7);
}

TEST(ReportPrepare, ChainedReportPagesFollowInTheFirstStoreNumberedOn)
{
    ReportLayout first;
    ReportLayout second;
    first.report.SetNextReport(&second.report);
    EXPECT_EQ(second.report.PriorReport(), &first.report);
    EXPECT_EQ(second.report.MasterReport(), &first.report);
    for (ReportLayout* layout : {&first, &second}) {
        addPageNumberHeader(*layout);
        layout->addRecordBand(16);
        layout->report.SetMaxBands(2);
    }
    first.needRecords(4);
    second.needRecords(1);
    int afterPrint = 0;
    second.report.AfterPrint = [&](QObject*) { ++afterPrint; };
    // Preparing the first report runs the chain. The first report's two pages are followed by the
    // second's one page in the first's store, numbered on to 3, while the second's own store stays
    // empty.
    ASSERT_TRUE(first.report.Prepare());
    TRLGraphicStorage& store = *first.report.Pages();
    EXPECT_EQ(pageNumbers(store), (QStringList{u"p1"_s, u"p2"_s, u"p3"_s}));
    EXPECT_EQ(store.LastPageNumber(), 3);
    EXPECT_EQ(second.report.Pages()->PageCount(), 0);
    // The chained report's AfterPrint still fires, once.
    EXPECT_EQ(afterPrint, 1);

    ReportLayout other;
    // Chaining second from another report takes it away from first, whose NextReport becomes null.
    other.report.SetNextReport(&second.report);
    EXPECT_EQ(first.report.NextReport(), nullptr);
    // A report cannot be chained to itself.
    EXPECT_THROW(other.report.SetNextReport(&other.report), RLError);
}

TEST(ReportPrepare, RefusedBeforePrintEndsWithoutPagesAndWithoutPreview)
{
    ReportLayout layout;
    layout.addRecordBand(16);
    layout.needRecords(3);
    // Refusing BeforePrint ends the run before any page is made.
    layout.report.BeforePrint = [](QObject*, bool& printIt) { printIt = false; };
    int previews = 0;
    // reportHooks is shared, so the hook is cleared right after use.
    reportHooks().openPreview = [&](TRLCustomReport&) { ++previews; };
    EXPECT_FALSE(layout.report.Preview());
    reportHooks().openPreview = nullptr;
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(layout.report.ReportState(), rsIdle);
    EXPECT_EQ(layout.report.Pages()->PageCount(), 0);
}

TEST(ReportPrepare, PreviewPreparesThenOpensTheWindowAndKeepsThePages)
{
    ReportLayout layout;
    layout.addRecordBand(16);
    layout.needRecords(1);
    int pagesShown = -1;
    reportHooks().openPreview = [&](TRLCustomReport& report) { pagesShown = report.Pages()->PageCount(); };
    EXPECT_TRUE(layout.report.Preview());
    reportHooks().openPreview = nullptr;
    EXPECT_EQ(pagesShown, 1);
    EXPECT_EQ(layout.report.ReportState(), rsPrepared);
}

// A data text naming a field its data set lacks, as a data-bound control
// fails.
class FieldText : public TRLCustomControl {
public:
    // The object name RLDBText1 lets the error text name the control.
    FieldText(TRLCustomControl* band, platform::TDataSet& data, QString field)
        : TRLCustomControl(band), m_data(data), m_field(std::move(field))
    {
        setObjectName(u"RLDBText1"_s);
        SetParentControl(band);
    }

protected:
    QString OwnText() const override
    {
        // Outside preparation it shows nothing, so only Prepare reaches the field lookup.
        if (!Preparing())
            return {};
        if (const platform::TField* f = m_data.findField(m_field))
            return f->displayText();
        // A missing field throws, and Prepare turns that into the reported message.
        throw RLError(msg().MsgNotFound + u": "_s + Name() + u".DataField \""_s + m_field + u'"');
    }

private:
    platform::TDataSet& m_data;
    QString m_field;
};

TEST(ReportPrepare, ErrorIsReportedWithTheReportNameAndEndsIdle)
{
    test::CapturedMessages captured;
    auto data = MemoryDataSet::numbered(3);
    platform::TDataSource source;
    source.setDataSet(data.get());
    ReportLayout layout;
    layout.report.SetDataSource(&source);
    TRLBand& detail = layout.addBand(btDetail, 16);
    new FieldText(&detail, *data, u"PRECO"_s);
    // The numbered data has no PRECO field, so the first detail throws and Prepare returns false.
    EXPECT_FALSE(layout.report.Prepare());
    ASSERT_EQ(captured.messages.size(), 1);
    // In Portuguese: "RLReport1: Erro durante a preparação do relatório", a
    // carriage return, "Não encontrado: RLDBText1.DataField "PRECO"".
    EXPECT_EQ(captured.messages[0], u"RLReport1: "_s + msg().MsgPreparationError + u'\r' + msg().MsgNotFound +
                                        u": RLDBText1.DataField \"PRECO\""_s);
    // After the failure, the report is back to idle.
    EXPECT_EQ(layout.report.ReportState(), rsIdle);

    // The next run starts clean: open surfaces of the failed one are gone.
    delete detail.Controls().first();
    // With the failing control deleted and a record band added, the same report prepares again
    // into one page.
    layout.addRecordBand(16);
    EXPECT_TRUE(layout.report.Prepare());
    EXPECT_EQ(layout.report.Pages()->PageCount(), 1);
}

TEST(ReportPrepare, CancelStopsBetweenRecordsAndFinishesTheLastPage)
{
    ReportLayout layout;
    layout.report.SetShowProgress(true);
    layout.addRecordBand(16);
    layout.addBand(btSummary, 20, u"summary"_s);
    layout.needRecords(10);
    layout.report.OnDataRecord = [&](QObject*, int recNo, int, bool&, TRLRecordAction&) {
        // Clicking Cancel while record 3 is being offered stops the walk before that record
        // prints.
        if (recNo == 3)
            layout.report.ProgressWindow()->BitBtnCancel()->click();
    };
    EXPECT_FALSE(layout.report.Prepare());
    EXPECT_TRUE(layout.report.Cancelled());
    EXPECT_EQ(layout.report.ReportState(), rsIdle);
    // The progress window is gone once the run ends.
    EXPECT_EQ(layout.report.ProgressWindow(), nullptr);
    // Records 1 and 2 remain, and the summary still closes the last page at 70.
    EXPECT_EQ(test::textRows(*layout.report.Pages()),
              (QStringList{u"0:1@38"_s, u"0:2@54"_s, u"0:summary@70"_s}));
}

TEST(ReportPrepare, DataCountSetsTheProgressMaximum)
{
    ReportLayout layout;
    layout.report.SetShowProgress(true);
    layout.addRecordBand(16);
    layout.needRecords(2);
    int maximum = -1;
    // The count from OnDataCount sets the progress bar's maximum: 42 here, though only 2 records
    // print.
    layout.report.OnDataCount = [](QObject*, int& count) { count = 42; };
    layout.report.OnDataRecord = [&](QObject*, int, int, bool&, TRLRecordAction&) {
        // Read at the first record, while the window is open.
        if (maximum == -1)
            maximum = layout.report.ProgressWindow()->ProgressBars().first()->maximum();
    };
    ASSERT_TRUE(layout.report.Prepare());
    EXPECT_EQ(maximum, 42);

    test::CapturedMessages captured;
    // A negative count fails the run, and the captured message ends with the range error.
    layout.report.OnDataCount = [](QObject*, int& count) { count = -1; };
    EXPECT_FALSE(layout.report.Prepare());
    EXPECT_EQ(layout.report.ReportState(), rsIdle);
    ASSERT_EQ(captured.messages.size(), 1);
    EXPECT_TRUE(captured.messages[0].endsWith(u"Max property out of range"_s)) << captured.messages[0].toStdString();
}

TEST(ReportPrepare, EachPreparationStartsFromTheStoredCaptions)
{
    ReportLayout layout;
    TRLBand& title = layout.addBand(btTitle, 16);
    auto* marker = new TextMarker(&title);
    marker->SetCaption(u"stored"_s);
    QStringList seen;
    title.BeforePrint = [&](QObject*, bool&) {
        // The handler changes the caption during each run.
        seen << marker->Caption();
        marker->SetCaption(u"set by the handler"_s);
    };
    ASSERT_TRUE(layout.report.Prepare());
    ASSERT_TRUE(layout.report.Prepare());
    // Each run starts again from the stored caption, not the one the previous run's handler left
    // behind.
    EXPECT_EQ(seen, (QStringList{u"stored"_s, u"stored"_s}));
    EXPECT_EQ(marker->Caption(), u"stored"_s) << "after preparing, the stored caption shows";
}

}  // namespace
}  // namespace rl
