// Whole files, byte for byte, for the smallest documents.

#include "PdfFixture.h"

#include <QColor>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using namespace test;

// The body followed by its cross-reference table and trailer, the offsets
// found by looking for each "n 0 obj" in the body.
QByteArray withCrossReference(const QByteArray& body, int objectCount)
{
    // The cross-reference count includes entry 0, the free entry with generation 65535, so 4
    // objects give a count of 5.
    QByteArray out = body + "xref\r\n0 " + QByteArray::number(objectCount + 1)
                     + "\r\n0000000000 65535 f\r\n";
    for (int n = 1; n <= objectCount; ++n) {
        // The search includes the preceding CRLF, and the +2 skips past it to the object's first
        // digit. Object 1 follows the 10-byte "%PDF-1.2\r\n", so its entry is "0000000010 00000
        // n".
        const qsizetype at = body.indexOf("\r\n" + QByteArray::number(n) + " 0 obj");
        EXPECT_GE(at, 0) << "object " << n;
        out += QByteArray::number(at + 2).rightJustified(10, '0') + " 00000 n\r\n";
    }
    // The table starts right after the body, so startxref is the body's size.
    return out + "trailer\r\n<<\r\n/Size " + QByteArray::number(objectCount + 1)
           + "\r\n/Root 2 0 R\r\n/Info 1 0 R\r\n>>\r\nstartxref\r\n"
           + QByteArray::number(body.size()) + "\r\n%%EOF\r\n";
}

// The header, the information object and the catalog, which points at the page tree as object 3.
// The date here is what write() compares against after passing the output through withFixedDate.
const QByteArray kHead = "%PDF-1.2\r\n"
                         "1 0 obj <<\r\n/CreationDate(D:20260101120000)\r\n>> endobj\r\n"
                         "2 0 obj <<\r\n/Type/Catalog\r\n/Pages 3 0 R\r\n>> endobj\r\n";

// The resources are always object 4. The font and image entries are passed in as ready-made
// dictionary lines.
QByteArray resources(const QByteArray& fonts, const QByteArray& images)
{
    return "4 0 obj <<\r\n/ProcSet [ /PDF/Text/ImageB ]\r\n/Font <<\r\n" + fonts
           + ">>\r\n/XObject <<\r\n" + images + ">>\r\n>> endobj\r\n";
}

QByteArray pageTree(const QByteArray& kids)
{
    // The page count is the number of " 0 R" references among the kids; for example "7 0 R 10 0 R
    // " gives 2.
    return "3 0 obj <<\r\n/Type/Pages\r\n/Count " + QByteArray::number(kids.count(" 0 R"))
           + "\r\n/MediaBox [ 0 0 595.5 842.25 ]\r\n/Kids [ " + kids + "]\r\n>> endobj\r\n";
}

// Each page takes three objects: the page itself as n, its content stream as n + 1, and the
// stream's length as n + 2, written after the stream. A page at 5 therefore uses 5, 6 and 7.
QByteArray pageObjects(int page, const QByteArray& content)
{
    const QByteArray n = QByteArray::number(page);
    const QByteArray contents = QByteArray::number(page + 1);
    const QByteArray length = QByteArray::number(page + 2);
    return n + " 0 obj <<\r\n/Type/Page\r\n/Parent 3 0 R\r\n/Resources 4 0 R\r\n"
               "/MediaBox [ 0 0 595.5 842.25 ]\r\n/Contents " + contents + " 0 R\r\n>> endobj\r\n"
           + contents + " 0 obj <<\r\n/Length " + length + " 0 R\r\n>>\r\nstream\r\n" + content
           + "endstream\r\nendobj\r\n" + length + " 0 obj\r\n"
           + QByteArray::number(content.size()) + "\r\nendobj\r\n";
}

class PdfDocumentTest : public ::testing::Test {
protected:
    PdfDocumentTest() { setA4(store); }

    QByteArray write() { return withFixedDate(writePdf(store, folder.filePath(u"t.pdf"_s))); }

    QTemporaryDir folder;
    QObject storeOwner;  // a store without owner deletes itself with its last holder
    TRLGraphicStorage store{&storeOwner};
};

TEST_F(PdfDocumentTest, NoPage)
{
    // Without pages the body holds only objects 1 to 4, and resources come before the page tree.
    const QByteArray body = kHead + resources({}, {}) + pageTree({});
    EXPECT_EQ(write(), withCrossReference(body, 4));
}

TEST_F(PdfDocumentTest, OneEmptyPage)
{
    store.AddPage(newPage());
    const QByteArray body = kHead + pageObjects(5, {}) + resources({}, {}) + pageTree("5 0 R ");
    EXPECT_EQ(write(), withCrossReference(body, 7));
}

