/*
 * Runs the export command with printing options against the demo data and checks, through the
 * recorded print jobs, that the chosen orders reach the printer as a single job. It also checks
 * that an order that is not found is reported while the others still print.
 */
#include "BatchFixture.h"

#include "app/ExportCommand.h"
#include "tests/output/PrintJobs.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

using BatchPrint = BatchTest;

// A load's notes are one job; its copies are copies of the whole batch.
TEST_F(BatchPrint, ALoadGoesToThePrinterAsOneJobOfAllItsPages)
{
    PrintJobs jobs;
    const ExportRun run = runExport({u"--data"_s, demoPath(), u"--print"_s, u"--printer"_s, u"Fila-Dois"_s,
                                     u"--copies"_s, u"2"_s, u"--load"_s, u"12"_s});
    ASSERT_EQ(run.status, app::exportWritten) << run.errors.toStdString();
    const QList<PrintedJob> printed = jobs.waitFor(1);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].info.value(u"printer"_s), u"Fila-Dois"_s);
    EXPECT_EQ(printed[0].info.value(u"copies"_s), u"2"_s);
    EXPECT_EQ(printed[0].pages, 5);
    const QString text = printed[0].text();
    // Text from order 123 comes before the last text from order 201, so within the one job the
    // load's notes follow order-number order.
    EXPECT_LT(text.indexOf(u"123"_s), text.lastIndexOf(u"201"_s));
    // Only one job arrives in all, not one per note.
    EXPECT_EQ(jobs.arrived(), 1);
}

TEST_F(BatchPrint, AListWithAMissingOrderPrintsTheOthersAndSaysSo)
{
    PrintJobs jobs;
    const ExportRun run = runExport({u"--data"_s, demoPath(), u"--print"_s, u"--printer"_s, u"Fila-Dois"_s,
                                     u"151"_s, u"999"_s, u"123"_s});
    EXPECT_EQ(run.status, app::exportOrderNotFound);
    EXPECT_TRUE(run.errors.contains(u"999"_s)) << run.errors.toStdString();
    const QList<PrintedJob> printed = jobs.waitFor(1);
    ASSERT_EQ(printed.size(), 1);
    // The 999 is left out, so only the pages of orders 151 and 123 are in the job.
    EXPECT_EQ(printed[0].pages, 3);
}

}  // namespace
}  // namespace rl::test
