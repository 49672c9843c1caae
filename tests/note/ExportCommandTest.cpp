/*
 * Runs the export command inside the test process and checks its exit status, its error text and
 * the files it leaves in a private output folder. runExport hands the command its arguments and
 * captures both output streams as strings, while the fixture owns the output folder and lists the
 * plain files in it; demoPath and prepared come from the NoteTest base. Each output kind is read
 * back another way: the report file's page count from its header, PNG pages by size and pixels,
 * the workbook through xlrd, and the PDF through qpdf, pdftotext and pdffonts. One test checks
 * that files written while the note is prepared match those written afterwards from a prepared
 * form.
 */
#include "EnvironmentScope.h"
#include "NoteFixture.h"
#include "XlsReadBack.h"

#include "app/ExportCommand.h"
#include "app/NotePageFiles.h"
#include "engine/RLReport.h"
#include "output/RLPDFFilter.h"
#include "output/RLXLSFilter.h"
#include "pages/RLByteStream.h"
#include "rl/Version.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryFile>
#include <QTextStream>
#include <QThread>
#include <QTime>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

struct Outcome {
    int status;
    QString out;
    QString err;
};

// The export command run in this process, program name first.
Outcome runExport(const QStringList& arguments)
{
    Outcome outcome;
    QTextStream out(&outcome.out);
    QTextStream err(&outcome.err);
    // The command takes its argument list with a program name first, as argv would be, and writes
    // to the two text streams, which fill the outcome's strings.
    outcome.status = app::runExportCommand(QStringList{u"impressao-pedido-export"_s} + arguments, out, err);
    return outcome;
}

// The number of pages a report file holds.
int reportFilePages(const QString& fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    const QByteArray bytes = file.readAll();
    const QByteArray signature("RLGraphicStorage3\x1A");
    EXPECT_TRUE(bytes.startsWith(signature));
    TRLByteReader in(QByteArrayView(bytes).sliced(signature.size()));
    for (int macros = in.readInt32(); macros > 0; --macros)
        in.readString();
    return in.readInt32();
}

class ExportCommand : public NoteTest {
protected:
    QString output(const QString& name) const { return m_out.filePath(name); }
    // Only files are listed, sorted by name; folders do not count, which the failing-page test
    // relies on.
    QStringList written() const { return QDir(m_out.path()).entryList(QDir::Files, QDir::Name); }

private:
    QTemporaryDir m_out;
};

}  // namespace

TEST_F(ExportCommand, WritesTheReportFile)
{
    // Order 151 fills two pages and order 123 one, so the page count drops when the file is
    // replaced.
    const Outcome two = runExport({u"--data"_s, demoPath(), u"151"_s, output(u"note.rpf"_s)});
    EXPECT_EQ(two.status, app::exportWritten) << two.err.toStdString();
    EXPECT_TRUE(two.err.isEmpty());
    EXPECT_EQ(reportFilePages(output(u"note.rpf"_s)), 2);

    // An existing file is replaced; nothing else is left beside it.
    const Outcome one = runExport({u"--data"_s, demoPath(), u"123"_s, output(u"note.rpf"_s)});
    EXPECT_EQ(one.status, app::exportWritten);
    EXPECT_EQ(reportFilePages(output(u"note.rpf"_s)), 1);
    // A single entry means no temporary or backup file stays beside the target.
    EXPECT_EQ(written(), QStringList{u"note.rpf"_s});
}

