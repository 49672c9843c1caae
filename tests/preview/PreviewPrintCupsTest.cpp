// The preview window's Print and printer-setup commands as the program wires
// them, printing on a print server of the test's own.

#include "PreviewFixture.h"
#include "WhenShown.h"
#include "tests/output/PrintJobs.h"

#include "app/PrintCommands.h"
#include "common/RLConsts.h"
#include "engine/RLFeedBack.h"
#include "output/RLFilters.h"
#include "output/RLPrintDialog.h"
#include "output/RLPrintParams.h"
#include "output/print/RLPrinters.h"
#include "preview/RLPreview.h"
#include "preview/RLPreviewForm.h"
#include "preview/RLPreviewSetup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

// Checks the preview's Print and Setup buttons, wired once by installPrintCommands, against a
// print queue named Fila-Teste whose jobs PrintJobs collects. Each fixture refreshes the printer
// list, selects that queue and turns background printing off, so a click on Print returns only
// once the print has ended and the recorded hooks, message boxes and jobs can be checked straight
// after. Every dialog is answered by a whenShown callback registered before the click that opens
// it. BeforePrint and AfterPrint append their names to calls, so each test compares the order in
// which they ran. The destructor body waits for background runs before any member is destroyed.
class PreviewPrint : public ::testing::Test {
protected:
    static void SetUpTestSuite() { app::installPrintCommands(); }

    PreviewPrint()
    {
        SharedPrinter().RefreshPrinters();
        // The list is refreshed first so that the queue can be found by its name.
        SharedPrinter().SelectPrinter(SharedPrinter().IndexOfPrinter(u"Fila-Teste"_s));
        // Foreground printing makes each click below synchronous; the background test turns it on
        // in the dialog itself.
        SharedPrintParams().setPrintInBackground(false);
        setup.BeforePrint = [this](QObject*) { calls << u"BeforePrint"_s; };
        setup.AfterPrint = [this](QObject*) { calls << u"AfterPrint"_s; };
    }
    // A background print still running when the test ends would otherwise outlive the form and the
    // store it prints.
    ~PreviewPrint() override { WaitForBackgroundRuns(); }

    void show(TRLGraphicStorage& store)
    {
        form.ActiveView().ShowStore(&store);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QObject owner;
    PrintJobs jobs;
    TRLPreviewSetup setup;
    QStringList calls;
    TRLPreviewForm form;
};

// One scenario of the table below: how to answer the print dialog, whether the queue refuses jobs,
// and the expected hook calls, job count and message count.
struct PrintCase {
    const char* what;
    bool confirm;
    bool queueRejects;
    QStringList calls;
    int jobs;
    int messages;
};

TEST_F(PreviewPrint, AfterPrintFollowsOnlyAPrintThatWasMadeAndTheFocusComesBack)
{
    // Traced: printed gives both hooks, one job and no message; cancelled gives only BeforePrint;
    // refused gives only BeforePrint, no job and exactly one message box.
    const PrintCase cases[] = {
        {"printed", true, false, {u"BeforePrint"_s, u"AfterPrint"_s}, 1, 0},
        {"cancelled in the dialog", false, false, {u"BeforePrint"_s}, 0, 0},
        {"refused by the queue", true, true, {u"BeforePrint"_s}, 0, 1},
    };
    TRLGraphicStorage& store = pagesStore(owner, {false, false}, u"Nota"_s);
    show(store);
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        // Made anew for each case; its arrived() and waitFor() are read only for this case's jobs.
        PrintJobs printed;
        if (c.queueRejects) {
            // cupsreject makes the queue refuse new jobs; a non-zero exit would leave the case
            // testing nothing.
            ASSERT_EQ(QProcess::execute(u"cupsreject"_s, {u"Fila-Teste"_s}), 0);
        }
        // Focus is put on the zoom box, away from the page box, so the check below proves that
        // focus comes back to this widget.
        form.ComboBoxZoom->setFocus();
        QWidget* focused = form.focusWidget();
        ASSERT_NE(focused, static_cast<QWidget*>(form.EditPageNo));
        MessageBoxWatcher messages;
        const bool confirm = c.confirm;
        whenShown<TRLPrintDialog>([confirm](TRLPrintDialog& dialog) {
            (confirm ? dialog.ButtonOk : dialog.ButtonCancel)->click();
        });
        form.SpeedButtonPrint->click();
        // The queue is opened again right away so that later cases and tests can print.
        if (c.queueRejects)
            QProcess::execute(u"cupsaccept"_s, {u"Fila-Teste"_s});
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(messages.texts.size(), c.messages) << messages.texts.join(u" | "_s).toStdString();
        EXPECT_EQ(form.focusWidget(), focused);
        // With no job expected there is nothing to wait for, and arrived() must read zero at once.
        if (c.jobs > 0)
            EXPECT_EQ(printed.waitFor(c.jobs).size(), c.jobs);
        else
            EXPECT_EQ(printed.arrived(), 0);
    }
}

