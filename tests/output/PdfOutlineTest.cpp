// A store's marks become the PDF's outline, read back by qpdf.

#include "PdfFixture.h"
#include "PdfOutline.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using namespace test;

// The bool parameter goes to setEmbedFonts, so each check runs once with the fonts only named and
// once with them embedded.
class PdfOutline : public ::testing::TestWithParam<bool> {};

TEST_P(PdfOutline, MarksBecomeBookmarksOfTheirPagesInBothForms)
{
    QTemporaryDir folder;
    QObject owner;
    TRLGraphicStorage store(&owner);
    setA4(store);
    for (int i = 0; i < 5; ++i) {
        auto page = newPage();
        addText(*page, {u"nota %1"_s.arg(i)});
        store.AddPage(std::move(page));
    }
    // Each mark pairs a title with a zero-based page index; the accents, dashes and the Polish
    // letter check that titles keep their characters in the outline.
    store.Marks = {{u"Consignação 101 – Ana (São Paulo)"_s, 0}, {u"Consignação 102 – Bruno"_s, 2},
                   {u"Consignação 103 – Łukasz"_s, 4}};
    TRLPDFFilter filter;
    filter.setEmbedFonts(GetParam());
    const QString fileName = folder.filePath(u"lote.pdf"_s);
    writePdf(store, fileName, &filter);
    const ToolRun check = runTool(u"qpdf"_s, {u"--check"_s, fileName});
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    // The outline read back gives one-based pages, so the marks at indices 0, 2 and 4 come back as
    // pages 1, 3 and 5.
    const QList<std::pair<QString, int>> expected{{u"Consignação 101 – Ana (São Paulo)"_s, 1},
                                                  {u"Consignação 102 – Bruno"_s, 3},
                                                  {u"Consignação 103 – Łukasz"_s, 5}};
    EXPECT_EQ(pdfOutline(fileName), expected);

    // Only the marks of the pages written: pages 2 to 3.
    TRLPDFFilter part;
    part.setEmbedFonts(GetParam());
    part.setShowProgress(false);
    const QString partName = folder.filePath(u"parte.pdf"_s);
    part.setFileName(partName);
    // Pages 2 to 3 are indices 1 and 2, so only the mark at index 2 is kept, and it lands on page
    // 2 of this shorter file.
    part.RunOverPages(store, 2, 3, false);
    EXPECT_EQ(pdfOutline(partName), (QList<std::pair<QString, int>>{{u"Consignação 102 – Bruno"_s, 2}}));

    // Without marks the file has no outline entry at all.
    store.Marks.clear();
    TRLPDFFilter plain;
    plain.setEmbedFonts(GetParam());
    EXPECT_FALSE(writePdf(store, folder.filePath(u"simples.pdf"_s), &plain).contains("/Outlines"));
}

INSTANTIATE_TEST_SUITE_P(NamedAndEmbeddedFonts, PdfOutline, ::testing::Bool());

}  // namespace
}  // namespace rl