// One PNG per page at 96 dots per inch, numbered even for a single page.
TEST_F(ExportCommand, WritesOnePngPerPage)
{
    const struct {
        QString order;
        QStringList files;
    } cases[] = {{u"123"_s, {u"a-1.png"_s}}, {u"145"_s, {u"b-1.png"_s, u"b-2.png"_s}}};
    for (const auto& c : cases) {
        // The target a.png or b.png takes its letter from the first expected file, and the pages
        // come back as a-1.png, b-1.png and b-2.png.
        const QString target = output(c.files.front().left(1) + u".png"_s);
        const Outcome outcome = runExport({u"--data"_s, demoPath(), c.order, target});
        EXPECT_EQ(outcome.status, app::exportWritten) << outcome.err.toStdString();
        for (const QString& name : c.files) {
            const QImage page(output(name));
            ASSERT_FALSE(page.isNull()) << name.toStdString();
            // 794 by 1123 pixels at 96 dots per inch is 8.27 by 11.70 inches, about 210 by 297
            // millimetres; 96 dots per inch is 3780 dots per metre after rounding.
            EXPECT_EQ(page.size(), QSize(794, 1123));
            EXPECT_EQ(page.dotsPerMeterX(), 3780);
            // The letterhead's frame under the customer's name, on every page;
            // the margin stays white.
            EXPECT_EQ(page.pixel(kBandLeft, kHeaderTop + 13) & 0xFFFFFF, 0x000000u) << name.toStdString();
            EXPECT_EQ(page.pixel(10, 10) & 0xFFFFFF, 0xFFFFFFu);
        }
    }
    EXPECT_EQ(written(), (QStringList{u"a-1.png"_s, u"b-1.png"_s, u"b-2.png"_s}));
}

// One worksheet per page; a damaged file at the target is replaced whole.
TEST_F(ExportCommand, WritesTheWorkbook)
{
    QFile damaged(output(u"note.xls"_s));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\xD0\xCF\x11\xE0 not a workbook");
    damaged.close();
    // The damaged file must be replaced whole, so xlrd reads two clean sheets.
    const Outcome outcome = runExport({u"--data"_s, demoPath(), u"145"_s, output(u"note.xls"_s)});
    EXPECT_EQ(outcome.status, app::exportWritten) << outcome.err.toStdString();
    const ReadBook book = readWithXlrd(output(u"note.xls"_s));
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    ASSERT_EQ(book.sheets.size(), 2u);
    // The total is expected on the second and last sheet.
    EXPECT_TRUE(book.sheets[1].texts().contains(u"TOTAL R$:"_s));
    EXPECT_EQ(written(), QStringList{u"note.xls"_s});
}

// The number goes before the file name's last suffix only: a dot in a folder name is not a suffix,
// and a name with no suffix gets the number at its end.
TEST(PngPageName, NumberGoesBeforeTheExtension)
{
    EXPECT_EQ(app::pngPageName(u"/tmp/note.png"_s, 1), u"/tmp/note-1.png"_s);
    EXPECT_EQ(app::pngPageName(u"out.v2.PNG"_s, 12), u"out.v2-12.PNG"_s);
    EXPECT_EQ(app::pngPageName(u"dir.x/note"_s, 3), u"dir.x/note-3"_s);
}

TEST_F(ExportCommand, MissingOrderExitsWithTwoAndWritesNothing)
{
    QFile existing(output(u"kept.rpf"_s));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("earlier");
    existing.close();
    // An unknown number, a leading space, letters and an empty order all count as not found; the
    // file already at the target keeps its bytes.
    for (const QString& order : {u"999999"_s, u" 123"_s, u"a1"_s, QString()}) {
        const Outcome outcome = runExport({u"--data"_s, demoPath(), order, output(u"kept.rpf"_s)});
        EXPECT_EQ(outcome.status, app::exportOrderNotFound) << '"' << order.toStdString() << '"';
        EXPECT_EQ(outcome.err, u"Pedido Não Encontrado!\n"_s);
    }
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "earlier");
    EXPECT_EQ(written(), QStringList{u"kept.rpf"_s});
}

