/*
 * Prints stores through the spool filter onto the test print server and inspects what the queue's
 * device received: number of jobs, title, copies, options, page count, page size, text and where
 * marks land. The SpoolFilter fixture selects Fila-Teste and hides progress, and each PrintJobs
 * starts on an empty folder, so waitFor sees only the jobs printed after it was made. Positions
 * are checked by rasterising the received PDF with pdftoppm, at 72 dpi so that pixels are points,
 * or at the printer's own resolution without smoothing.
 */
#include "PrintJobs.h"

#include "common/RLError.h"
#include "common/RLRound.h"
#include "output/print/RLPrinters.h"
#include "output/RLSpoolFilter.h"
#include "pages/RLMetaFile.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::PrintedJob;
using test::PrintJobs;
using test::pagesStore;

// A4 in points: 210 and 297 mm times 72 / 25.4.
const QSizeF kA4Points(595.28, 841.89);

void expectSize(const QSizeF& actual, const QSizeF& expected)
{
    // Half a point either way.
    EXPECT_NEAR(actual.width(), expected.width(), 0.5) << "page width";
    EXPECT_NEAR(actual.height(), expected.height(), 0.5) << "page height";
}

// A page of A4 paper with nothing on it but a black square at mark (page
// pixels, 96 per inch).
std::unique_ptr<TRLGraphicSurface> markedPage(bool landscape, const TRect& mark)
{
    auto page = std::make_unique<TRLGraphicSurface>();
    // Orientation 2 is landscape and 1 portrait, as printerRectFor uses them.
    page->setOrientation(landscape ? 2 : 1);
    page->setPaperWidth(210);
    page->setPaperHeight(297);
    // Page pixels at 96 per inch: 210 mm gives 793.7, so 794, and 297 mm gives 1122.5, so 1123;
    // landscape swaps them.
    page->setWidth(landscape ? 1123 : 794);
    page->setHeight(landscape ? 794 : 1123);
    page->setPen(TRLMetaPen{TRLMetaColor{}, mpmCopy, mpsSolid, 1});
    page->setBrush(TRLMetaBrush{TRLMetaColor{}, mbsSolid});
    page->FillRect(mark);
    return page;
}

