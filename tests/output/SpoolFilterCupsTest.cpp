#include "PrintJobs.h"

#include "common/RLError.h"
#include "common/RLRound.h"
#include "output/print/RLPrinters.h"
#include "output/RLSpoolFilter.h"
#include "pages/RLMetaFile.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::PrintedJob;
using test::PrintJobs;
using test::pagesStore;

const QSizeF kA4Points(595.28, 841.89);

void expectSize(const QSizeF& actual, const QSizeF& expected)
{
    EXPECT_NEAR(actual.width(), expected.width(), 0.5) << "page width";
    EXPECT_NEAR(actual.height(), expected.height(), 0.5) << "page height";
}

class SpoolFilter : public ::testing::Test {
protected:
    SpoolFilter()
    {
        SharedPrinter().RefreshPrinters();
        SharedPrinter().SelectPrinter(SharedPrinter().IndexOfPrinter(u"Fila-Teste"_s));
        filter.setShowProgress(false);
    }

    void print(TRLGraphicStorage& store) { filter.RunOverPages(store, 1, -1, false); }

    QObject owner;
    PrintJobs jobs;
    TRLSpoolFilter filter;
};

TEST_F(SpoolFilter, PagesOfOnePaperMakeOneJobAtRealSizeNamedAfterTheReport)
{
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
    const QStringList options = job.info.value(u"options"_s).split(u' ');
    EXPECT_TRUE(options.contains(u"print-scaling=none"_s)) << job.info.value(u"options"_s).toStdString();
    EXPECT_TRUE(options.contains(u"media=A4"_s)) << job.info.value(u"options"_s).toStdString();
    const QString text = job.text();
    for (const QString& page : {u"Página 1"_s, u"Página 2"_s, u"Página 3"_s})
        EXPECT_TRUE(text.contains(page)) << text.toStdString();
    EXPECT_EQ(filter.JobCount(), 1);
}

TEST_F(SpoolFilter, ALandscapePageStartsASecondJobWithTheSameCopies)
{
    SharedPrinter().SetCopies(2);
    TRLGraphicStorage& store = pagesStore(owner, {false, false, true}, u"Misto"_s);
    print(store);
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
    TRLGraphicStorage& store = pagesStore(owner, {}, u"Linha"_s);
    auto page = std::make_unique<TRLGraphicSurface>();
    page->setOrientation(1);
    page->setPaperWidth(210);
    page->setPaperHeight(297);
    page->setWidth(794);
    page->setHeight(1123);
    page->Rectangle(400, 500, 400, 600);
    store.AddPage(std::move(page));
    print(store);
    const QList<PrintedJob> printed = jobs.waitFor(1);
    ASSERT_EQ(printed.size(), 1);

    // Rasterised at the printer's own resolution, without smoothing, the
    // line is one column of dark pixels where the page's x = 400 lands: the
    // 794 pixels of the page's width span the sheet's 210 mm.
    const int dpi = SharedPrinter().GetMetrics().ppiX;
    const double factor = roundToInt(dpi * 210 / 25.4) / 794.0;
    const int x = roundToInt(400 * factor);
    const int y = roundToInt(550 * factor);
    QTemporaryDir out;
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
    EXPECT_NEAR(dark.first(), 10, 1) << "where the mapping puts it (the margins are rounded to points)";
}

}  // namespace
}  // namespace rl
