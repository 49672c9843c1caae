// Saving from the preview window with the real save command: a save that
// fails must not take the window with it.

#include "PreviewFixture.h"
#include "SaveDialogAnswer.h"
#include "tests/output/FilterFixture.h"

#include "common/RLConsts.h"

#include "output/RLPDFFilter.h"
#include "output/RLSaveCommand.h"
#include "output/RLSaveParams.h"
#include "preview/RLPreview.h"
#include "preview/RLPreviewCommands.h"
#include "preview/RLPreviewForm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <atomic>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

// Runs the real save command through the preview's Save button, installed as
// previewCommandHooks().save and cleared again in the destructor. The file dialog is answered by
// answerSaveDialog before each click, with a file name and a filter's display name. The form shows
// a three-page store, and saving runs in the foreground unless a test turns background saving on.
// One test checks that a save which cannot write reports once, leaves no file and keeps the window
// usable; the other checks that a second save, started while a background save runs, is refused.
class PreviewSave : public ::testing::Test {
protected:
    // Three pages, so that GoNext can move from page 1 to page 2.
    PreviewSave() : pages(3)
    {
        // The same display name that saveAs gives the dialog, which is how the answer picks this
        // filter.
        pdf.setDisplayName(u"Documento PDF"_s);
        SharedSaveParams().setFilter(nullptr);
        // Foreground saving makes each click return only after the save has ended.
        SharedSaveParams().setSaveInBackground(false);
        previewCommandHooks().save = SaveFromPreview;
        form.ActiveView().ShowStore(pages.store());
        form.show();
    }
    ~PreviewSave() override { previewCommandHooks().save = nullptr; }

    // The answer has to be in place before the click, because the dialog opens during it.
    void saveAs(const QString& fileName)
    {
        answerSaveDialog({fileName, u"Documento PDF"_s});
        form.SpeedButtonSave->click();
    }

    QTemporaryDir folder;
    TRLPDFFilter pdf;
    StoreFixture pages;
    TRLPreviewForm form;
};

TEST_F(PreviewSave, AFailedSaveSaysSoOnceLeavesNoFileAndTheWindowGoesOn)
{
    // A plain file where a folder should be: no one, not even root, can
    // create a file inside it.
    const QString notAFolder = folder.filePath(u"nota.txt"_s);
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MessageBoxWatcher messages;

    saveAs(notAFolder + u"/Nota.pdf"_s);
    ASSERT_EQ(messages.texts.size(), 1) << messages.texts.join(u" | "_s).toStdString();
    EXPECT_TRUE(messages.texts.first().contains(notAFolder + u"/Nota.pdf"_s))
        << "the message names the file: " << messages.texts.first().toStdString();
    // Only the blocking file is left in the folder: no partial PDF.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{u"nota.txt"_s});

    // The window still pages and zooms.
    form.ActiveView().GoNext();
    EXPECT_EQ(form.EditPageNo->text(), u"2"_s);
    const double zoom = form.ActiveView().Zoom();
    form.SpeedButtonZoomUp->click();
    // One click on zoom up adds 10 to the zoom.
    EXPECT_EQ(form.ActiveView().Zoom(), zoom + 10);

    // And a second save, where it can be written, works.
    const QString good = folder.filePath(u"Nota.pdf"_s);
    saveAs(good);
    // Still exactly one message, so the good save reported nothing.
    EXPECT_EQ(messages.texts.size(), 1) << messages.texts.join(u" | "_s).toStdString();
    QFile written(good);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF-"));
}

TEST_F(PreviewSave, ASecondSaveWhileTheFilterSavesIsRefusedAndLeavesTheRunningSaveAlone)
{
    RecordingFilter slow;
    slow.setDisplayName(u"Registro"_s);
    slow.setShowProgress(false);
    std::atomic<bool> release = false;
    // Each page blocks until release is set, which keeps the filter running for as long as the
    // test needs.
    slow.onPage = [&release](const QString&) {
        while (!release)
            QThread::msleep(1);
    };
    // With background saving on, the first click returns while the slow filter is still at work.
    SharedSaveParams().setSaveInBackground(true);
    MessageBoxWatcher messages;
    const QString first = folder.filePath(u"primeira.rec"_s);
    const QString second = folder.filePath(u"segunda.rec"_s);
    answerSaveDialog({first, u"Registro"_s});
    form.SpeedButtonSave->click();
    ASSERT_TRUE(slow.Running());
    answerSaveDialog({second, u"Registro"_s});
    form.SpeedButtonSave->click();
    // The refused save did not retarget the running filter to the second file.
    EXPECT_EQ(slow.FileName(), first);
    release = true;
    WaitForBackgroundRuns();
    SharedSaveParams().setSaveInBackground(false);
    // The refusal message is prefixed with the filter's display name and a colon.
    EXPECT_EQ(messages.texts, QStringList{u"Registro: "_s + msg().MsgFilterBusy});
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_FALSE(QFile::exists(second));
}

}  // namespace
}  // namespace rl::test
