// A job the print service takes from Qt and then refuses, or holds on a
// stopped printer, is a failed print: the clerk must hear of it.

#include "PrintJobs.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "output/print/RLPrinters.h"
#include "output/RLSpoolFilter.h"
#include "pages/RLMetaFile.h"

#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

const QString kQueue = u"Fila-Dois"_s;

void cupsCommand(const QString& program, const QStringList& arguments)
{
    ASSERT_EQ(QProcess::execute(program, arguments), 0) << program.toStdString();
}

// Puts the queue in a bad state for the test's length; afterwards its jobs
// are cancelled (a held job must not print in a later test) and it takes
// jobs again.
class BrokenQueue {
public:
    explicit BrokenQueue(const QString& program) { cupsCommand(program, {kQueue}); }
    ~BrokenQueue()
    {
        QProcess::execute(u"cancel"_s, {u"-a"_s, kQueue});
        QProcess::execute(u"cupsaccept"_s, {kQueue});
        QProcess::execute(u"cupsenable"_s, {kQueue});
    }
};

TEST(PrintRefused, AQueueThatRefusesOrHoldsTheJobFailsThePrintNamingThePrinter)
{
    const struct {
        const char16_t* breaker;
        const char* why;
    } cases[] = {
        {u"cupsreject", "the queue rejects jobs"},
        {u"cupsdisable", "the printer is stopped"},
    };
    SharedPrinter().RefreshPrinters();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        test::PrintJobs jobs;
        const BrokenQueue broken(QString::fromUtf16(c.breaker));
        SharedPrinter().SelectPrinter(SharedPrinter().IndexOfPrinter(kQueue));
        QObject owner;
        TRLGraphicStorage& store = test::pagesStore(owner, {false}, u"Consignação 123"_s);
        TRLSpoolFilter filter;
        filter.setShowProgress(false);
        try {
            filter.RunOverPages(store, 1, -1, false);
            ADD_FAILURE() << "the print was taken as done";
        } catch (const RLError& error) {
            EXPECT_EQ(error.message(), msg().MsgPrinterDriverError + u": "_s + kQueue);
        }
        EXPECT_EQ(jobs.arrived(), 0);
    }
    // A queue taking jobs again prints as before.
    test::PrintJobs jobs;
    SharedPrinter().SelectPrinter(SharedPrinter().IndexOfPrinter(kQueue));
    QObject owner;
    TRLSpoolFilter filter;
    filter.setShowProgress(false);
    filter.RunOverPages(test::pagesStore(owner, {false}, u"Consignação 123"_s), 1, -1, false);
    EXPECT_EQ(jobs.waitFor(1).size(), 1);
    SharedPrinter().SelectPrinter(SharedPrinter().IndexOfPrinter(u"Fila-Teste"_s));
}

}  // namespace
}  // namespace rl
