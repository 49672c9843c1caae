#include "ProgramRun.h"
#include "ShopFolder.h"

#include "EnvironmentScope.h"
#include "app/TelaPrincipal.h"
#include "engine/RLFeedBack.h"
#include "engine/RLReport.h"
#include "output/RLPDFFilter.h"
#include "output/RLXLSFilter.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

struct SignalCase {
    const char* what;
    bool viewer;       // the program with its preview window, else the export
    QStringList arguments;  // after the output folder's file, for the export
    int tempFiles;     // signalled once it holds this many temporary files
    int signalNumber;
};

}  // namespace

// A run that ends normally, and one ended by SIGINT or SIGTERM while it holds
// temporary files (the page store's, and the workbook's record stream while
// a workbook is written), leaves none of them and no partial output.
TEST(TempFiles, NoneRemainAfterTheProgramEnds)
{
    const SignalCase cases[] = {
        {"export ending normally", false, {u"123"_s, u"n.xls"_s}, 0, 0},
        {"SIGINT while preparing", false, {u"10000"_s, u"n.pdf"_s}, 1, SIGINT},
        {"SIGTERM while preparing", false, {u"10000"_s, u"n.pdf"_s}, 1, SIGTERM},
        {"SIGTERM while writing a workbook", false, {u"10000"_s, u"n.xls"_s}, 2, SIGTERM},
        {"SIGTERM with the preview open", true, {u"151"_s}, 1, SIGTERM},
        {"SIGINT with the preview open", true, {u"151"_s}, 1, SIGINT},
    };
    for (const SignalCase& run : cases) {
        SCOPED_TRACE(run.what);
        ProgramSandbox sandbox;
        QTemporaryDir out;
        std::unique_ptr<QProcess> program;
        if (run.viewer) {
            sandbox.useShopFolder(demoDatabase());
            program = sandbox.start(viewerProgram(), run.arguments);
        } else {
            program = sandbox.start(exportProgram(), {u"--data"_s, demoDatabase(), run.arguments.at(0),
                                                      out.filePath(run.arguments.at(1))});
        }
        if (run.signalNumber != 0) {
            ASSERT_TRUE(waitForTemporaryFiles(sandbox.tempFolder(), run.tempFiles, *program))
                << program->readAllStandardError().toStdString();
            ::kill(pid_t(program->processId()), run.signalNumber);
        }
        const ProgramOutcome outcome = finish(*program);
        if (run.signalNumber == 0) {
            EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
        } else {
            EXPECT_EQ(program->exitStatus(), QProcess::CrashExit) << "the signal ends the program";
            EXPECT_EQ(entriesOf(out.path()), QStringList());
        }
        EXPECT_EQ(sandbox.leftInTemp(), QStringList());
    }
}

namespace {

// The note's form over the demonstration database, with its temporary files
// in a folder of the test's own.
class InProcessTempFiles : public ::testing::Test {
protected:
    QStringList leftInTemp() const { return entriesOf(temp.path()); }

    std::unique_ptr<app::TForm1> formFor(const QString& order)
    {
        auto form = std::make_unique<app::TForm1>(shop, app::StartUpActions{});
        EXPECT_TRUE(form->LocateOrder(order));
        return form;
    }

    // Made before TMPDIR changes.
    const QString shop = demoDatabase();
    QTemporaryDir out;
    QTemporaryDir temp;
    EnvironmentScope tmpdir{"TMPDIR", QFile::encodeName(temp.path())};
};

// Presses Cancel on the progress window that window() gives as soon as there
// is one.
void cancelWhenShown(std::function<TfrmRLFeedBack*()> window)
{
    QTimer::singleShot(0, [window] {
        if (TfrmRLFeedBack* shown = window())
            shown->BitBtnCancel()->click();
        else
            cancelWhenShown(window);
    });
}

}  // namespace

TEST_F(InProcessTempFiles, ACancelledPreparationKeepsOnlyItsPagesFileAndThatGoesWithTheForm)
{
    auto form = formFor(u"1000"_s);
    TRLReport& report = *form->RLReport1;
    report.SetShowProgress(true);
    cancelWhenShown([&report] { return report.ProgressWindow(); });
    EXPECT_FALSE(report.Prepare());
    EXPECT_TRUE(report.Cancelled());
    EXPECT_LE(report.Pages()->PageCount(), 1) << "cancelled at its first record";
    EXPECT_EQ(leftInTemp(), temporaryFilesIn(temp.path()));
    EXPECT_LE(leftInTemp().size(), 1);
    form.reset();
    EXPECT_EQ(leftInTemp(), QStringList());
}

TEST_F(InProcessTempFiles, ACancelledSaveLeavesNoTemporaryFile)
{
    auto form = formFor(u"1000"_s);
    form->RLReport1->SetShowProgress(false);
    ASSERT_TRUE(form->RLReport1->Prepare());
    const QString pagesFile = QFileInfo(form->RLReport1->Pages()->temporaryFileName()).fileName();
    const std::pair<TRLCustomSaveFilter*, QString> saves[] = {{form->RLPDFFilter1, u"nota.pdf"_s},
                                                              {form->RLXLSFilter1, u"nota.xls"_s}};
    for (const auto& [filter, name] : saves) {
        SCOPED_TRACE(name.toStdString());
        const QString output = out.filePath(name);
        filter->setShowProgress(true);
        filter->setFileName(output);
        cancelWhenShown([filter] { return filter->progressWindow(); });
        filter->RunOverPages(*form->RLReport1->Pages(), 1, -1, false);
        EXPECT_TRUE(filter->Canceled());
        EXPECT_EQ(leftInTemp(), QStringList{pagesFile});
    }
    // Nothing but what the saves wrote: no half-written file under another name.
    for (const QString& name : entriesOf(out.path()))
        EXPECT_TRUE(name == u"nota.pdf"_s || name == u"nota.xls"_s) << name.toStdString();
    form.reset();
    EXPECT_EQ(leftInTemp(), QStringList());
}

}  // namespace rl::test
