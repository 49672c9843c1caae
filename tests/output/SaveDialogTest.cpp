/*
 * Drives the save dialog with scripted answers and checks what it leaves in the shared save
 * parameters: file name, chosen filter, page range and background option. Answers are set up
 * before the modal dialog runs, through answerSaveDialog, whenShown callbacks, or a zero-delay
 * timer that fires once the dialog's event loop has started. The fixture gives two registered
 * filters, a PDF filter and a recording filter shown as an Excel sheet, and resets the shared
 * parameters first because they outlive each test.
 */
#include "FilterFixture.h"
#include "PdfFixture.h"
#include "SaveDialogAnswer.h"
#include "WhenShown.h"

#include "common/RLConsts.h"
#include "output/RLSaveCommand.h"
#include "output/RLSaveDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using UserInput = test::SaveDialogInput;

using test::answerSaveDialog;

class SaveDialogTest : public ::testing::Test {
protected:
    SaveDialogTest()
    {
        // The shared parameters persist between tests: no filter chosen, no background save, then
        // the remaining defaults.
        SharedSaveParams().setFilter(nullptr);
        SharedSaveParams().setSaveInBackground(false);
        SharedSaveParams().ResetToDefaults();
        pdf.setDisplayName(u"Documento PDF"_s);
        xls.setDisplayName(u"Planilha Excel"_s);
        // With the xls extension, a typed name ending in .xls maps to the recording filter.
        xls.setDefaultExt(u"xls"_s);
    }

    // The answer is queued first because RunDialog blocks in its modal loop; the result is true
    // when the dialog was saved.
    bool run(const UserInput& input)
    {
        answerSaveDialog(input);
        TRLSaveDialog dialog;
        return dialog.RunDialog();
    }

    TRLPDFFilter pdf;
    test::RecordingFilter xls;
};

// In the cases, a typed extension outranks the chosen format: Nota.xls with the PDF format picked
// selects the xls filter, an unknown .txt keeps the name with no filter, the native format appends
// rpf, and an empty name with PDF becomes just ".pdf".
TEST_F(SaveDialogTest, TheTypedExtensionPicksTheFormatAndAFormatItsExtension)
{
    const struct {
        UserInput input;
        QString fileName;
        TRLCustomSaveFilter* filter;
    } cases[] = {
        {{u"Nota"_s, u"Documento PDF"_s}, u"Nota.pdf"_s, &pdf},
        {{u"Nota"_s, u"Planilha Excel"_s}, u"Nota.xls"_s, &xls},
        {{u"Nota.xls"_s, u"Documento PDF"_s}, u"Nota.xls"_s, &xls},
        {{u"Nota.txt"_s, u"Documento PDF"_s}, u"Nota.txt"_s, nullptr},
        {{u"Nota"_s, msg().MsgDefault}, u"Nota.rpf"_s, nullptr},
        {{QString(), u"Documento PDF"_s}, u".pdf"_s, &pdf},
    };
    for (const auto& c : cases) {
        // Reset between cases so that one case's file name does not carry into the next.
        SharedSaveParams().ResetToDefaults();
        ASSERT_TRUE(run(c.input));
        EXPECT_EQ(SharedSaveParams().FileName(), c.fileName) << c.input.fileName.toStdString();
        EXPECT_EQ(SharedSaveParams().Filter(), c.filter) << c.input.fileName.toStdString();
    }
}

TEST_F(SaveDialogTest, ListsTheNativeFormatThenEverySaveFilterAndKeepsTheLastChoice)
{
    QStringList formats;
    answerSaveDialog({u"Nota"_s, u"Documento PDF"_s}, &formats);
    TRLSaveDialog first;
    ASSERT_TRUE(first.RunDialog());
    // At least the native format and the fixture's two filters.
    ASSERT_GE(formats.size(), 3);
    EXPECT_EQ(formats.first(), msg().MsgDefault);
    EXPECT_TRUE(formats.contains(u"Documento PDF"_s));
    EXPECT_TRUE(formats.contains(u"Planilha Excel"_s));

    // A second save starts in the format of the first; Cancel changes nothing.
    SharedSaveParams().ResetToDefaults();
    SharedSaveParams().setFileName(u"Outra"_s);
    QString shown;
    // The false field makes the answer a Cancel; shown receives the format the dialog displayed
    // when it opened.
    answerSaveDialog({u"Ignorada"_s, {}, false}, nullptr, &shown);
    TRLSaveDialog second;
    EXPECT_FALSE(second.RunDialog());
    // The last chosen format survives ResetToDefaults and is what the next dialog opens with.
    EXPECT_EQ(shown, u"Documento PDF"_s);
    // Cancel leaves the file name set before the dialog untouched.
    EXPECT_EQ(SharedSaveParams().FileName(), u"Outra"_s);
}

