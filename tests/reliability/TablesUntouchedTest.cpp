/*
 * Checks that working on an order never touches the shop's files. The form prepares order 151 in
 * this process, saves it from the preview in three formats and prints it. The export program then
 * saves it in four formats and prints it in a sandbox. A snapshot of the copied database taken
 * before all this must match one taken after.
 */
#include "ProgramRun.h"
#include "ShopFolder.h"

#include "WhenShown.h"
#include "app/TelaPrincipal.h"
#include "common/RLConsts.h"
#include "engine/RLReport.h"
#include "output/RLPDFFilter.h"
#include "output/print/RLReportPrinting.h"
#include "output/RLSaveCommand.h"
#include "output/RLSaveDialog.h"
#include "output/RLSaveParams.h"
#include "output/RLXLSFilter.h"
#include "tests/output/PrintJobs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

// The preview's Save of every page in format into folder.
void saveFromPreview(TRLGraphicStorage& pages, const QString& format, const QString& folder)
{
    whenShown<TRLSaveDialog>([&](TRLSaveDialog& dialog) {
        dialog.EditFileName->setText(folder + u"/nota"_s);
        dialog.ComboBoxFilters->setCurrentText(format);
        // A non-editable combo box leaves its selection unchanged when no item matches, so this
        // check stops a save in the previous format from passing unnoticed.
        EXPECT_EQ(dialog.ComboBoxFilters->currentText(), format);
        dialog.ButtonSave->click();
    });
    EXPECT_TRUE(SaveFromPreview(pages, {})) << format.toStdString();
}

}  // namespace

// Everything the program does with an order, over a copy of the shop's
// database: not one byte, time or attribute of its files changes, and no
// file appears beside them.
TEST(TablesUntouched, NothingTheProgramDoesChangesTheShopsFiles)
{
    const ShopCopy shop;
    const FolderState before = folderState(shop.path());
    // At least eight files, so an empty or failed copy cannot pass the final comparison.
    ASSERT_GE(before.size(), 8u);
    PrintJobs jobs;
    QTemporaryDir out;
    {
        app::TForm1 form(shop.path(), app::StartUpActions{});
        ASSERT_TRUE(form.LocateOrder(u"151"_s));
        TRLReport& report = *form.RLReport1;
        report.SetShowProgress(false);
        ASSERT_TRUE(report.Prepare());
        // Saving in the foreground means each save has written its file before the next format is
        // chosen and before the folder is listed.
        SharedSaveParams().setSaveInBackground(false);
        for (const QString& format : {form.RLPDFFilter1->DisplayName(), form.RLXLSFilter1->DisplayName(), msg().MsgDefault})
            saveFromPreview(*report.Pages(), format, out.path());
        installPrintHooks();
        report.SetPrintDialog(false);
        report.Print();
    }
    // Exactly the three saves, one file per format, with nothing written beside them.
    EXPECT_EQ(entriesOf(out.path()), (QStringList{u"nota.pdf"_s, u"nota.rpf"_s, u"nota.xls"_s}));

    ProgramSandbox sandbox;
    for (const QString& name : {u"n.rpf"_s, u"n.pdf"_s, u"n.xls"_s, u"n.png"_s}) {
        const ProgramOutcome outcome =
            sandbox.run(exportProgram(), {u"--data"_s, shop.path(), u"151"_s, out.filePath(name)});
        EXPECT_EQ(outcome.status, 0) << name.toStdString() << ": " << outcome.err.toStdString();
    }
    const ProgramOutcome printed = sandbox.run(exportProgram(), {u"--data"_s, shop.path(), u"--print"_s, u"151"_s});
    EXPECT_EQ(printed.status, 0) << printed.err.toStdString();
    // Two jobs: the Print above and the program's --print run.
    EXPECT_EQ(jobs.waitFor(2).size(), 2);

    // Any byte, time, inode or mode change, or any file that appeared or vanished, shows up here
    // by name.
    EXPECT_EQ(changedFiles(before, folderState(shop.path())), QStringList());
}

}  // namespace rl::test