TEST_F(PdfDocumentTest, OneText)
{
    auto page = newPage();
    addText(*page, {u"Olá (x)"_s});
    store.AddPage(std::move(page));
    // Half a blank in from the left, the baseline an ascent below the top.
    const HelveticaMeasures measures;
    // Pixels become points at 0.75 with y flipped from 842.25, so a left edge of 10 gives 7.5. The
    // text goes out as Windows-1252, with "á" as byte E1 and its parentheses escaped.
    const QByteArray content = "q\r\n0 0 0 rg\r\n7.5 812.25 75 15 re\r\nW n\r\nBT\r\n/F1 10 Tf\r\n"
                               + pdf::realText((10 + measures.halfBlank()) * 0.75) + ' '
                               + flippedY(20 + measures.ascent())
                               + " Td\r\n(Ol\xe1 \\(x\\)) Tj\r\nET\r\nQ\r\n";
    // The font object takes number 8, after the page's three objects.
    const QByteArray font = "8 0 obj <<\r\n/Type/Font/Subtype/Type1/Name/F1/BaseFont/Helvetica"
                            "/Encoding/WinAnsiEncoding\r\n>> endobj\r\n";
    const QByteArray body = kHead + pageObjects(5, content) + font
                            + resources("/F1 8 0 R\r\n", {}) + pageTree("5 0 R ");
    EXPECT_EQ(write(), withCrossReference(body, 8));
}

TEST_F(PdfDocumentTest, OnePictureOnTwoPagesIsOneImage)
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixelColor(0, 0, QColor(255, 0, 0));
    image.setPixelColor(1, 0, QColor(0, 0, 255));
    for (int i = 0; i < 2; ++i) {
        auto page = newPage();
        addImage(*page, image, {10, 20, 50, 40});
        store.AddPage(std::move(page));
    }
    // The 40 by 20 pixel bounds scale to a 30 by 15 point image, placed at 7.5, 812.25.
    const QByteArray draw = "q\r\n1 0 0 1 7.5 812.25 cm\r\n30 0 0 15 0 0 cm\r\n/Image1 Do\r\nQ\r\n";
    // Each pixel is written as six hex digits, red and then blue here. The ">" closes the ASCIIHex
    // data.
    const QByteArray pixels = "FF00000000FF\r\n>\r\n";
    const QByteArray imageObjects =
        "6 0 obj <<\r\n/Type/XObject\r\n/Subtype/Image\r\n/Width 2\r\n/Height 1\r\n"
        "/ColorSpace/DeviceRGB\r\n/BitsPerComponent 8\r\n/Length 5 0 R\r\n"
        "/Filter [/ASCIIHexDecode]\r\n>>\r\nstream\r\n" + pixels + "endstream\r\nendobj\r\n"
        "5 0 obj\r\n" + QByteArray::number(pixels.size()) + "\r\nendobj\r\n";
    // The single image (6) and its length (5) come before both pages, which then take objects 7 to
    // 9 and 10 to 12, for 12 objects in all.
    const QByteArray body = kHead + imageObjects + pageObjects(7, draw) + pageObjects(10, draw)
                            + resources({}, "/Image1 6 0 R\r\n") + pageTree("7 0 R 10 0 R ");
    EXPECT_EQ(write(), withCrossReference(body, 12));
}

TEST_F(PdfDocumentTest, AnImageFifteenPixelsWideTakesTwoLines)
{
    QImage image(15, 1, QImage::Format_RGB32);
    image.fill(QColor(0x12, 0xAB, 0xEF));
    auto page = newPage();
    addImage(*page, image, {0, 0, 15, 1});
    store.AddPage(std::move(page));
    // Fourteen pixels fit on the first line; the fifteenth starts a second one.
    const QByteArray pixels = QByteArray("12ABEF").repeated(14) + "\r\n12ABEF\r\n>\r\n";
    const QByteArray pdf = write();
    EXPECT_TRUE(pdf.contains("stream\r\n" + pixels + "endstream\r\nendobj\r\n5 0 obj\r\n"
                             + QByteArray::number(pixels.size()) + "\r\nendobj"));
}

TEST_F(PdfDocumentTest, OptionsSetBeforeSavingChangeNothing)
{
    auto page = newPage();
    addText(*page, {u"x"_s});
    store.AddPage(std::move(page));
    const QByteArray plain = write();
    TRLPDFFilter filter;
    filter.ViewerOptions = voHideToolBar | voFitWindow;
    filter.PageMode = pmFullScreen;
    filter.PageLayout = plTwoColumnLeft;
    filter.FontEncoding = feMacRomanEncoding;
    filter.ForceASCII = true;
    // Viewer, page mode, layout, encoding and ASCII options all yield the same bytes as a plain
    // save. Afterwards the encoding and viewer options are found back at their defaults.
    EXPECT_EQ(withFixedDate(writePdf(store, folder.filePath(u"o.pdf"_s), &filter)), plain);
    EXPECT_EQ(filter.FontEncoding, feWinAnsiEncoding);
    EXPECT_EQ(filter.ViewerOptions, TRLPDFFilterViewerOptions(voRegular));
}

TEST_F(PdfDocumentTest, InformationStringsAreEscaped)
{
    TRLPDFFilter filter;
    filter.DocumentInfo().Title = u"Nota (1) \\ fim"_s;
    filter.DocumentInfo().Creator = u"ZodazuZevoze"_s;
    const QByteArray pdf = writePdf(store, folder.filePath(u"i.pdf"_s), &filter);
    // Parentheses and backslashes in the title are escaped. qpdf's check then confirms that the
    // whole file still parses.
    EXPECT_TRUE(pdf.contains("/Title(Nota \\(1\\) \\\\ fim)\r\n/Creator(ZodazuZevoze)\r\n>> endobj"))
        << pdf.left(300).toStdString();
    EXPECT_EQ(runTool(u"qpdf"_s, {u"--check"_s, folder.filePath(u"i.pdf"_s)}).exitCode, 0);
}

}  // namespace
}  // namespace rl
