// While a print runs, nothing may replace the printer device it draws on:
// the print dialog, printer setup and printer choice are refused up front.

#include "PrintJobs.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "output/RLFilters.h"
#include "output/RLPrintDialog.h"
#include "output/RLPrintParams.h"
#include "output/RLSpoolFilter.h"
#include "output/print/RLPrinters.h"
#include "output/print/RLReportPrinting.h"
#include "FilterFixture.h"
#include "WhenShown.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::PrintedJob;
using test::PrintJobs;

constexpr int kLongStore = 120;

struct Attempt {
    const char* what;
    std::function<void()> call;
};

class PrintWhilePrinting : public ::testing::Test {
protected:
    PrintWhilePrinting()
    {
        installPrintHooks();
        SharedPrinter().RefreshPrinters();
        SharedPrinter().SelectPrinter(SharedPrinter().IndexOfPrinter(u"Fila-Teste"_s));
        // The handler in place before the fixture is kept so the destructor can put it back;
        // meanwhile every error a background run reports is appended to errors, which each test
        // compares with an empty list.
        m_previous = backgroundRunErrorHandler();
        backgroundRunErrorHandler() = [this](const QString& message) { errors.append(message); };
        // A dialog that opens all the same is closed, so that a failing test
        // does not hang.
        closer.setInterval(50);
        // Every 50 ms, if the active modal widget is a QDialog, its class name is recorded and the
        // dialog is rejected; expectRefused then requires that list to stay empty, so a dialog
        // that opened fails the test rather than hanging it.
        QObject::connect(&closer, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialogsOpened.append(QString::fromUtf8(dialog->metaObject()->className()));
                dialog->reject();
            }
        });
        closer.start();
    }
    // Background runs are waited for before the handler goes back: the installed lambda captures
    // this, so a run ending after the fixture died would report into a destroyed list.
    ~PrintWhilePrinting() override
    {
        WaitForBackgroundRuns();
        backgroundRunErrorHandler() = m_previous;
    }

    // Each attempt is refused with the busy message, opening nothing.
    void expectRefused(const QList<Attempt>& attempts)
    {
        // Each attempt is tried in turn while the same run is still going; SCOPED_TRACE puts the
        // attempt's name on any failure inside it.
        for (const Attempt& attempt : attempts) {
            SCOPED_TRACE(attempt.what);
            // Checked before every attempt: if an earlier attempt had ended or replaced the run,
            // the later refusals would prove nothing.
            ASSERT_TRUE(PrintInProgress());
            try {
                attempt.call();
                ADD_FAILURE() << "not refused";
            } catch (const RLError& error) {
                // Only the busy message counts as a refusal; any other RLError fails the
                // expectation.
                EXPECT_EQ(error.message(), msg().MsgFilterBusy);
            }
        }
        EXPECT_EQ(dialogsOpened, QStringList());
    }

    QObject owner;
    PrintJobs jobs;
    QStringList errors;
    QStringList dialogsOpened;
    QTimer closer;

private:
    std::function<void(const QString&)> m_previous;
};

