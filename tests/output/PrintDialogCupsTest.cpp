/*
 * Drives the print dialog against two printer queues, Fila-Teste and Fila-Dois, and checks what it
 * hands back to the shared print parameters, the shared printer and the printed jobs. Each test
 * steers the modal dialog from a callback that fires once the dialog's own event loop is running:
 * a zero-delay timer or whenShown. The fixture resets the shared parameters and reselects
 * Fila-Teste before each test, because both objects outlive a single test. Tests that really print
 * call installPrintHooks and read the finished job back through PrintJobs.
 */
#include "PrintJobs.h"

#include "common/RLConsts.h"
#include "output/RLFilters.h"
#include "output/RLPrintDialog.h"
#include "output/RLPrintParams.h"
#include "output/print/RLPrinters.h"
#include "output/print/RLReportPrinting.h"
#include "pages/RLMetaFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "WhenShown.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using DialogStep = std::function<void(TRLPrintDialog&)>;

// Runs step in the dialog once it is shown modally, then presses Ok (or
// Cancel); answers what RunDialog answered.
bool runDialog(const DialogStep& step, bool confirm = true)
{
    // The zero-delay timer fires only after RunDialog has entered its modal loop, so
    // activeModalWidget is the dialog by then; capturing by reference holds because runDialog does
    // not return until that loop ends.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TRLPrintDialog*>(QApplication::activeModalWidget());
        // An ASSERT inside the lambda leaves only the lambda, so the step and the button press are
        // both skipped.
        ASSERT_NE(dialog, nullptr);
        step(*dialog);
        (confirm ? dialog->ButtonOk : dialog->ButtonCancel)->click();
    });
    TRLPrintDialog dialog;
    return dialog.RunDialog();
}

// A print filter with options, listed under a display name.
class OptionsFilter : public TRLCustomPrintFilter {
public:
    // The display name is the text the dialog's filter combo lists for this filter.
    OptionsFilter() { setDisplayName(u"Matricial"_s); }
    void StartDocument() override {}
    void FinishDocument() override {}
    void OpenNextPage() override {}
    void RenderPage(TRLGraphicSurface&) override {}
    // The dialog shows this caption with a colon added, as "Modo:", and fills its options combo
    // from OptionList.
    QString OptionsCaption() const override { return u"Modo"_s; }
    std::optional<QStringList> OptionList() const override { return QStringList{u"Rascunho"_s, u"Final"_s}; }
    int ChosenOption() const override { return m_chosen; }
    void ChooseOption(int index) override { m_chosen = index; }
    void AdaptToOrientation(TRLPageOrientation orientation) override { adaptedTo = orientation; }

    // Starting at 1 shows that the dialog opens on ChosenOption ("Final") and not simply on the
    // first item.
    int m_chosen = 1;
    // Stays empty until the dialog calls AdaptToOrientation, so a test can tell whether the call
    // happened.
    std::optional<TRLPageOrientation> adaptedTo;
};

class PrintDialog : public ::testing::Test {
protected:
    // Drops any filter left by an earlier test, restores the default options, prints in the
    // foreground and caps the pages at 3, so the page edits open on 1 to 3.
    PrintDialog()
    {
        SharedPrinter().RefreshPrinters();
        SharedPrinter().SelectPrinter(SharedPrinter().IndexOfPrinter(u"Fila-Teste"_s));
        TRLPrintParams& params = SharedPrintParams();
        params.setFilter(nullptr);
        params.setOptions(TRLPrintParams().Options());
        params.setPrintInBackground(false);
        params.ResetToDefaults();
        params.setMaxPage(3);
    }

    TRLPrintParams& params = SharedPrintParams();
};

TEST_F(PrintDialog, OpensOnAllPagesAndConfirmsThemAll)
{
    bool checked = false;
    EXPECT_TRUE(runDialog([&](TRLPrintDialog& dialog) {
        EXPECT_TRUE(dialog.RadioButtonPagesAll->isChecked());
        EXPECT_EQ(dialog.EditFromPage->text(), u"1"_s);
        EXPECT_EQ(dialog.EditToPage->text(), u"3"_s);
        // The copies edit starts from the queue's own copies, which is 1 here.
        EXPECT_EQ(dialog.EditCopies->text(), u"1"_s) << "the queue's own copies";
        // The printer combo shows the queue name, MsgPrinterAt and the queue's location.
        EXPECT_EQ(dialog.ComboBoxPrinterNames->currentText(), u"Fila-Teste "_s + msg().MsgPrinterAt + u" Sala Fila-Teste"_s);
        EXPECT_EQ(dialog.windowTitle(), msg().MsgPrint);
        checked = true;
    }));
    EXPECT_TRUE(checked);
    EXPECT_EQ(params.PrintRange(), rprAllPages);
    EXPECT_EQ(params.FromPage(), 1);
    EXPECT_EQ(params.ToPage(), 3);
}

