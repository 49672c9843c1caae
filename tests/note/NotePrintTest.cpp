/*
 * Tests printing the note in two ways: through the export command run in-process, and through the
 * report's own Print, with and without its print dialog. A PrintJobs collector gathers the jobs
 * that arrive. The checks cover the printer, the copies, the page count, the A4 page size in
 * points, and the recorded words in the printed text. Failures must give one line naming the
 * cause, plus a set status. A child process given a missing print server must say there is no
 * printer.
 */
#include "NoteFixture.h"

#include "app/ExportCommand.h"
#include "pages/RLMetaFile.h"
#include "tests/output/PrintJobs.h"
#include "WhenShown.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "engine/RLReport.h"
#include "output/RLPrintDialog.h"
#include "output/RLPrintParams.h"
#include "output/print/RLReportPrinting.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTextStream>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

// Passes a program name as argument zero, as main would; standard output goes to a string that is
// dropped, errors into the caller's string.
int runExport(const QStringList& arguments, QString& errors)
{
    QString out;
    QTextStream outStream(&out);
    QTextStream errStream(&errors);
    return app::runExportCommand(QStringList{u"impressao-pedido-export"_s} + arguments, outStream, errStream);
}

// The words of every text recorded on a page, in recording order (NFKC).
QStringList recordedWords(TRLGraphicStorage& pages, int page)
{
    QStringList words;
    const TRLPageLock surface = pages.GetPage(page);
    for (int i = 0; i < surface->objectCount(); ++i) {
        // NFKC splits compatibility characters such as the ligature "ﬂ" into "fl", so recorded and
        // printed words compare alike.
        if (const auto* text = dynamic_cast<const TRLTextObject*>(&surface->object(i)))
            words += text->DisplayText().normalized(QString::NormalizationForm_KC).split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    }
    return words;
}

using NotePrint = NoteTest;

TEST_F(NotePrint, TheDemonstrationNoteReachesTheNamedPrinterAsItsTwoA4Pages)
{
    PrintJobs jobs;
    QString errors;
    ASSERT_EQ(runExport({u"--data"_s, demoPath(), u"--print"_s, u"--printer"_s, u"Fila-Dois"_s, u"--copies"_s,
                         u"2"_s, u"151"_s},
                        errors),
              app::exportWritten)
        << errors.toStdString();
    const QList<PrintedJob> printed = jobs.waitFor(1);
    ASSERT_EQ(printed.size(), 1);
    const PrintedJob& job = printed.first();
    EXPECT_EQ(job.info.value(u"printer"_s), u"Fila-Dois"_s);
    EXPECT_EQ(job.info.value(u"copies"_s), u"2"_s);
    EXPECT_EQ(job.pages, 2);
    // 595.28 × 841.89 points is A4 at 72 points per inch, within half a point.
    EXPECT_NEAR(job.pageSizePoints.width(), 595.28, 0.5);
    EXPECT_NEAR(job.pageSizePoints.height(), 841.89, 0.5);

    // Every word the note recorded is in the printed text, both read in NFKC:
    // the font's ligatures come out as one character ("ﬂ"). The time of day
    // is that of each preparation.
    const auto form = prepared(u"151"_s);
    TRLGraphicStorage& pages = *form->RLReport1->Pages();
    const QStringList printedWords = job.text()
                                         .normalized(QString::NormalizationForm_KC)
                                         .split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    const QRegularExpression timeOfDay(u"^\\d\\d:\\d\\d:\\d\\d$"_s);
    int recorded = 0;
    for (int page = 0; page < pages.PageCount(); ++page) {
        for (const QString& word : recordedWords(pages, page)) {
            // Times of day such as 14:03:27 differ between the two preparations, so they are
            // skipped.
            if (timeOfDay.match(word).hasMatch())
                continue;
            ++recorded;
            EXPECT_TRUE(printedWords.contains(word)) << word.toStdString();
        }
    }
    // More than 300 compared words, so the test cannot pass on a nearly empty job.
    EXPECT_GT(recorded, 300);
}

class ReportPrint : public NoteTest {
protected:
    // The base suite setup runs first; the print hooks are then installed once for this suite.
    static void SetUpTestSuite()
    {
        NoteTest::SetUpTestSuite();
        installPrintHooks();
    }
};