TEST_F(PrintWhilePrinting, DialogsSetupAndPrinterChoiceAreRefusedAndTheRunPrintsEveryPage)
{
    // Every entry is false, so every page is portrait and the whole run makes a single job, as the
    // waitFor(1) below expects.
    QList<bool> portrait(kLongStore, false);
    TRLGraphicStorage& store = test::pagesStore(owner, portrait, u"Longa"_s);
    TRLGraphicStorage& other = test::pagesStore(owner, {false}, u"Outra"_s);
    TRLSpoolFilter filter;
    // The progress window is stepped on this thread: the run cannot end
    // before this test lets events through.
    filter.RunOverPages(store, 1, -1, true);
    // Looked up outside the attempts: only SelectPrinter itself is expected to be refused, not the
    // lookup of an index.
    const int dois = SharedPrinter().IndexOfPrinter(u"Fila-Dois"_s);
    TRLSpoolFilter second;
    second.setShowProgress(false);
    expectRefused({
        {"the print dialog", [] { TRLPrintDialog().RunDialog(); }},
        {"the preview's print", [&] { printStoreWithDialog(other); }},
        {"printer setup", [] { SharedPrinter().ShowSetup(); }},
        {"refreshing the printers", [] { SharedPrinter().RefreshPrinters(); }},
        {"choosing a printer", [&] { SharedPrinter().SelectPrinter(dois); }},
        {"another print", [&] { second.RunOverPages(other, 1, -1, false); }},
        {"the same filter again", [&] { filter.RunOverPages(other, 1, -1, false); }},
    });
    // The refused printer choice left the run's printer in place.
    EXPECT_EQ(SharedPrinter().CurrentPrinterName(), u"Fila-Teste"_s);
    // Only now are events let through and the run allowed to finish; errors must still be empty
    // once it has.
    WaitForBackgroundRuns();
    EXPECT_EQ(errors, QStringList());

    // Exactly one job: no refused print sent anything, and all kLongStore pages arrived together
    // with the report's title.
    const QList<PrintedJob> printed = jobs.waitFor(1);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].pages, kLongStore);
    EXPECT_EQ(printed[0].info.value(u"title"_s), u"Longa"_s);

    // Once the run is over, all of it works again.
    closer.stop();
    // The timer is stopped first so that whenShown handlers, not the closer, answer the dialogs
    // opened below.
    EXPECT_FALSE(PrintInProgress());
    test::whenShown<QDialog>([](QDialog& setup) { setup.reject(); });
    EXPECT_NO_THROW(SharedPrinter().ShowSetup());
    test::whenShown<TRLPrintDialog>([](TRLPrintDialog& dialog) { dialog.ButtonOk->click(); });
    EXPECT_TRUE(printStoreWithDialog(other));
    // The preview's print of other is the second job, after the long run's.
    EXPECT_EQ(jobs.waitFor(2).size(), 2);
}

TEST_F(PrintWhilePrinting, SavingDuringAPrintAndPrintingDuringASaveBothComplete)
{
    QTemporaryDir folder;
    TRLGraphicStorage& store = test::pagesStore(owner, QList<bool>(kLongStore, false), u"Longa"_s);
    TRLSpoolFilter printFilter;
    test::RecordingFilter save;
    save.setShowProgress(false);
    save.setFileName(folder.filePath(u"durante.rec"_s));
    // The print runs in the background while the save of pages 1 to 3 of the same store runs in
    // the foreground; the save must not be refused as busy.
    printFilter.RunOverPages(store, 1, -1, true);
    EXPECT_NO_THROW(save.RunOverPages(store, 1, 3, false));
    WaitForBackgroundRuns();

    // A background save does not hold the printer. It waits inside its page
    // (holding that store's lock): it saves a store of its own.
    TRLGraphicStorage& saved = test::pagesStore(owner, {false, false}, u"Salva"_s);
    // onPage spins until release is set, keeping the background save inside its first page while
    // the foreground print below runs.
    std::atomic<bool> release = false;
    save.setFileName(folder.filePath(u"fundo.rec"_s));
    save.onPage = [&](const QString&) {
        while (!release)
            QThread::msleep(1);
    };
    save.RunOverPages(saved, 1, 2, true);
    // A save in progress, even in the background, does not count as a print in progress.
    EXPECT_FALSE(PrintInProgress());
    printFilter.setShowProgress(false);
    EXPECT_NO_THROW(printFilter.RunOverPages(store, 1, 2, false));
    // Released only after the foreground print has returned, so both runs overlapped.
    release = true;
    WaitForBackgroundRuns();

    EXPECT_EQ(errors, QStringList());
    EXPECT_TRUE(QFile::exists(folder.filePath(u"durante.rec"_s)));
    EXPECT_TRUE(QFile::exists(folder.filePath(u"fundo.rec"_s)));
    // Two jobs in arrival order: the background print of kLongStore pages, then the two-page
    // foreground print.
    const QList<PrintedJob> printed = jobs.waitFor(2);
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed[0].pages, kLongStore);
    EXPECT_EQ(printed[1].pages, 2);
}

}  // namespace
}  // namespace rl