TEST_F(ExportCommand, OtherErrorsExitWithOneAndAMessage)
{
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{u"--data"_s, demoPath(), u"123"_s, output(u"missing/n.pdf"_s)}, u"missing/n.pdf"_s},
        {{u"--data"_s, demoPath(), u"123"_s, output(u"missing/n.xls"_s)}, u"missing/n.xls"_s},
        {{u"--data"_s, demoPath(), u"123"_s, output(u"n.txt"_s)}, u"Unknown output format"_s},
        {{u"--data"_s, demoPath(), u"123"_s, output(u"missing/n.rpf"_s)}, u"missing/n.rpf"_s},
        {{u"--data"_s, output(u"nowhere"_s), u"123"_s, output(u"n.rpf"_s)},
         u"The data folder %1 does not exist"_s.arg(output(u"nowhere"_s))},
        {{u"--data"_s, demoPath() + u"/Acadpedd.DB"_s, u"123"_s, output(u"n.rpf"_s)}, u"is not a folder"_s},
        {{u"--data"_s, demoPath(), u"123"_s}, u"Expected ORDER and OUTPUT"_s},
        {{u"--data"_s, demoPath(), u"123"_s, output(u"n.rpf"_s), u"extra"_s}, u"Expected ORDER and OUTPUT"_s},
        {{u"--colour"_s, u"123"_s, output(u"n.rpf"_s)}, u"colour"_s},
    };
    // Each case must exit as failed with its message: a target in a missing folder is named by its
    // path, and an unknown suffix, a missing or non-folder data path, a wrong argument count and
    // an unknown option are each reported.
    for (const auto& c : cases) {
        const Outcome outcome = runExport(c.arguments);
        EXPECT_EQ(outcome.status, app::exportFailed) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(outcome.err.contains(c.message)) << outcome.err.toStdString();
    }
    // No case may leave any file behind.
    EXPECT_TRUE(written().isEmpty()) << written().join(u' ').toStdString();
}

