/*
 * Exercises the export command and the note export functions over the demo database. The cases
 * cover order lists with missing orders, loads and date ranges, PDF bookmarks, one file per order
 * with --each and --force, and cancelling a batch. Results are checked through the command's
 * status and error text, through report files split by reportFilePages, and through qpdf,
 * pdftotext and readWithXlrd. The byte-for-byte test runs the export as a separate program with a
 * frozen clock, so pages from different runs can be compared.
 */
#include "BatchFixture.h"

#include "XlsReadBack.h"
#include "app/ExportCommand.h"
#include "app/NoteExport.h"
#include "app/TelaPrincipal.h"
#include "common/RLError.h"
#include "engine/RLFeedBack.h"
#include "engine/RLReport.h"
#include "pages/RLGraphicStorage.h"

#include "ToolRun.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <map>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

// Gives an empty QByteArray when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray contentsOf(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    // An ASSERT failure here returns only from this helper, not from the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList filesIn(const QString& folder)
{
    // Lists files only, sorted by name, so the result can be compared with a fixed expected list.
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

using BatchExport = BatchTest;

TEST_F(BatchExport, AListWritesTheOrdersFoundAndNamesTheMissingOnes)
{
    const QTemporaryDir out;
    const QString file = out.filePath(u"lista.rpf"_s);
    // Orders come before the output file, which is always the last argument.
    const ExportRun run = runExport({u"--data"_s, demoPath(), u"151"_s, u"999"_s, u"123"_s, u"998"_s, file});
    // Any missing order makes the status exportOrderNotFound, even though the orders that were
    // found are still written.
    EXPECT_EQ(run.status, app::exportOrderNotFound);
    EXPECT_EQ(run.errors.count(u'\n'), 1) << run.errors.toStdString();
    // The missing orders are reported on one line in ascending order, "998, 999", although 999 was
    // given first.
    EXPECT_TRUE(run.errors.contains(u"998, 999"_s)) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(u"151"_s) || run.errors.contains(u"123"_s)) << run.errors.toStdString();
    // Three pages: one for order 123 and two for order 151.
    EXPECT_EQ(reportFilePages(file).size(), 3) << "order 123 on one page, 151 on two";
}

TEST_F(BatchExport, APdfOfABatchHasOneBookmarkPerNoteAtItsFirstPage)
{
    const QTemporaryDir out;
    const QString file = out.filePath(u"lote.pdf"_s);
    const ExportRun run = runExport({u"--data"_s, demoPath(), u"151"_s, u"123"_s, file});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    // Reads qpdf's JSON outlines; destpageposfrom1 is the 1-based page of each bookmark.
    const ToolRun json = runTool(u"qpdf"_s, {u"--json"_s, u"--json-key=outlines"_s, file});
    ASSERT_EQ(json.exitCode, 0) << json.output.toStdString();
    QStringList titles;
    QList<int> pages;
    for (const QJsonValue& item : QJsonDocument::fromJson(json.output.toUtf8())[u"outlines"_s].toArray()) {
        titles.append(item[u"title"_s].toString());
        pages.append(item[u"destpageposfrom1"_s].toInt());
    }
    ASSERT_EQ(titles.size(), 2) << json.output.toStdString();
    EXPECT_TRUE(titles[0].startsWith(u"Consignação 123 – "_s)) << titles[0].toStdString();
    EXPECT_TRUE(titles[1].startsWith(u"Consignação 151 – "_s)) << titles[1].toStdString();
    // Notes come in order-number order, not argument order: 151 was given first, yet 123 takes
    // page 1 and 151 starts on page 2.
    EXPECT_EQ(pages, (QList<int>{1, 2})) << "in order number: 123 has one page, 151 two";
}

TEST_F(BatchExport, NothingChosenIsOneMessageAndNothingWritten)
{
    struct Case {
        QStringList arguments;
        QString named;
    };
    // Every case selects nothing: a load, a date, a date range (the message names its end), a list
    // of orders, and an --each pattern.
    const Case cases[] = {
        {{u"--load"_s, u"99"_s, u"carga.pdf"_s}, u"99"_s},
        {{u"--date"_s, u"2024-12-25"_s, u"dia.pdf"_s}, u"2024-12-25"_s},
        {{u"--date"_s, u"2024-12-24..2024-12-31"_s, u"dias.xls"_s}, u"2024-12-31"_s},
        {{u"998"_s, u"999"_s, u"lista.rpf"_s}, u"998, 999"_s},
        {{u"--load"_s, u"99"_s, u"--each"_s, u"notas/{order}.pdf"_s}, u"99"_s},
    };
    // Output names are relative, so each case runs in its own empty folder; the folder staying
    // empty shows nothing was written. The starting folder is restored at the end.
    const QString started = QDir::currentPath();
    for (const Case& c : cases) {
        const QTemporaryDir out;
        QDir::setCurrent(out.path());
        const ExportRun run = runExport(QStringList{u"--data"_s, demoPath()} + c.arguments);
        EXPECT_EQ(run.status, app::exportOrderNotFound) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(run.errors.count(u'\n'), 1) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(c.named)) << run.errors.toStdString();
        EXPECT_TRUE(QDir(out.path()).isEmpty()) << c.arguments.join(u' ').toStdString();
    }
    QDir::setCurrent(started);
}