// The dark pixels' bounding box of a job's first page rendered at 72 dpi,
// that is in points from the sheet's top-left corner.
QRect darkArea(const PrintedJob& job)
{
    QTemporaryDir out;
    // With -singlefile the output is page.pgm, with no page number in its name; -gray makes it one
    // channel.
    test::outputOf(u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-gray"_s, u"-singlefile"_s, job.dataPath, out.filePath(u"page"_s)});
    const QImage image(out.filePath(u"page.pgm"_s));
    QRect area;
    // Every pixel darker than mid grey is united into the box; with no dark pixel the result stays
    // an empty QRect.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// A queue of its own whose printer leaves a different margin on each side of
// an A4 sheet: left 28, bottom 57, right 14 and top 85 points. The print
// service hands the PDF to the device as it comes.
class MarginsQueue {
public:
    // The one name used by the constructor, the destructor and the test's printer lookups.
    static inline const QString name = u"Fila-Margens"_s;

    MarginsQueue()
    {
        // The PPD lives in m_folder, which lasts as long as the queue object.
        const QString ppd = m_folder.filePath(u"margens.ppd"_s);
        QFile file(ppd);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                   "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"MARGENS.PPD\"\n"
                   "*Manufacturer: \"Teste\"\n*Product: \"(Margens)\"\n*ModelName: \"Margens\"\n"
                   "*ShortNickName: \"Margens\"\n*NickName: \"Margens\"\n*PSVersion: \"(3010.000) 0\"\n"
                   "*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n"
                   "*FileSystem: False\n*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n"
                   "*TTRasterizer: Type42\n*cupsFilter: \"application/pdf 0 -\"\n"
                   "*OpenUI *PageSize/Page Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n"
                   "*DefaultPageSize: A4\n*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
                   "*CloseUI: *PageSize\n*OpenUI *PageRegion: PickOne\n"
                   "*OrderDependency: 10 AnySetup *PageRegion\n*DefaultPageRegion: A4\n"
                   "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageRegion\n"
                   "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"28 57 581 757\"\n"
                   "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n");
        // Closed, and so flushed, before lpadmin reads the PPD.
        file.close();
        // The queue prints to the capture:/ device, with its margins set by the PPD; it is then
        // listed and selected.
        EXPECT_EQ(QProcess::execute(u"lpadmin"_s, {u"-p"_s, name, u"-E"_s, u"-v"_s, u"capture:/"_s, u"-P"_s, ppd}), 0);
        SharedPrinter().RefreshPrinters();
        SharedPrinter().SelectPrinter(SharedPrinter().IndexOfPrinter(name));
    }
    ~MarginsQueue()
    {
        // Fila-Teste is selected before the queue is deleted, so the wrapper never holds a printer
        // that is gone.
        SharedPrinter().SelectPrinter(SharedPrinter().IndexOfPrinter(u"Fila-Teste"_s));
        QProcess::execute(u"lpadmin"_s, {u"-x"_s, name});
        SharedPrinter().RefreshPrinters();
    }

private:
    QTemporaryDir m_folder;
};

class SpoolFilter : public ::testing::Test {
protected:
    SpoolFilter()
    {
        SharedPrinter().RefreshPrinters();
        SharedPrinter().SelectPrinter(SharedPrinter().IndexOfPrinter(u"Fila-Teste"_s));
        filter.setShowProgress(false);
    }

    // From page 1, with -1 as the last page, in the foreground.
    void print(TRLGraphicStorage& store) { filter.RunOverPages(store, 1, -1, false); }

    QObject owner;
    PrintJobs jobs;
    TRLSpoolFilter filter;
};

TEST_F(SpoolFilter, PagesOfOnePaperMakeOneJobAtRealSizeNamedAfterTheReport)
{
    // Three portrait pages of one paper: one job.
    TRLGraphicStorage& store = pagesStore(owner, {false, false, false}, u"Consignação 123"_s);
    print(store);
    const QList<PrintedJob> printed = jobs.waitFor(1);
    ASSERT_EQ(printed.size(), 1);
    const PrintedJob& job = printed.first();
    EXPECT_EQ(job.info.value(u"printer"_s), u"Fila-Teste"_s);
    EXPECT_EQ(job.info.value(u"title"_s), u"Consignação 123"_s);
    EXPECT_EQ(job.info.value(u"copies"_s), u"1"_s);
    EXPECT_EQ(job.pages, 3);
    expectSize(job.pageSizePoints, kA4Points);
    // The job's options come as one space-separated string.
    const QStringList options = job.info.value(u"options"_s).split(u' ');
    EXPECT_TRUE(options.contains(u"print-scaling=none"_s)) << job.info.value(u"options"_s).toStdString();
    EXPECT_TRUE(options.contains(u"media=A4"_s)) << job.info.value(u"options"_s).toStdString();
    const QString text = job.text();
    for (const QString& page : {u"Página 1"_s, u"Página 2"_s, u"Página 3"_s})
        EXPECT_TRUE(text.contains(page)) << text.toStdString();
    // The filter itself counts one job for the run.
    EXPECT_EQ(filter.JobCount(), 1);
}

TEST_F(SpoolFilter, ALandscapePageStartsASecondJobWithTheSameCopies)
{
    // Two copies on the shared printer for this run; the check at the end shows the value returns
    // to 1 afterwards.
    SharedPrinter().SetCopies(2);
    TRLGraphicStorage& store = pagesStore(owner, {false, false, true}, u"Misto"_s);
    print(store);
    // The change to landscape at page 3 closes the first job and opens a second.
    const QList<PrintedJob> printed = jobs.waitFor(2);
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed[0].pages, 2);
    expectSize(printed[0].pageSizePoints, kA4Points);
    EXPECT_EQ(printed[1].pages, 1);
    expectSize(printed[1].pageSizePoints, kA4Points.transposed());
    EXPECT_TRUE(printed[1].text().contains(u"Página 3"_s));
    for (const PrintedJob& job : printed) {
        EXPECT_EQ(job.info.value(u"copies"_s), u"2"_s);
        EXPECT_EQ(job.info.value(u"title"_s), u"Misto"_s);
    }
    EXPECT_EQ(SharedPrinter().Copies(), 1) << "the printer's own copies return after the run";
}

