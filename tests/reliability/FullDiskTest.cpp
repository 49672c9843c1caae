/*
 * Runs the export program, and the preview's save, against tiny tmpfs mounts that are full or
 * read-only. Failures must give one message line naming the file and the system's reason, status
 * 1, and no leftover files. TinyFilesystem mounts a tmpfs on a temporary folder for its lifetime
 * and unmounts it on destruction. Without root, or when mounting fails, MOUNT_OR_SKIP skips the
 * test and reports why. The export runs inside a ProgramSandbox, while the preview save runs
 * in-process, with whenShown filling the save dialog when it appears.
 */
#include "ProgramRun.h"
#include "ShopFolder.h"

#include "EnvironmentScope.h"
#include "ToolRun.h"
#include "WhenShown.h"
#include "app/TelaPrincipal.h"
#include "common/RLConsts.h"
#include "common/RLError.h"
#include "engine/RLReport.h"
#include "output/RLPDFFilter.h"
#include "output/RLSaveCommand.h"
#include "output/RLSaveDialog.h"
#include "output/RLSaveParams.h"
#include "output/RLXLSFilter.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

// A small tmpfs of the test's own, mounted for the object's life. Mounting
// needs root; mounted() says whether it worked and reason() why not.
class TinyFilesystem {
public:
    // options goes straight to mount -o, for example "size=64k,ro".
    explicit TinyFilesystem(const QString& options)
    {
        // Without an effective root user nothing is mounted, and m_mounted stays false.
        if (::geteuid() != 0) {
            m_reason = u"mounting a small filesystem needs root"_s;
            return;
        }
        const ToolRun mount = runTool(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, options, u"rl-tiny"_s,
                                                   m_point.path()});
        m_mounted = mount.exitCode == 0;
        // The tool's output is kept as the reason either way; it only matters when mounting
        // failed.
        m_reason = mount.output;
    }
    ~TinyFilesystem()
    {
        // Only a successful mount is unmounted, so a failed one runs no umount.
        if (m_mounted)
            runTool(u"umount"_s, {m_point.path()});
    }
    // Copying is deleted because a copy would unmount the same point a second time.
    TinyFilesystem(const TinyFilesystem&) = delete;
    TinyFilesystem& operator=(const TinyFilesystem&) = delete;

    bool mounted() const { return m_mounted; }
    const QString& reason() const { return m_reason; }
    QString path() const { return m_point.path(); }
    QString filePath(const QString& name) const { return m_point.filePath(name); }

private:
    // Declared before the other members and destroyed after the destructor body runs, so the
    // unmount happens before the folder is removed.
    QTemporaryDir m_point;
    bool m_mounted = false;
    QString m_reason;
};

constexpr auto kFull = "size=64k";
constexpr auto kReadOnly = "size=64k,ro";

// GTEST_SKIP returns from the current test function, so this macro only works directly in a test
// body.
#define MOUNT_OR_SKIP(disk)                                                                     \
    if (!(disk).mounted())                                                                      \
    GTEST_SKIP() << "no small filesystem to fill: " << (disk).reason().toStdString()

}  // namespace

// Every export format onto a full disk, and onto one mounted read-only: one
// line naming the file and why, status 1, and nothing left on the disk.
TEST(FullDisk, AnExportThatDoesNotFitSaysSoOnceAndLeavesNoFile)
{
    struct Target {
        const char* options;
        QString reason;
    };
    for (const Target& target : {Target{kFull, u"No space left on device"_s},
                                 Target{kReadOnly, u"Read-only file system"_s}}) {
        TinyFilesystem disk(QString::fromLatin1(target.options));
        MOUNT_OR_SKIP(disk);
        // The extension picks the format: PDF, XLS, the program's own page file and PNG.
        for (const QString& name : {u"n.pdf"_s, u"n.xls"_s, u"n.rpf"_s, u"n.png"_s}) {
            SCOPED_TRACE(name.toStdString() + " on " + target.options);
            ProgramSandbox sandbox;
            const ProgramOutcome outcome =
                sandbox.run(exportProgram(), {u"--data"_s, demoDatabase(), u"1000"_s, disk.filePath(name)});
            EXPECT_EQ(outcome.status, 1);
            // Exactly one newline means exactly one line of message.
            EXPECT_EQ(outcome.err.count(u'\n'), 1) << outcome.err.toStdString();
            EXPECT_TRUE(outcome.err.contains(disk.path())) << outcome.err.toStdString();
            EXPECT_TRUE(outcome.err.contains(target.reason)) << outcome.err.toStdString();
            EXPECT_EQ(entriesOf(disk.path()), QStringList());
            EXPECT_EQ(sandbox.leftInTemp(), QStringList());
        }
    }
}