// Every page of a batch is the page its order has alone, byte for byte: the
// report files of one run over the batch and of one run per order, all
// under the same frozen clock. Files written with --each are those of the
// orders alone, whole.
TEST_F(BatchExport, EachNoteInABatchIsTheOrderAloneByteForByte)
{
    const QTemporaryDir out;
    std::map<QString, QString> alone;
    // Exports each order alone once, under the frozen clock, and caches its path. try_emplace adds
    // an entry only the first time, so an order used by several batches is exported once.
    const auto aloneFile = [&](const QString& order) {
        auto [at, added] = alone.try_emplace(order, out.filePath(u"alone-"_s + order + u".rpf"_s));
        if (added) {
            const ToolRun run = runFrozenExport({u"--data"_s, demoPath(), order, at->second});
            EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
        }
        return at->second;
    };
    // Order 123 plus orders 301 to 312: 13 orders for one day.
    QStringList busyDay{u"123"_s};
    for (int order = 301; order <= 312; ++order)
        busyDay << QString::number(order);
    // Each selection is paired with its orders in expected page order. The last case gives A1,
    // 145, 101 and expects 101, 145, A1.
    const std::pair<QStringList, QStringList> batches[] = {
        {{u"--load"_s, u"12"_s}, {u"123"_s, u"144"_s, u"145"_s, u"201"_s}},
        {{u"--date"_s, u"2024-11-06"_s}, busyDay},
        {{u"--date"_s, u"2024-11-07..2024-11-08"_s}, {u"144"_s, u"145"_s, u"150"_s, u"151"_s}},
        {{u"A1"_s, u"145"_s, u"101"_s}, {u"101"_s, u"145"_s, u"A1"_s}},
    };
    int batchNumber = 0;
    for (const auto& [selection, orders] : batches) {
        const QString what = selection.join(u' ');
        const QString batchFile = out.filePath(u"batch-%1.rpf"_s.arg(++batchNumber));
        // The batch file is appended as the last argument.
        const ToolRun run = runFrozenExport(QStringList{u"--data"_s, demoPath()} + selection + QStringList{batchFile});
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
        QList<QByteArray> expected;
        for (const QString& order : orders)
            expected += reportFilePages(aloneFile(order));
        const QList<QByteArray> pages = reportFilePages(batchFile);
        ASSERT_EQ(pages.size(), expected.size()) << what.toStdString();
        for (qsizetype i = 0; i < pages.size(); ++i)
            EXPECT_TRUE(pages[i] == expected[i]) << what.toStdString() << ": page " << i + 1;
    }

    const QString each = out.filePath(u"cada/{order}.rpf"_s);
    const ToolRun run = runFrozenExport({u"--data"_s, demoPath(), u"--load"_s, u"12"_s, u"--each"_s, each});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    // Load 12 yields exactly these four files, named by the {order} placeholder.
    EXPECT_EQ(filesIn(out.filePath(u"cada"_s)),
              (QStringList{u"123.rpf"_s, u"144.rpf"_s, u"145.rpf"_s, u"201.rpf"_s}));
    for (const QString& order : {u"123"_s, u"144"_s, u"145"_s, u"201"_s})
        EXPECT_TRUE(contentsOf(app::eachOutputName(each, order)) == contentsOf(aloneFile(order))) << order.toStdString();
}

TEST_F(BatchExport, ALoadIsOneDocumentOrOneWorkbookOfAllItsPages)
{
    const QTemporaryDir out;
    const QString pdf = out.filePath(u"carga.pdf"_s);
    const QString xls = out.filePath(u"carga.xls"_s);
    // Load 12 is exported once as a PDF and once as a workbook, each a single file.
    ASSERT_EQ(runExport({u"--data"_s, demoPath(), u"--load"_s, u"12"_s, pdf}).status, app::exportWritten);
    ASSERT_EQ(runExport({u"--data"_s, demoPath(), u"--load"_s, u"12"_s, xls}).status, app::exportWritten);
    const ToolRun check = runTool(u"qpdf"_s, {u"--check"_s, pdf});
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    // The load's four orders make five pages in one document.
    EXPECT_EQ(runTool(u"qpdf"_s, {u"--show-npages"_s, pdf}).output.trimmed(), u"5"_s);
    const ToolRun text = runTool(u"pdftotext"_s, {u"-f"_s, u"5"_s, u"-l"_s, u"5"_s, pdf, u"-"_s});
    EXPECT_TRUE(text.output.contains(u"201"_s)) << "the last page is order 201's";
    const ReadBook book = readWithXlrd(xls);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    // The workbook has one sheet per page: five.
    EXPECT_EQ(book.sheets.size(), 5u);
}