TEST_F(SpoolFilter, AZeroWidthRectanglePrintsOneDevicePixelWide)
{
    // An empty list gives a store without pages; the one page is built by hand below.
    TRLGraphicStorage& store = pagesStore(owner, {}, u"Linha"_s);
    auto page = std::make_unique<TRLGraphicSurface>();
    page->setOrientation(1);
    page->setPaperWidth(210);
    page->setPaperHeight(297);
    page->setWidth(794);
    page->setHeight(1123);
    // From (400, 500) to (400, 600): a rectangle of zero width that must still print.
    page->Rectangle(400, 500, 400, 600);
    store.AddPage(std::move(page));
    print(store);
    const QList<PrintedJob> printed = jobs.waitFor(1);
    ASSERT_EQ(printed.size(), 1);

    // Rasterised at the printer's own resolution, without smoothing, the
    // line is one column of dark pixels where the page's x = 400 lands: the
    // 794 pixels of the page's width span the sheet's 210 mm.
    const int dpi = SharedPrinter().GetMetrics().ppiX;
    // Device pixels per page pixel. At 600 dpi: 600 x 210 / 25.4 rounds to 4961, and 4961 / 794 =
    // 6.248, so x = 2499 and y = 3436, the line's middle row.
    const double factor = roundToInt(dpi * 210 / 25.4) / 794.0;
    const int x = roundToInt(400 * factor);
    const int y = roundToInt(550 * factor);
    QTemporaryDir out;
    // A strip 21 pixels wide and 1 high, from x - 10 to x + 10 on row y, with anti-aliasing off so
    // each pixel is dark or light.
    test::outputOf(u"pdftoppm"_s, {u"-r"_s, QString::number(dpi), u"-aa"_s, u"no"_s, u"-aaVector"_s, u"no"_s,
                                   u"-gray"_s, u"-x"_s, QString::number(x - 10), u"-y"_s, QString::number(y),
                                   u"-W"_s, u"21"_s, u"-H"_s, u"1"_s, u"-singlefile"_s, printed[0].dataPath,
                                   out.filePath(u"line"_s)});
    const QImage strip(out.filePath(u"line.pgm"_s));
    ASSERT_EQ(strip.width(), 21);
    QList<int> dark;
    for (int i = 0; i < strip.width(); ++i) {
        if (qGray(strip.pixel(i, 0)) < 128)
            dark.append(i);
    }
    ASSERT_EQ(dark.size(), 1) << "one device pixel wide";
    // Index 10 of the strip is x itself.
    EXPECT_NEAR(dark.first(), 10, 1) << "where the mapping puts it (the margins are rounded to points)";
}

TEST_F(SpoolFilter, ARangeWithoutPagesSendsNothingAndAJobOpensOnTheFirstPagePrinted)
{
    TRLGraphicStorage& store = pagesStore(owner, {false, false, true}, u"Misto"_s);
    const struct {
        int first;
        int last;
    } empty[] = {{1, 0}, {4, -1}, {3, 2}};
    for (const auto& range : empty) {
        filter.RunOverPages(store, range.first, range.last, false);
        EXPECT_EQ(filter.JobCount(), 0) << range.first << ".." << range.last;
    }
    // Page 3 alone, the landscape page, gives one job.
    filter.RunOverPages(store, 3, 3, false);
    EXPECT_EQ(filter.JobCount(), 1);

    // One queue prints its jobs in the order they came: a blank sheet from
    // any run above would be the first job here.
    const QList<PrintedJob> printed = jobs.waitFor(1);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].pages, 1);
    expectSize(printed[0].pageSizePoints, kA4Points.transposed());
    EXPECT_TRUE(printed[0].text().contains(u"Página 3"_s));
}

TEST_F(SpoolFilter, AMarkLandsWhereThePageHasItInEitherOrientationOnUnequalMargins)
{
    // The queue exists only for this test; its destructor selects Fila-Teste again and removes it.
    const MarginsQueue queue;
    // The margins the test relies on: were any two equal, a page shifted by
    // the wrong pair would still land right.
    SharedPrinter().SetPaper(true, false, 210, 297);
    const TRLDeviceMetrics metrics = SharedPrinter().GetMetrics();
    ASSERT_NE(metrics, fallbackMetrics());
    const QList<int> margins{metrics.marginLeft, metrics.marginTop, metrics.marginRight, metrics.marginBottom};
    // Each margin appears once in the list, so all four differ.
    for (int i = 0; i < margins.size(); ++i)
        ASSERT_EQ(margins.count(margins[i]), 1) << "margins " << margins[0] << ' ' << margins[1] << ' '
                                                << margins[2] << ' ' << margins[3];

    // Mark from 200 to 260 across and 150 to 210 down, in page pixels.
    const TRect mark{200, 150, 260, 210};
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        // A PrintJobs of its own per orientation, so waitFor(1) sees only this pass's job.
        PrintJobs jobs;
        TRLGraphicStorage& store = pagesStore(owner, {}, u"Marca"_s);
        store.AddPage(markedPage(landscape, mark));
        print(store);
        const QList<PrintedJob> printed = jobs.waitFor(1);
        ASSERT_EQ(printed.size(), 1);
        const QSizeF sheet = landscape ? kA4Points.transposed() : kA4Points;
        expectSize(printed[0].pageSizePoints, sheet);
        // Page pixels to points: the page's pixels span the whole sheet.
        const double across = sheet.width() / (landscape ? 1123 : 794);
        const double down = sheet.height() / (landscape ? 794 : 1123);
        const QRect found = darkArea(printed[0]);
        EXPECT_NEAR(found.left(), mark.left * across, 1.5);
        EXPECT_NEAR(found.top(), mark.top * down, 1.5);
        // right() and bottom() of a QRect are inclusive, so 1 is added to get the far edge.
        EXPECT_NEAR(found.right() + 1, mark.right * across, 1.5);
        EXPECT_NEAR(found.bottom() + 1, mark.bottom * down, 1.5);
    }
}

}  // namespace
}  // namespace rl