TEST_F(SaveDialogTest, PageRangeBoxes)
{
    SharedSaveParams().setMaxPage(7);
    TRLSaveDialog dialog;
    // A zero-delay timer fires only once RunDialog has entered its modal loop, when the dialog's
    // widgets are live.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(dialog.RadioButtonPagesAll->isChecked());
        // Nothing is selected, so the choice of selected pages is disabled.
        EXPECT_FALSE(dialog.RadioButtonPagesSelect->isEnabled());
        EXPECT_EQ(dialog.EditFromPage->text(), u"1"_s);
        EXPECT_EQ(dialog.EditToPage->text(), u"7"_s);
        // Typing a page number chooses the page range.
        dialog.EditToPage->setText(u"3"_s);
        EXPECT_TRUE(dialog.RadioButtonPagesInterval->isChecked());
        // A from-page that is not a number is saved as 0, as the check below shows.
        dialog.EditFromPage->setText(u"x"_s);
        dialog.EditFileName->setText(u"Nota.pdf"_s);
        dialog.ButtonSave->click();
    });
    ASSERT_TRUE(dialog.RunDialog());
    EXPECT_EQ(SharedSaveParams().SaveRange(), rsrPageNums);
    EXPECT_EQ(SharedSaveParams().FromPage(), 0);
    EXPECT_EQ(SharedSaveParams().ToPage(), 3);

    // "All" saves from the first to the last page whatever the boxes say.
    TRLSaveDialog all;
    QTimer::singleShot(0, [&] {
        all.RadioButtonPagesAll->setChecked(true);
        all.ButtonSave->click();
    });
    ASSERT_TRUE(all.RunDialog());
    EXPECT_EQ(SharedSaveParams().FromPage(), 1);
    EXPECT_EQ(SharedSaveParams().ToPage(), 7);
}

TEST_F(SaveDialogTest, BackgroundBoxFollowsTheOptions)
{
    // This option disables the background box; options are reset to 0 at the end since they
    // persist between tests.
    SharedSaveParams().setOptions(rsoDisableSaveInBackground);
    TRLSaveDialog dialog;
    QTimer::singleShot(0, [&] {
        EXPECT_FALSE(dialog.CheckBoxSaveInBackground->isEnabled());
        dialog.ButtonCancel->click();
    });
    // The result is not checked: the dialog is only opened to inspect the box, then cancelled.
    dialog.RunDialog();
    SharedSaveParams().setOptions(0);
}

