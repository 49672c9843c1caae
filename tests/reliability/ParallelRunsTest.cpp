#include "ProgramRun.h"
#include "ShopFolder.h"

#include "tests/output/PdfFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

// The text of the first and the last page of a PDF, its time of day masked:
// each preparation prints its own.
QString firstAndLastPage(const QString& pdf)
{
    const QString info = runTool(u"pdfinfo"_s, {pdf}).output;
    const QString pages = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info).captured(1);
    QString text = pages + u'\n';
    for (const QString& page : {u"1"_s, pages})
        text += runTool(u"pdftotext"_s, {u"-f"_s, page, u"-l"_s, page, pdf, u"-"_s}).output;
    return text.replace(QRegularExpression(u"\\d\\d:\\d\\d:\\d\\d"_s), u"hh:mm:ss"_s);
}

}  // namespace

// Two clerks on one machine: two exports of different orders at once, with
// the same temporary folder, each write their own note, as each alone would,
// and leave nothing behind; neither writes any settings.
TEST(ParallelRuns, TwoExportsAtOnceKeepToTheirOwnFiles)
{
    ProgramSandbox sandbox;
    QTemporaryDir alone;
    QTemporaryDir together;
    const QStringList orders{u"10000"_s, u"1000"_s};
    for (const QString& order : orders) {
        const ProgramOutcome outcome =
            sandbox.run(exportProgram(), {u"--data"_s, demoDatabase(), order, alone.filePath(order + u".pdf"_s)});
        ASSERT_EQ(outcome.status, 0) << outcome.err.toStdString();
    }

    std::vector<std::unique_ptr<QProcess>> running;
    for (const QString& order : orders)
        running.push_back(sandbox.start(exportProgram(), {u"--data"_s, demoDatabase(), order,
                                                          together.filePath(order + u".pdf"_s)}));
    for (std::size_t i = 0; i < running.size(); ++i) {
        const ProgramOutcome outcome = finish(*running[i]);
        EXPECT_EQ(outcome.status, 0) << orders[int(i)].toStdString() << ": " << outcome.err.toStdString();
    }

    for (const QString& order : orders) {
        SCOPED_TRACE(order.toStdString());
        const QString expected = firstAndLastPage(alone.filePath(order + u".pdf"_s));
        EXPECT_TRUE(expected.contains(order));
        EXPECT_EQ(firstAndLastPage(together.filePath(order + u".pdf"_s)), expected);
    }
    EXPECT_EQ(sandbox.leftInTemp(), QStringList());
    EXPECT_EQ(entriesOf(sandbox.homeFolder()), QStringList());
    EXPECT_EQ(entriesOf(sandbox.configFolder()), QStringList());
}

// Two previews open at once, each with its own page store file; when both
// are ended, none is left.
TEST(ParallelRuns, TwoPreviewsAtOnceHaveTheirOwnPagesFiles)
{
    ProgramSandbox sandbox;
    const QString aliasFile = sandbox.useShopFolder(demoDatabase());
    auto first = sandbox.start(viewerProgram(), {u"123"_s});
    auto second = sandbox.start(viewerProgram(), {u"151"_s});
    EXPECT_TRUE(waitForTemporaryFiles(sandbox.tempFolder(), 2, *second));
    EXPECT_EQ(temporaryFilesIn(sandbox.tempFolder()).size(), 2);
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_EQ(second->state(), QProcess::Running);
    first->terminate();
    second->terminate();
    finish(*first);
    finish(*second);
    EXPECT_EQ(sandbox.leftInTemp(), QStringList());
    EXPECT_EQ(entriesOf(sandbox.homeFolder()), QStringList());
    EXPECT_EQ(entriesOf(sandbox.configFolder()), QStringList{u"impressao-pedido"_s});
    EXPECT_EQ(entriesOf(QFileInfo(aliasFile).path()), QStringList{u"aliases.ini"_s});
}

}  // namespace rl::test