TEST_F(PreviewPrint, TheProgressWindowSaysItIsPrinting)
{
    TRLGraphicStorage& store = pagesStore(owner, QList<bool>(20, false), u"Nota"_s);
    show(store);
    QStringList captions;
    QTimer watch;
    // A zero-interval timer fires on each pass of the event loop while the foreground print runs,
    // and it records each visible feedback window's title once.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<TfrmRLFeedBack*>(window) && window->isVisible()
                && !captions.contains(window->windowTitle()))
                captions << window->windowTitle();
        }
    });
    watch.start(0);
    whenShown<TRLPrintDialog>([](TRLPrintDialog& dialog) { dialog.ButtonOk->click(); });
    form.SpeedButtonPrint->click();
    watch.stop();
    EXPECT_EQ(captions, QStringList{u"Imprimindo o relatório..."_s});
    EXPECT_EQ(jobs.waitFor(1).size(), 1);
}

TEST_F(PreviewPrint, PrintAndSetupAreRefusedOnceEachDuringABackgroundPrintAndWorkAgainAfter)
{
    // The long run has to last through both refused clicks; the assert after the second click
    // reports when it did not.
    constexpr int pageCount = 400;
    TRLGraphicStorage& store = pagesStore(owner, QList<bool>(pageCount, false), u"Longa"_s);
    show(store);
    whenShown<TRLPrintDialog>([](TRLPrintDialog& dialog) {
        // Background printing is chosen in the dialog, even though the fixture turned it off.
        dialog.CheckBoxPrintInBackground->setChecked(true);
        dialog.ButtonOk->click();
    });
    form.SpeedButtonPrint->click();
    // The refusals below only count once the running filter shows its progress window.
    ASSERT_TRUE(QTest::qWaitFor([] {
        const TRLCustomFilter* running = RunningPrintFilter();
        return running && running->progressWindow() && running->progressWindow()->isVisible();
    }));
    {
        MessageBoxWatcher messages(true);
        ASSERT_TRUE(PrintInProgress());
        form.SpeedButtonPrint->click();
        ASSERT_TRUE(PrintInProgress()) << "the print ended too soon for the test";
        form.SpeedButtonSetup->click();
        // One busy message for each refused click: Print, then Setup.
        EXPECT_EQ(messages.texts, QStringList({msg().MsgFilterBusy, msg().MsgFilterBusy}));
        // The progress window stays on top: a box under it would go unseen.
        EXPECT_EQ(messages.shownOver, QStringList({u"rl::TfrmRLFeedBack"_s, u"rl::TfrmRLFeedBack"_s}));
        EXPECT_EQ(messages.otherDialogs, QStringList());
        // The wait happens inside the scope, so the watcher still sees any box shown while the
        // print finishes.
        WaitForBackgroundRuns();
    }
    EXPECT_EQ(calls, QStringList({u"BeforePrint"_s, u"AfterPrint"_s})) << "the refused print calls neither";
    const QList<PrintedJob> printed = jobs.waitFor(1);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].pages, pageCount);

    // Once the background print has ended, both dialogs open again; they are dismissed so that
    // nothing more is printed.
    bool setupShown = false;
    whenShown<QPageSetupDialog>([&](QPageSetupDialog& dialog) {
        setupShown = true;
        dialog.reject();
    });
    form.SpeedButtonSetup->click();
    EXPECT_TRUE(setupShown);
    bool printShown = false;
    whenShown<TRLPrintDialog>([&](TRLPrintDialog& dialog) {
        printShown = true;
        dialog.ButtonCancel->click();
    });
    form.SpeedButtonPrint->click();
    EXPECT_TRUE(printShown);
}

}  // namespace
}  // namespace rl::test