// One page-range case: a step taken in the dialog, then the range and the first and last pages
// that Ok should leave in the parameters.
struct RangeCase {
    const char* name;
    DialogStep step;
    TRLPrintRange range;
    int from;
    int to;
};

TEST_F(PrintDialog, PageChoicesGiveTheRange)
{
    // Typing in the first-page edit switches to Páginas; Seleção keeps only the first page, so
    // both ends are 2; an empty or non-numeric edit reads as 0.
    const RangeCase cases[] = {
        {"typing a first page chooses Páginas",
         [](TRLPrintDialog& d) {
             d.EditFromPage->clear();
             QTest::keyClicks(d.EditFromPage, u"2"_s);
             EXPECT_TRUE(d.RadioButtonPagesInterval->isChecked());
         },
         rprPageNums, 2, 3},
        {"Seleção prints the page typed first",
         [](TRLPrintDialog& d) {
             d.EditFromPage->setText(u"2"_s);
             d.RadioButtonPagesSelect->click();
         },
         rprSelection, 2, 2},
        {"an empty last page is 0",
         [](TRLPrintDialog& d) { d.EditToPage->clear(); }, rprPageNums, 1, 0},
        {"text that is no number is 0",
         [](TRLPrintDialog& d) { d.EditFromPage->setText(u"dois"_s); }, rprPageNums, 0, 3},
    };
    for (const RangeCase& c : cases) {
        // Every Ok writes its range into the shared parameters, so they are reset before each
        // case.
        params.ResetToDefaults();
        params.setMaxPage(3);
        EXPECT_TRUE(runDialog(c.step)) << c.name;
        EXPECT_EQ(params.PrintRange(), c.range) << c.name;
        EXPECT_EQ(params.FromPage(), c.from) << c.name;
        EXPECT_EQ(params.ToPage(), c.to) << c.name;
    }
}

TEST_F(PrintDialog, CancelLeavesTheParametersAsPrepared)
{
    // On Cancel, RunDialog answers false, and the page typed is not written back: the prepared
    // all-pages range stays.
    EXPECT_FALSE(runDialog([](TRLPrintDialog& d) { d.EditFromPage->setText(u"2"_s); }, false));
    EXPECT_EQ(params.PrintRange(), rprAllPages);
    EXPECT_EQ(params.FromPage(), 1);
}

TEST_F(PrintDialog, WithoutNamedFiltersOnlyPadraoDisabledAndNoOptions)
{
    // Removing rpoPrintToFile hides the print-to-file box. With no filter constructed, the combo
    // holds only the default entry and is disabled.
    params.setOptions(params.Options() & ~TRLPrintDialogOptions(rpoPrintToFile));
    runDialog([](TRLPrintDialog& d) {
        EXPECT_EQ(d.ComboBoxFilters->count(), 1);
        EXPECT_EQ(d.ComboBoxFilters->itemText(0), msg().MsgDefault);
        EXPECT_FALSE(d.ComboBoxFilters->isEnabled());
        EXPECT_FALSE(d.LabelOptions->isVisible());
        EXPECT_FALSE(d.ComboBoxOptions->isVisible());
        EXPECT_FALSE(d.CheckBoxPrintToFile->isVisible());
    });
}

TEST_F(PrintDialog, ANamedFilterShowsItsOptionsAndIsChosenWithOne)
{
    // Constructing the filter is enough for the dialog to list it second, after the default entry.
    OptionsFilter filter;
    params.setOrientation(poLandscape);
    runDialog([&](TRLPrintDialog& d) {
        EXPECT_TRUE(d.CheckBoxPrintToFile->isVisible());
        EXPECT_FALSE(d.CheckBoxPrintToFile->isEnabled());
        ASSERT_EQ(d.ComboBoxFilters->count(), 2);
        EXPECT_TRUE(d.ComboBoxFilters->isEnabled());
        d.ComboBoxFilters->setCurrentIndex(1);
        EXPECT_TRUE(d.ComboBoxOptions->isVisible());
        EXPECT_EQ(d.LabelOptions->text(), u"Modo:"_s);
        // The options combo opens on "Final" because m_chosen starts at 1; choosing index 0
        // reaches ChooseOption when Ok is pressed.
        EXPECT_EQ(d.ComboBoxOptions->currentText(), u"Final"_s);
        d.ComboBoxOptions->setCurrentIndex(0);
    });
    EXPECT_EQ(params.Filter(), &filter);
    EXPECT_EQ(filter.m_chosen, 0);
    // Ok also hands the landscape orientation set in the parameters to the chosen filter.
    EXPECT_EQ(filter.adaptedTo, poLandscape);
}

TEST_F(PrintDialog, TheChosenFilterIsForgottenWhenDestroyed)
{
    auto filter = std::make_unique<OptionsFilter>();
    params.setFilter(filter.get());
    // Destroying the chosen filter clears it from the parameters, so Filter() does not point at a
    // freed object.
    filter.reset();
    EXPECT_EQ(params.Filter(), nullptr);
}

