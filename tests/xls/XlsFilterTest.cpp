#include "XlsReadBack.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "output/RLXLSFilter.h"
#include "pages/RLGraphicStorage.h"

#include <QDir>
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

}  // namespace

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
