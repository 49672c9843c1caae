/*
 * Reads the print jobs that arrive in the folder named by RL_PRINT_JOBS. Each job is a .info file
 * of key=value lines next to a .data file of the same name, which pdfinfo and pdftotext read as a
 * PDF. PrintJobs empties the folder when it is constructed; waitFor then polls until enough .info
 * files are there and reads them in job-number order. pagesStore builds the stores of labelled
 * pages that tests print.
 */
#include "PrintJobs.h"

#include "pages/RLMetaFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

// A missing file gives an empty map. Lines with no '=' or starting with one are skipped, and the
// value is everything after the first '=', so "options=a=b" keeps "a=b".
QMap<QString, QString> readInfo(const QString& path)
{
    QFile file(path);
    QMap<QString, QString> info;
    if (!file.open(QIODevice::ReadOnly))
        return info;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const int equals = line.indexOf('=');
        if (equals > 0)
            info.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    return info;
}

PrintedJob readJob(const QString& folder, const QString& infoName)
{
    PrintedJob job;
    // The data file's name comes from the info name, for example "job-3.info" becomes
    // "job-3.data".
    job.dataPath = folder + u'/' + QString(infoName).replace(u".info"_s, u".data"_s);
    job.info = readInfo(folder + u'/' + infoName);
    const QString pdfInfo = outputOf(u"pdfinfo"_s, {job.dataPath});
    // If pdfinfo prints nothing, neither pattern matches, the captures are empty, and the job
    // reads as 0 pages of size 0 by 0.
    job.pages = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(pdfInfo).captured(1).toInt();
    const QRegularExpressionMatch size = QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+)"_s).match(pdfInfo);
    job.pageSizePoints = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return job;
}

// Takes the digits between the first '-' and the next '.', so "job-12.info" gives 12; sorting by
// this number puts job-10 after job-9 rather than after job-1.
int jobNumber(const QString& name)
{
    return name.section(u'-', 1).section(u'.', 0, 0).toInt();
}

}  // namespace

QString PrintedJob::text() const
{
    return outputOf(u"pdftotext"_s, {u"-layout"_s, dataPath, u"-"_s});
}

// Emptying the folder first means arrived counts only jobs sent after construction.
PrintJobs::PrintJobs() : m_folder(qEnvironmentVariable("RL_PRINT_JOBS"))
{
    QDir folder(m_folder);
    for (const QString& name : folder.entryList(QDir::Files))
        folder.remove(name);
}

int PrintJobs::arrived() const
{
    return int(QDir(m_folder).entryList({u"*.info"_s}, QDir::Files).size());
}

QList<PrintedJob> PrintJobs::waitFor(int count) const
{
    // Polls every 100 ms for up to 60 seconds. When the time runs out it returns whatever has
    // arrived, which can be fewer jobs, or more, than count.
    const QDeadlineTimer deadline(60'000);
    while (arrived() < count && !deadline.hasExpired())
        QThread::msleep(100);
    QStringList names = QDir(m_folder).entryList({u"*.info"_s}, QDir::Files);
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return jobNumber(a) < jobNumber(b); });
    QList<PrintedJob> jobs;
    for (const QString& name : names)
        jobs.append(readJob(m_folder, name));
    return jobs;
}

TRLGraphicStorage& pagesStore(QObject& owner, const QList<bool>& landscape, const QString& title)
{
    auto* store = new TRLGraphicStorage(&owner);
    store->setTitle(title);
    // The store's orientation follows the first page, and an empty list gives portrait.
    // Orientation 2 is landscape, with the page 1123 by 794 pixels instead of 794 by 1123.
    store->setOrientation(landscape.value(0) ? 2 : 1);
    store->setPaperWidth(210);
    store->setPaperHeight(297);
    for (int i = 0; i < landscape.size(); ++i) {
        auto page = std::make_unique<TRLGraphicSurface>();
        page->setOrientation(landscape.at(i) ? 2 : 1);
        page->setPaperWidth(210);
        page->setPaperHeight(297);
        page->setWidth(landscape.at(i) ? 1123 : 794);
        page->setHeight(landscape.at(i) ? 794 : 1123);
        page->TextRect({40, 40, 400, 80}, 40, 40, u"Página %1"_s.arg(i + 1), mtaLeft, mtlTop, tfKeepWhole);
        store->AddPage(std::move(page));
    }
    return *store;
}

QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits at most 60 seconds and keeps only standard output, so a tool that fails yields empty
    // or partial text.
    process.waitForFinished(60'000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace rl::test