TEST_F(PrintDialog, CopiesAndPrinterGoToThePrinter)
{
    runDialog([](TRLPrintDialog& d) {
        // The index from SharedPrinter is used directly as a combo index; this relies on the combo
        // listing the printers in the printer's own order.
        d.ComboBoxPrinterNames->setCurrentIndex(SharedPrinter().IndexOfPrinter(u"Fila-Dois"_s));
        d.EditCopies->setText(u"3"_s);
    });
    EXPECT_EQ(params.Copies(), 3);
    EXPECT_EQ(SharedPrinter().CurrentPrinterName(), u"Fila-Dois"_s);
    // The copies typed reach both the print parameters and the printer.
    EXPECT_EQ(SharedPrinter().Copies(), 3);
}

TEST_F(PrintDialog, PrintingASelectionPrintsThatPageInTheCopiesChosen)
{
    installPrintHooks();
    QObject owner;
    test::PrintJobs jobs;
    TRLGraphicStorage& store = test::pagesStore(owner, {false, false, false}, u"Seleção"_s);
    // Inline rather than through runDialog, because printStoreWithDialog opens its own dialog.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TRLPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->EditFromPage->setText(u"2"_s);
        dialog->RadioButtonPagesSelect->click();
        dialog->EditCopies->setText(u"3"_s);
        dialog->ButtonOk->click();
    });
    EXPECT_TRUE(printStoreWithDialog(store));
    const QList<test::PrintedJob> printed = jobs.waitFor(1);
    ASSERT_EQ(printed.size(), 1);
    // A selection starting at page 2 gives a one-page job holding "Página 2". The three copies
    // show up in the job's info, not as repeated pages.
    EXPECT_EQ(printed[0].pages, 1);
    EXPECT_TRUE(printed[0].text().contains(u"Página 2"_s));
    EXPECT_EQ(printed[0].info.value(u"copies"_s), u"3"_s);
}

// Accepts the next page setup dialog with two pages to a sheet.
void setUpTwoPagesASheet()
{
    // whenShown is set up before ShowSetup, which opens the page setup dialog and returns once it
    // is accepted.
    test::whenShown<QPageSetupDialog>([](QPageSetupDialog& setup) {
        auto* perSheet = setup.findChild<QComboBox*>(u"pagesPerSheetCombo"_s);
        ASSERT_NE(perSheet, nullptr);
        // The items read "1 (1x1)", "2 (2x1)", ...
        const int two = perSheet->findText(u"2 ("_s, Qt::MatchStartsWith);
        ASSERT_GE(two, 0);
        perSheet->setCurrentIndex(two);
        setup.accept();
    });
    SharedPrinter().ShowSetup();
}

TEST_F(PrintDialog, PrinterSetupHoldsForThePrinterUntilAnotherIsChosen)
{
    installPrintHooks();
    QObject owner;
    TRLGraphicStorage& store = test::pagesStore(owner, {false, false}, u"Duas por folha"_s);
    // Each print builds its own PrintJobs, whose constructor empties the folder, so waitFor(1)
    // sees only this print's job. It answers the job's options split at blanks, or an empty list
    // unless exactly one job arrived.
    const auto printThroughTheDialog = [&](const QString& printer) {
        test::PrintJobs jobs;
        test::whenShown<TRLPrintDialog>([printer](TRLPrintDialog& dialog) {
            dialog.ComboBoxPrinterNames->setCurrentIndex(SharedPrinter().IndexOfPrinter(printer));
            dialog.ButtonOk->click();
        });
        EXPECT_TRUE(printStoreWithDialog(store));
        const QList<test::PrintedJob> printed = jobs.waitFor(1);
        return printed.size() == 1 ? printed[0].info.value(u"options"_s).split(u' ') : QStringList();
    };
    setUpTwoPagesASheet();
    // number-up=2 appears on both prints to Fila-Teste, so the page setup holds from one job to
    // the next.
    EXPECT_TRUE(printThroughTheDialog(u"Fila-Teste"_s).contains(u"number-up=2"_s)) << "the first print";
    EXPECT_TRUE(printThroughTheDialog(u"Fila-Teste"_s).contains(u"number-up=2"_s)) << "and the next";
    const QStringList elsewhere = printThroughTheDialog(u"Fila-Dois"_s);
    EXPECT_FALSE(elsewhere.isEmpty());
    EXPECT_FALSE(elsewhere.contains(u"number-up=2"_s)) << "another printer";
    // After a print to Fila-Dois, choosing Fila-Teste again no longer gives number-up=2.
    const QStringList back = printThroughTheDialog(u"Fila-Teste"_s);
    EXPECT_FALSE(back.isEmpty());
    EXPECT_FALSE(back.contains(u"number-up=2"_s)) << "chosen again, the printer is as its defaults";
}

}  // namespace
}  // namespace rl
