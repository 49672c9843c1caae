#include "XlsReadBack.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "output/RLXLSFilter.h"
#include "output/xls/RLXLSFile.h"
#include "output/xls/RLXLSSheetBuilder.h"
#include "pages/RLGraphicStorage.h"

#include "EnvironmentScope.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

void addPage(TRLGraphicStorage& store, const QString& text)
{
    auto page = std::make_unique<TRLGraphicSurface>();
    page->TextRect(TRect{38, 38, 200, 54}, 38, 38, text, mtaLeft, mtlTop, 0);
    store.AddPage(std::move(page));
}

// A page of 40 lines (two blocks of rows) of texts in two columns, one
// spanning both on every fifth line (merged cells), each text long enough
// that a few pages' strings outgrow the records handed on at a time.
std::unique_ptr<TRLGraphicSurface> fullPage(int number)
{
    auto page = std::make_unique<TRLGraphicSurface>();
    for (int line = 0; line < 40; ++line) {
        const int top = 40 + 20 * line;
        const QString text = u"page %1 line %2 "_s.arg(number).arg(line).repeated(12);
        if (line % 5 == 0) {
            page->TextRect(TRect{40, top, 600, top + 18}, 40, top, text, mtaLeft, mtlTop, 0);
            continue;
        }
        page->TextRect(TRect{40, top, 300, top + 18}, 40, top, text, mtaLeft, mtlTop, 0);
        page->TextRect(TRect{320, top, 600, top + 18}, 320, top, text.toUpper(), mtaRight, mtlTop, 0);
    }
    return page;
}

// The files of a folder, the page store's included.
QStringList filesIn(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

QByteArray fileBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Two paths agree: the filter writing each page as it comes gives the bytes
// of the whole workbook written at once. Both use the same record writers,
// so this pins no format; XlsWorksheetBytesTest does that by hand.
TEST(XlsFilter, WritesPagesAsTheyComeAsTheWholeWorkbookWouldBeWritten)
{
    const QTemporaryDir temp;
    const EnvironmentScope privateTemp("TMPDIR", temp.path().toLocal8Bit());
    QObject owner;
    TRLGraphicStorage store(&owner);
    TRLXLSWorkbook whole;
    for (int number = 1; number <= 4; ++number) {
        AddPageSheet(whole, *fullPage(number), TRLXLSSheetSettings{msg().MsgPage});
        store.AddPage(fullPage(number));
    }
    QByteArray expected;
    QBuffer expectedOut(&expected);
    expectedOut.open(QIODevice::WriteOnly);
    WriteWorkbook(whole, expectedOut);

    const QTemporaryDir out;
    TRLXLSFilter filter;
    filter.setShowProgress(false);
    filter.setFileName(out.filePath(u"pages.xls"_s));
    const QStringList storeFiles = filesIn(temp);
    filter.RunOverPages(store, 1, -1, false);

    EXPECT_EQ(fileBytes(filter.FileName()), expected);
    const ReadBook book = readWithXlrd(filter.FileName());
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    ASSERT_EQ(book.sheets.size(), 4u);
    EXPECT_EQ(book.sheets[3].texts().size(), 8 + 32 * 2);
    EXPECT_EQ(filter.Workbook().sheetCount(), 4);
    EXPECT_EQ(filesIn(temp), storeFiles);
}

TEST(XlsFilter, APageThatCannotBeAWorksheetLeavesNoFileBehind)
{
    const QTemporaryDir temp;
    const EnvironmentScope privateTemp("TMPDIR", temp.path().toLocal8Bit());
    QObject owner;
    TRLGraphicStorage store(&owner);
    store.AddPage(fullPage(1));
    // More columns than a worksheet has.
    auto wide = std::make_unique<TRLGraphicSurface>();
    for (int column = 0; column < 300; ++column)
        wide->TextRect(TRect{20 * column, 40, 20 * column + 18, 58}, 20 * column, 40, u"x"_s, mtaLeft, mtlTop, 0);
    store.AddPage(std::move(wide));

    const QTemporaryDir out;
    TRLXLSFilter filter;
    filter.setShowProgress(false);
    filter.setFileName(out.filePath(u"pages.xls"_s));
    const QStringList storeFiles = filesIn(temp);
    EXPECT_THROW(filter.RunOverPages(store, 1, -1, false), RLError);
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_EQ(filesIn(temp), storeFiles);
}

TEST(XlsFilter, SavesEveryPageAsAWorksheet)
{
    QObject owner;
    TRLGraphicStorage store(&owner);
    addPage(store, u"first"_s);
    addPage(store, u"second"_s);
    const QTemporaryDir out;
    TRLXLSFilter filter;
    filter.setShowProgress(false);
    EXPECT_EQ(filter.DisplayName(), msg().MsgExcelSpreadsheet);
    filter.setFileName(out.filePath(u"pages.xls"_s));
    filter.RunOverPages(store, 1, -1, false);

    const ReadBook book = readWithXlrd(filter.FileName());
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    ASSERT_EQ(book.sheets.size(), 2u);
    EXPECT_EQ(book.sheets[1].texts(), QStringList{u"second"_s});

    // A run starts a new workbook.
    filter.RunOverPages(store, 2, 2, false);
    EXPECT_EQ(readWithXlrd(filter.FileName()).sheets.size(), 1u);
}

TEST(XlsFilter, UnwritableTargetLeavesNoFile)
{
    QObject owner;
    TRLGraphicStorage store(&owner);
    addPage(store, u"text"_s);
    const QTemporaryDir out;
    TRLXLSFilter filter;
    filter.setShowProgress(false);
    filter.setFileName(out.filePath(u"missing/pages.xls"_s));
    EXPECT_THROW(filter.RunOverPages(store, 1, -1, false), RLError);
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

}  // namespace rl::test