TEST_F(ReportPrint, WithoutTheDialogSendsThePreparedPages)
{
    PrintJobs jobs;
    const auto form = prepared(u"151"_s);
    TRLReport& report = *form->RLReport1;
    // No dialog and no progress window, so Print needs no interaction; the job gets one copy.
    report.SetPrintDialog(false);
    report.SetShowProgress(false);
    report.Print();
    const QList<PrintedJob> printed = jobs.waitFor(1);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].pages, 2);
    EXPECT_EQ(printed[0].info.value(u"copies"_s), u"1"_s);
}

TEST_F(ReportPrint, TheDialogKnowsThePreparedPagesAndItsCancelPrintsNothing)
{
    PrintJobs jobs;
    const auto form = prepared(u"151"_s);
    TRLReport& report = *form->RLReport1;
    report.SetHelpContext(7);
    bool helpButton = false;
    // A zero-delay timer fires once the modal dialog's event loop is running, then clicks Cancel;
    // an assertion failure in it returns only from the lambda.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TRLPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        helpButton = dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint);
        dialog->ButtonCancel->click();
    });
    // A cancelled dialog makes Print throw RLAbort and leaves the report marked cancelled.
    EXPECT_THROW(report.Print(), RLAbort);
    EXPECT_TRUE(report.Cancelled());
    // Before it was cancelled, the dialog was given the prepared page count, 2, as its last page,
    // and help context 7, which also shows its help button.
    EXPECT_EQ(SharedPrintParams().MaxPage(), 2);
    EXPECT_TRUE(helpButton);
    EXPECT_EQ(SharedPrintParams().HelpContext(), 7);
    EXPECT_EQ(jobs.arrived(), 0);
}

TEST_F(ReportPrint, TheCopiesChosenInTheDialogReachTheJob)
{
    PrintJobs jobs;
    const auto form = prepared(u"151"_s);
    TRLReport& report = *form->RLReport1;
    report.SetShowProgress(false);
    // whenShown runs this on the dialog once it appears: it sets three copies and confirms.
    whenShown<TRLPrintDialog>([](TRLPrintDialog& dialog) {
        dialog.EditCopies->setText(u"3"_s);
        dialog.ButtonOk->click();
    });
    report.Print();
    const QList<PrintedJob> printed = jobs.waitFor(1);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].pages, 2);
    EXPECT_EQ(printed[0].info.value(u"copies"_s), u"3"_s);
}

struct FailureCase {
    QStringList arguments;
    int status;
    QString message;
};

TEST_F(NotePrint, PrintingErrorsEndWithOneLineAndTheirStatus)
{
    // Each case gives its arguments, the status expected and the start of the message; only the
    // start is compared, so the message may carry more detail.
    const FailureCase cases[] = {
        {{u"--print"_s, u"--printer"_s, u"Nenhuma"_s, u"151"_s}, app::exportFailed, u"No printer named Nenhuma"_s},
        {{u"--print"_s, u"404"_s}, app::exportOrderNotFound, u"Pedido Não Encontrado!"_s},
        {{u"--print"_s, u"--copies"_s, u"0"_s, u"151"_s}, app::exportFailed, u"--copies"_s},
        {{u"--print"_s, u"151"_s, u"nota.pdf"_s}, app::exportFailed, u"Expected ORDER only with --print."_s},
    };
    // One collector spans all the cases: none of them may print anything.
    PrintJobs jobs;
    for (const FailureCase& c : cases) {
        QString errors;
        EXPECT_EQ(runExport(QStringList{u"--data"_s, demoPath()} + c.arguments, errors), c.status)
            << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(errors.startsWith(c.message)) << errors.toStdString();
    }
    EXPECT_EQ(jobs.arrived(), 0);
}

TEST_F(NotePrint, WithoutAPrintServerTheProgramSaysThereIsNoPrinter)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Sends the child to a print server socket that does not exist; unlike the ExportProgram
    // fixture, it keeps the display variables.
    environment.insert(u"CUPS_SERVER"_s, u"/nonexistent/cups.sock"_s);
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(RL_EXPORT_PROGRAM), {u"--data"_s, demoPath(), u"--print"_s, u"151"_s});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), app::exportFailed);
    const QString errors = QString::fromUtf8(process.readAllStandardError()).trimmed();
    // Trimmed first, so the line break at the end does not stop the match with the no-printer
    // message.
    EXPECT_TRUE(errors.endsWith(msg().MsgNoPrinter)) << errors.toStdString();
}

}  // namespace

}  // namespace rl::test