// Browsing from the dialog as a save fills it: the platform dialog offers
// the chosen format's single type and proposes the typed name in its folder;
// its answer, with the format's extension, becomes the file name.
TEST_F(SaveDialogTest, BrowsingOffersTheSelectedFormatAndProposesTheTypedName)
{
    QTemporaryDir folder;
    const struct {
        QString format;
        QStringList nameFilters;
        QString suffix;
        QString chosen;
        TRLCustomSaveFilter* filter;
    } cases[] = {
        {u"Planilha Excel"_s, {u"Planilha Excel (*.xls)"_s}, u"xls"_s, u"Nota.xls"_s, &xls},
        {u"Documento PDF"_s, {u"Documento PDF (*.pdf)"_s}, u"pdf"_s, u"Nota.pdf"_s, &pdf},
        {msg().MsgDefault, {u"ZodazuZevoze (*.rpf)"_s}, u"rpf"_s, u"Nota.rpf"_s, nullptr},
    };
    for (const auto& c : cases) {
        // A name without extension inside the temporary folder: browsing must propose "Nota" in
        // that same folder.
        SharedSaveParams().setFileName(folder.filePath(u"Nota"_s));
        QStringList nameFilters;
        QString suffix;
        QString proposedFolder;
        QString proposedName;
        QString fileNameAfter;
        // The file dialog's handler is registered inside the save dialog's handler, just before
        // the lookup button opens it, so it answers the file dialog and not the save dialog.
        test::whenShown<TRLSaveDialog>([&](TRLSaveDialog& dialog) {
            dialog.ComboBoxFilters->setCurrentText(c.format);
            test::whenShown<QFileDialog>([&](QFileDialog& browse) {
                nameFilters = browse.nameFilters();
                suffix = browse.defaultSuffix();
                proposedFolder = browse.directory().path();
                // The name box is found by its object name; if it is absent, proposedName stays
                // empty and the check below fails.
                if (const auto* name = browse.findChild<QLineEdit*>(u"fileNameEdit"_s))
                    proposedName = name->text();
                QMetaObject::invokeMethod(&browse, "accept");
            });
            dialog.SpeedButtonLookup->click();
            // Read after the click returns, when the file dialog has closed, so it holds the
            // browsed answer with the format's extension.
            fileNameAfter = dialog.EditFileName->text();
            dialog.ButtonSave->click();
        });
        TRLSaveDialog dialog;
        ASSERT_TRUE(dialog.RunDialog()) << c.format.toStdString();
        EXPECT_EQ(nameFilters, c.nameFilters);
        EXPECT_EQ(suffix, c.suffix);
        EXPECT_EQ(proposedFolder, folder.path());
        EXPECT_EQ(proposedName, u"Nota"_s);
        EXPECT_EQ(fileNameAfter, folder.filePath(c.chosen));
        EXPECT_EQ(SharedSaveParams().FileName(), folder.filePath(c.chosen));
        EXPECT_EQ(SharedSaveParams().Filter(), c.filter) << c.format.toStdString();
    }
}

TEST_F(SaveDialogTest, SaveFromPreviewWritesTheChosenFormat)
{
    QTemporaryDir folder;
    QObject storeOwner;
    // The store is given storeOwner as its owner.
    TRLGraphicStorage store(&storeOwner);
    test::setA4(store);
    for (int i = 0; i < 3; ++i) {
        auto page = test::newPage();
        test::addText(*page, {u"Página %1"_s.arg(i + 1)});
        store.AddPage(std::move(page));
    }
    answerSaveDialog({folder.filePath(u"Nota"_s), u"Documento PDF"_s});
    // The typed answer, not the title passed in, decides the file name.
    ASSERT_TRUE(SaveFromPreview(store, u"proposta"_s));
    EXPECT_EQ(pdf.FileName(), folder.filePath(u"Nota.pdf"_s));
    // qpdf --check exiting with 0 shows the written file is a well-formed PDF.
    EXPECT_EQ(test::runTool(u"qpdf"_s, {u"--check"_s, folder.filePath(u"Nota.pdf"_s)}).exitCode, 0);

    // The report file holds every page, whatever the range.
    answerSaveDialog({folder.filePath(u"Nota"_s), msg().MsgDefault});
    ASSERT_TRUE(SaveFromPreview(store, {}));
    QFile report(folder.filePath(u"Nota.rpf"_s));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    // The native report file opens with the text RLGraphicStorage.
    EXPECT_TRUE(report.readAll().startsWith("RLGraphicStorage"));

    // Without a title, the file the chosen filter wrote last is proposed.
    SharedSaveParams().setFilter(&pdf);
    QString proposed;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TRLSaveDialog*>(QApplication::activeModalWidget());
        // An ASSERT in the lambda only leaves the lambda; the test then fails on proposed staying
        // empty.
        ASSERT_NE(dialog, nullptr);
        proposed = dialog->EditFileName->text();
        dialog->ButtonCancel->click();
    });
    EXPECT_FALSE(SaveFromPreview(store, {}));
    EXPECT_EQ(proposed, folder.filePath(u"Nota.pdf"_s));
}

TEST_F(SaveDialogTest, SaveIntoAFolderThatCannotBeWrittenFailsWithoutAFile)
{
    QTemporaryDir folder;
    QObject storeOwner;
    TRLGraphicStorage store(&storeOwner);
    test::setA4(store);
    store.AddPage(test::newPage());
    for (const QString& format : {u"Documento PDF"_s, msg().MsgDefault}) {
        // The missing subfolder does not exist, so neither format can write there.
        answerSaveDialog({folder.filePath(u"missing/Nota"_s), format});
        EXPECT_THROW(SaveFromPreview(store, {}), RLError) << format.toStdString();
    }
    // Neither failed save left any file, finished or partial, in the folder.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

}  // namespace
}  // namespace rl