// The page store's temporary file on a full disk: the preparation fails with
// the file's name and the reason, and the half-written file is gone.
TEST(FullDisk, APagesFileThatDoesNotFitIsAPreparationError)
{
    TinyFilesystem disk(QString::fromLatin1(kFull));
    MOUNT_OR_SKIP(disk);
    ProgramSandbox sandbox;
    // TMPDIR on the full disk sends the page store's temporary file there, so preparing the pages
    // fails rather than writing the output.
    sandbox.setVariable(u"TMPDIR"_s, disk.path());
    QTemporaryDir out;
    const ProgramOutcome outcome =
        sandbox.run(exportProgram(), {u"--data"_s, demoDatabase(), u"1000"_s, out.filePath(u"n.pdf"_s)});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err.count(u'\n'), 1) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.startsWith(u"RLReport1: "_s)) << outcome.err.toStdString();
    // The page store's file name starts with ~fr, the prefix temporaryFilesIn also matches.
    EXPECT_TRUE(outcome.err.contains(disk.filePath(u"~fr"_s))) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.contains(u"No space left on device"_s)) << outcome.err.toStdString();
    EXPECT_EQ(entriesOf(disk.path()), QStringList());
    EXPECT_EQ(entriesOf(out.path()), QStringList());
}

// The preview's Save onto a full disk fails with its message and no file;
// the same pages then save elsewhere, whole.
TEST(FullDisk, ThePreviewSavesElsewhereAfterAFailedSave)
{
    TinyFilesystem disk(QString::fromLatin1(kFull));
    MOUNT_OR_SKIP(disk);
    app::TForm1 form(demoDatabase(), app::StartUpActions{});
    ASSERT_TRUE(form.LocateOrder(u"1000"_s));
    form.RLReport1->SetShowProgress(false);
    ASSERT_TRUE(form.RLReport1->Prepare());
    TRLGraphicStorage& pages = *form.RLReport1->Pages();
    // The save is not run in the background, so SaveFromPreview's outcome, success or RLError, is
    // known when it returns.
    SharedSaveParams().setSaveInBackground(false);
    QTemporaryDir elsewhere;
    for (const QString& format : {form.RLPDFFilter1->DisplayName(), form.RLXLSFilter1->DisplayName(), msg().MsgDefault}) {
        SCOPED_TRACE(format.toStdString());
        for (const QString& folder : {disk.path(), elsewhere.path()}) {
            // The handler runs when SaveFromPreview shows its dialog: it sets the name and format
            // and presses Save.
            whenShown<TRLSaveDialog>([&](TRLSaveDialog& dialog) {
                dialog.EditFileName->setText(folder + u"/nota"_s);
                dialog.ComboBoxFilters->setCurrentText(format);
                // setCurrentText only selects an existing entry, so this check shows the format is
                // offered.
                EXPECT_EQ(dialog.ComboBoxFilters->currentText(), format);
                dialog.ButtonSave->click();
            });
            if (folder == disk.path()) {
                try {
                    SaveFromPreview(pages, {});
                    ADD_FAILURE() << "the save onto a full disk succeeded";
                } catch (const RLError& error) {
                    EXPECT_TRUE(error.message().startsWith(msg().MsgFileNotWritten)) << error.what();
                    EXPECT_TRUE(error.message().contains(u"No space left on device"_s)) << error.what();
                }
                EXPECT_EQ(entriesOf(disk.path()), QStringList());
            } else {
                EXPECT_TRUE(SaveFromPreview(pages, {}));
            }
        }
    }
    // Each format saved once to elsewhere, with the default format giving the .rpf file.
    EXPECT_EQ(entriesOf(elsewhere.path()), (QStringList{u"nota.pdf"_s, u"nota.rpf"_s, u"nota.xls"_s}));
}

}  // namespace rl::test
