/*
 * Runs the built export program as a child process with the display and session variables removed.
 * It checks that the program writes a note in each output format chosen by the file's extension,
 * and that a missing order ends with status 2, a single message and no file. A loader trace checks
 * that a PDF export loads none of the listed libraries. The fixture's run helper builds each
 * child's environment, sends its temporary files into a scratch folder and keeps the last standard
 * error for the test to inspect.
 */
#include "NoteFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

// The export program as a script on a server or cron runs it: no display,
// no platform chosen, no session's runtime folder.
class ExportProgram : public NoteTest {
protected:
    // Starts from the system environment and inserts `more` last, so a caller's variables override
    // the defaults. Returns the exit code, or -1 when the child did not exit normally, so a crash
    // can never pass as status 0.
    int run(const QStringList& arguments, const QProcessEnvironment& more = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s, u"XDG_RUNTIME_DIR"_s})
            environment.remove(name);
        // Temporary files the program leaves go into scratch and are removed with the fixture.
        environment.insert(u"TMPDIR"_s, scratch.path());
        environment.insert(more);
        process.setProcessEnvironment(environment);
        process.start(QString::fromUtf8(RL_EXPORT_PROGRAM), arguments);
        // Waits at most 60 seconds; a timeout records a failure, but the standard error written so
        // far is still read.
        EXPECT_TRUE(process.waitForFinished(60000));
        // err is overwritten by each call, so a check of it must come before the next run.
        err = QString::fromUtf8(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir out;
    QTemporaryDir scratch;
    QString err;
};

}  // namespace

TEST_F(ExportProgram, RunsWithoutADisplay)
{
    const QString note = out.filePath(u"123.rpf"_s);
    EXPECT_EQ(run({u"--data"_s, demoPath(), u"123"_s, note}), 0) << err.toStdString();
    EXPECT_GT(QFileInfo(note).size(), 0);
    // Even a warning from Qt or a library about the missing display fails this check.
    EXPECT_EQ(err, QString()) << "a command line tool prints only its own messages";

    const QString png = out.filePath(u"151.png"_s);
    EXPECT_EQ(run({u"--data"_s, demoPath(), u"151"_s, png}), 0) << err.toStdString();
    // Order 151 fills two pages; the second page lands beside the given name with a "-2" suffix.
    EXPECT_TRUE(QFileInfo::exists(out.filePath(u"151-2.png"_s)));

    // An unknown order ends with status 2 and creates no output file.
    EXPECT_EQ(run({u"--data"_s, demoPath(), u"404"_s, out.filePath(u"404.rpf"_s)}), 2);
    EXPECT_EQ(err, u"Pedido Não Encontrado!\n"_s);
    EXPECT_FALSE(QFileInfo::exists(out.filePath(u"404.rpf"_s)));

    const QString pdf = out.filePath(u"123.pdf"_s);
    EXPECT_EQ(run({u"--data"_s, demoPath(), u"123"_s, pdf}), 0) << err.toStdString();
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF-1.2\r\n"));

    const QString xls = out.filePath(u"123.xls"_s);
    EXPECT_EQ(run({u"--data"_s, demoPath(), u"123"_s, xls}), 0) << err.toStdString();
    QFile workbook(xls);
    ASSERT_TRUE(workbook.open(QIODevice::ReadOnly));
    // A compound document begins with its signature.
    EXPECT_TRUE(workbook.readAll().startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
}

// Every library loaded is relocated and initialised at each start: a PDF
// export must not pay for mail (libcurl, libsecret and what they bring) or
// for asking the print service (libcups).
TEST_F(ExportProgram, APdfExportLoadsNoMailOrPrintServiceLibrary)
{
    QProcessEnvironment loaderTrace;
    // With LD_DEBUG=files the dynamic loader writes each shared object it loads, and what needed
    // it, to standard error, which run captures in err.
    loaderTrace.insert(u"LD_DEBUG"_s, u"files"_s);
    ASSERT_EQ(run({u"--data"_s, demoPath(), u"123"_s, out.filePath(u"123.pdf"_s)}, loaderTrace), 0)
        << err.toStdString();
    QStringList loaded;
    for (const QString& line : err.split(u'\n')) {
        // The name starts five characters after "file=" and ends at the next blank, e.g.
        // "file=libQt6Core.so.6 [0];" gives libQt6Core.so.6.
        const qsizetype at = line.indexOf(u"file="_s);
        if (at >= 0 && line.contains(u"needed by"_s))
            loaded << line.mid(at + 5).section(u' ', 0, 0);
    }
    // Without this guard, a trace that was never produced or parsed would let the loop below pass
    // with nothing checked.
    ASSERT_TRUE(loaded.contains(u"libQt6Core.so.6"_s)) << "the loader's trace was not read";
    for (const QString& library : loaded) {
        // Prefix matching, so any version suffix of these libraries also counts.
        for (const QString& unwanted : {u"libcurl"_s, u"libsecret"_s, u"libcups"_s, u"libgnutls"_s, u"libgio"_s})
            EXPECT_FALSE(library.startsWith(unwanted)) << library.toStdString();
    }
}

}  // namespace rl::test