// The note as a PDF, read back by the outside readers.
TEST_F(ExportCommand, WritesThePdf)
{
    const QString pdf = output(u"n.pdf"_s);
    const Outcome outcome = runExport({u"--data"_s, demoPath(), u"123"_s, pdf});
    EXPECT_EQ(outcome.status, app::exportWritten) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    EXPECT_EQ(written(), QStringList{u"n.pdf"_s});

    // Runs an outside tool for up to 60 seconds, expects exit code 0 and returns what it printed.
    const auto tool = [](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(60000);
        EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    tool(u"qpdf"_s, {u"--check"_s, pdf});
    const QString text = tool(u"pdftotext"_s, {pdf, u"-"_s});
    for (const QString& caption : {u"Consignação Nro:"_s, u"Endereço:"_s, u"Descrição"_s,
                                   u"Observações:"_s, u"Assinatura Cliente"_s})
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
    const QString fonts = tool(u"pdffonts"_s, {pdf});
    for (const QString& font : {u"Verdana,Bold"_s, u"Verdana "_s, u"Arial,BoldItalic"_s, u"Arial,Bold"_s})
        EXPECT_TRUE(fonts.contains(font)) << fonts.toStdString();
    // pdffonts prints yes in its embedded column for an embedded font, so no such cell may appear.
    EXPECT_FALSE(fonts.contains(u" yes "_s)) << "no font is embedded";
}

// The PDF and the workbook are written while the note is prepared: the
// same bytes as written from the prepared note (the PDF's creation time
// aside), for one page and for two. The note prints the time to the second,
// so each pair is made within one second, started as a second begins and
// made again when it still crossed into the next.
TEST_F(ExportCommand, WritesWhilePreparingWhatIsWrittenAfterwards)
{
    // Cuts /CreationDate( through its closing bracket: with the key at byte 100 and ')' at byte
    // 130, 31 bytes go.
    const auto withoutCreationTime = [](const QString& fileName) {
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
        QByteArray bytes = file.readAll();
        const qsizetype date = bytes.indexOf("/CreationDate(");
        return date < 0 ? bytes : bytes.remove(date, bytes.indexOf(')', date) + 1 - date);
    };
    const auto currentSecond = [] { return QDateTime::currentSecsSinceEpoch(); };
    for (const QString& order : {u"123"_s, u"150"_s}) {
        for (const QString& extension : {u"pdf"_s, u"xls"_s}) {
            SCOPED_TRACE((order + u'.' + extension).toStdString());
            bool withinOneSecond = false;
            for (int attempt = 0; attempt < 5 && !withinOneSecond; ++attempt) {
                // Sleeps to the start of the next whole second: at 250 ms past, for 750 ms.
                QThread::msleep(1000 - QTime::currentTime().msec());
                const qint64 begun = currentSecond();
                const Outcome outcome
                    = runExport({u"--data"_s, demoPath(), order, output(u"while."_s + extension)});
                ASSERT_EQ(outcome.status, app::exportWritten) << outcome.err.toStdString();
                const std::unique_ptr<app::TForm1> form = prepared(order);
                // A pair counts only when preparing the second form ends in the same second the
                // export began; otherwise the pair is made again, up to five times.
                withinOneSecond = currentSecond() == begun;
                // The filter of the same kind writes the prepared form's pages to after.pdf or
                // after.xls for the byte comparison.
                TRLCustomSaveFilter& filter = extension == u"pdf"_s
                                                  ? static_cast<TRLCustomSaveFilter&>(*form->RLPDFFilter1)
                                                  : *form->RLXLSFilter1;
                filter.setShowProgress(false);
                filter.setFileName(output(u"after."_s + extension));
                filter.RunOverPages(*form->RLReport1->Pages(), 1, -1, false);
            }
            ASSERT_TRUE(withinOneSecond) << "every try crossed into the next second";
            const QByteArray written = withoutCreationTime(output(u"while."_s + extension));
            // More than 1000 bytes rules out two empty or cut-short files comparing equal.
            EXPECT_GT(written.size(), 1000);
            EXPECT_TRUE(written == withoutCreationTime(output(u"after."_s + extension)));
        }
    }
}

TEST_F(ExportCommand, AFailingPageLeavesNoPageBehind)
{
    // Page 2's name is taken by a folder: page 1 must not be kept either.
    ASSERT_TRUE(QDir().mkdir(output(u"b-2.png"_s)));
    // b-1.png can be written but b-2.png cannot, so the export fails after its first page.
    const Outcome outcome = runExport({u"--data"_s, demoPath(), u"145"_s, output(u"b.png"_s)});
    EXPECT_EQ(outcome.status, app::exportFailed);
    EXPECT_TRUE(outcome.err.contains(u"b-2.png"_s)) << outcome.err.toStdString();
    // written lists files only, so the folder named b-2.png does not count.
    EXPECT_TRUE(written().isEmpty()) << written().join(u' ').toStdString();
}

TEST_F(ExportCommand, APageFileErrorFailsThePreparationWithOneMessage)
{
    // A temporary folder where no file can be made: TMPDIR names a file.
    QTemporaryFile notAFolder;
    ASSERT_TRUE(notAFolder.open());
    // With TMPDIR naming a file, no temporary file can be created while the note is prepared.
    const EnvironmentScope tmp("TMPDIR", QFile::encodeName(notAFolder.fileName()));

    const Outcome outcome = runExport({u"--data"_s, demoPath(), u"123"_s, output(u"n.rpf"_s)});
    EXPECT_EQ(outcome.status, app::exportFailed);
    // One newline means one message, not one per page or per step.
    EXPECT_EQ(outcome.err.count(u'\n'), 1) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.contains(u"Cannot create a temporary file"_s)) << outcome.err.toStdString();
    EXPECT_TRUE(written().isEmpty());

    // The same failure reached through a form: Prepare returns false, exactly one message is
    // captured and the report is back to rsIdle.
    app::TForm1 form(demoPath(), app::StartUpActions{});
    ASSERT_TRUE(form.LocateOrder(u"123"_s));
    form.RLReport1->SetShowProgress(false);
    CapturedMessages messages;
    EXPECT_FALSE(form.RLReport1->Prepare());
    EXPECT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(form.RLReport1->ReportState(), rsIdle);
}

TEST_F(ExportCommand, HelpDescribesTheCommand)
{
    // Help and version exit with the written status and print only to out.
    const Outcome outcome = runExport({u"--help"_s});
    EXPECT_EQ(outcome.status, app::exportWritten);
    for (const QString& part : {u"ORDER"_s, u"OUTPUT"_s, u"--data"_s, u".rpf"_s, u".png"_s, u"Exit status"_s})
        EXPECT_TRUE(outcome.out.contains(part)) << part.toStdString();
    EXPECT_TRUE(outcome.err.isEmpty());

    const Outcome version = runExport({u"--version"_s});
    EXPECT_EQ(version.status, app::exportWritten);
    // The version line must end with a space, programVersion and a newline.
    EXPECT_TRUE(version.out.endsWith(u' ' + QString::fromLatin1(programVersion) + u'\n')) << version.out.toStdString();
}

}  // namespace rl::test