TEST_F(BatchExport, EachKeepsFilesThatExistUnlessForced)
{
    const QTemporaryDir out;
    const QString folder = out.filePath(u"notas/dia"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    // A file already in place for order 145, holding "antigo".
    writeFile(folder + u"/145.pdf"_s, "antigo");
    const QStringList each{u"--data"_s, demoPath(), u"--load"_s, u"12"_s, u"--each"_s, folder + u"/{order}.pdf"_s};

    ExportRun run = runExport(each);
    // One existing file fails the whole run: no other note is written, and the old file keeps its
    // bytes.
    EXPECT_EQ(run.status, app::exportFailed);
    EXPECT_TRUE(run.errors.contains(u"145.pdf"_s)) << run.errors.toStdString();
    EXPECT_EQ(filesIn(folder), QStringList{u"145.pdf"_s}) << "nothing written when one file is in the way";
    EXPECT_EQ(contentsOf(folder + u"/145.pdf"_s), QByteArray("antigo"));

    // With --force all four files are written, and 145.pdf is replaced by a real PDF.
    run = runExport(each + QStringList{u"--force"_s});
    ASSERT_EQ(run.status, app::exportWritten) << run.errors.toStdString();
    EXPECT_EQ(filesIn(folder), (QStringList{u"123.pdf"_s, u"144.pdf"_s, u"145.pdf"_s, u"201.pdf"_s}));
    for (const QString& name : filesIn(folder))
        EXPECT_TRUE(contentsOf(folder + u'/' + name).startsWith("%PDF-")) << name.toStdString();

    // A pattern without {order} is refused, and nothing is written.
    run = runExport({u"--data"_s, demoPath(), u"--load"_s, u"12"_s, u"--each"_s, out.filePath(u"nota.pdf"_s)});
    EXPECT_EQ(run.status, app::exportFailed) << "a pattern without {order} would write every note to one file";
    EXPECT_FALSE(QFile::exists(out.filePath(u"nota.pdf"_s)));
}

TEST(EachOutputName, ReplacesTheOrderAndKeepsItInItsFolder)
{
    // Every {order} is replaced. Path separators in the order become underscores, so "../x" gives
    // ".._x" and the file stays in the pattern's folder.
    EXPECT_EQ(app::eachOutputName(u"notas/{order}.pdf"_s, u"123"_s), u"notas/123.pdf"_s);
    EXPECT_EQ(app::eachOutputName(u"{order}/{order}.xls"_s, u"A1"_s), u"A1/A1.xls"_s);
    EXPECT_EQ(app::eachOutputName(u"notas/{order}.pdf"_s, u"../x"_s), u"notas/.._x.pdf"_s);
    EXPECT_EQ(app::eachOutputName(u"notas/{order}.pdf"_s, u"a\\b"_s), u"notas/a_b.pdf"_s);
}

// Cancel pressed while the second note is being prepared stops the whole
// batch: no file, an empty store, and the note prepares alone as before.
TEST_F(BatchExport, CancelInTheMiddleStopsTheBatchAndWritesNothing)
{
    const QTemporaryDir out;
    const QString file = out.filePath(u"carga.pdf"_s);
    // Built with empty StartUpActions and without FormCreate; exportNotes drives the report
    // itself.
    app::TForm1 form(demoPath(), app::StartUpActions{});
    TRLReport& report = *form.RLReport1;
    int notesStarted = 0;
    int ordersDoneAtCancel = -1;
    qsizetype bars = 0;
    // BeforePrint runs once per note. On the second note it finds the visible feedback window,
    // records its bar count and the first bar's value, then presses Cancel.
    report.BeforePrint = [&](QObject*, bool&) {
        if (++notesStarted != 2)
            return;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<TfrmRLFeedBack*>(widget);
            if (!window || !window->isVisible())
                continue;
            bars = window->ProgressBars().size();
            // The first bar counts finished orders, so it reads 1 while the second note starts.
            ordersDoneAtCancel = window->ProgressBars().first()->value();
            window->BitBtnCancel()->click();
        }
    };
    // Four orders with progress shown; the cancel comes out of exportNotes as RLAbort.
    EXPECT_THROW(app::exportNotes(form, {u"123"_s, u"144"_s, u"145"_s, u"201"_s}, file, app::PdfFonts::Named,
                                  app::BatchProgress::Shown),
                 RLAbort);
    EXPECT_EQ(notesStarted, 2) << "no note after the cancelled one";
    EXPECT_EQ(bars, 2);
    EXPECT_EQ(ordersDoneAtCancel, 1);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QDir(out.path()).isEmpty());
    // The cancelled batch leaves the page store empty.
    EXPECT_EQ(report.Pages()->PageCount(), 0);

    // The hook is cleared so the next export is not cancelled. Order 151 alone then still gives
    // its two pages.
    report.BeforePrint = nullptr;
    const QString alone = out.filePath(u"151.rpf"_s);
    app::exportNote(form, u"151"_s, alone);
    EXPECT_EQ(reportFilePages(alone).size(), 2);
}

}  // namespace
}  // namespace rl::test
