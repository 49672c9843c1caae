// Page content operators, fonts and numbers, one behaviour at a time.

#include "PdfFixture.h"

#include "common/RLWin1252.h"
#include "output/pdf/RLPDFNumbers.h"
#include "output/pdf/RLPDFText.h"
#include "platform/RLFontService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using namespace test;

TEST(PdfNumbers, FourDecimalsAtMostWithoutTrailingZeros)
{
    const std::pair<double, const char*> cases[] = {
        {128 / 255.0, "0.502"}, {1.0, "1"},        {0.0, "0"},           {595.5, "595.5"},
        {842.25, "842.25"},     {72.0, "72"},      {0.75, "0.75"},       {-3.5, "-3.5"},
        {0.0502, "0.0502"},     {0.00005, "0.0001"}, {-0.00004, "0"},   {1e300, "900000000000000"},
        {std::nan(""), "0"},    {INFINITY, "0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(pdf::realText(value), QByteArray(text)) << value;
}

// Halves, carries into the whole part, values just off a half in binary, the
// clamp and the colour components, each as the file has always written it.
TEST(PdfNumbers, RoundingEdgesKeepTheirText)
{
    const std::pair<double, const char*> cases[] = {
        {-0.00005, "-0.0001"},
        {0.00015, "0.0001"},  // 1.4999... in binary
        {0.00025, "0.0003"},
        {0.000049999, "0"},
        {0.49999999999999994, "0.5"},
        {99.99995, "100"},
        {-99.99995, "-100"},
        {9.99996, "10"},
        {100.1, "100.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.3333"},
        {-2.0 / 3, "-0.6667"},
        {12.0001, "12.0001"},
        {10.001, "10.001"},
        {1000.01, "1000.01"},
        {0.0009, "0.0009"},
        {0.01, "0.01"},
        {-0.0, "0"},
        {5e-324, "0"},
        {842.25, "842.25"},
        {1122.75, "1122.75"},
        {123456789.12345, "123456789.1235"},
        {9.0e14, "900000000000000"},
        {-1e300, "-900000000000000"},
        {-INFINITY, "0"},
        {4503599627370497.0, "900000000000000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(pdf::realText(value), QByteArray(text)) << value;
    const std::pair<std::uint8_t, const char*> components[] = {
        {0, "0"}, {1, "0.0039"}, {51, "0.2"}, {127, "0.498"}, {128, "0.502"}, {192, "0.7529"},
        {254, "0.9961"}, {255, "1"},
    };
    for (const auto& [component, text] : components) {
        pdf::Bytes out;
        pdf::appendColor(out, component, 0, 255);
        EXPECT_EQ(out.toByteArray(), text + QByteArray(" 0 1 ")) << component;
    }
}

// Integers below 100 are written inline, the others out of line: both as
// the decimal digits of the number.
TEST(PdfNumbers, IntegersAreTheirDecimalDigits)
{
    QList<long long> values = {std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()};
    for (long long v = -1100; v <= 1100; ++v)
        values.append(v);
    for (const long long v : values) {
        pdf::Bytes out;
        out.append("/F");
        pdf::appendInteger(out, v);
        EXPECT_EQ(out.toByteArray(), "/F" + QByteArray::number(v)) << v;
    }
}

// Whole page pixels take a path of their own; it must write what the general
// one writes for the same length in points, at both ends of the range too.
TEST(PdfNumbers, PixelsAsPointsMatchTheirRealText)
{
    // The widest: the difference of two 32-bit positions.
    constexpr long long widest = 2LL * std::numeric_limits<int>::max() + 1;
    QList<long long> pixels = {-widest, widest, std::numeric_limits<int>::min(),
                               std::numeric_limits<int>::max(), -1123 * 4, 1123 * 4};
    for (int p = -2100; p <= 2100; ++p)
        pixels.append(p);
    for (const long long p : pixels) {
        pdf::Bytes out;
        pdf::appendPixelsAsPoints(out, p);
        EXPECT_EQ(out.toByteArray(), pdf::realText(p * 0.75)) << p;
        EXPECT_EQ(out.toByteArray(), pdf::realText(p / 96.0 * 72.0)) << p;
        // After other bytes, as in a content stream.
        pdf::Bytes after;
        after.append("1 ");
        pdf::appendPixelsAsPoints(after, p);
        after.append(' ');
        EXPECT_EQ(after.toByteArray(), "1 " + pdf::realText(p * 0.75) + ' ') << p;
    }
}

TEST(PdfText, EscapesDelimitersAndControlBytesOnly)
{
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"(a)\\", "\\(a\\)\\\\"},
        {"a\tb", "a\\011b"},
        {QByteArray("\x7f\x01", 2), "\\177\\001"},
        {"\xe9", "\xe9"},
    };
    for (const auto& [raw, escaped] : cases) {
        pdf::Bytes out;
        pdf::appendEscaped(out, raw);
        EXPECT_EQ(out.toByteArray(), escaped) << raw.toStdString();
    }
}

// Plain ASCII and Latin-1 go straight out as the bytes the code page and the
// escapes would make; anything else is left to them, with nothing written.
TEST(PdfText, PlainLatin1GoesAsItsOwnBytesOnly)
{
    const std::pair<QString, bool> cases[] = {
        {u"Produto 12 - 3,50 x 7"_s, true}, {u""_s, true}, {u" ~!"_s, true},
        {u"Descri\u00e7\u00e3o n\u00ba 5 \u00a0\u00ff"_s, true},
        {u"(a)"_s, false}, {u"a\\b"_s, false}, {u"\u00e7(\u00e3)"_s, false},
        {u"tab\t"_s, false}, {u"\u007f"_s, false}, {u"\u0080"_s, false}, {u"\u009f"_s, false},
        {u"\u20ac"_s, false}, {u"\u0100"_s, false},
    };
    for (const auto& [text, plain] : cases) {
        pdf::Bytes out;
        out.append("q ");
        EXPECT_EQ(pdf::appendPlainLatin1(out, text), plain) << text.toStdString();
        pdf::Bytes escaped;
        escaped.append("q ");
        pdf::appendEscaped(escaped, toWin1252(text));
        EXPECT_EQ(out.toByteArray(), plain ? escaped.toByteArray() : QByteArray("q ")) << text.toStdString();
    }
}

class PdfContentTest : public ::testing::Test {
protected:
    PdfContentTest() { setA4(store); }

    // The file written from one page holding what fill puts on it.
    QByteArray writeOnePage(const std::function<void(TRLGraphicSurface&)>& fill,
                            TRLPDFFilter* filter = nullptr)
    {
        auto page = newPage();
        fill(*page);
        store.AddPage(std::move(page));
        return writePdf(store, folder.filePath(u"c.pdf"_s), filter);
    }

    // The content stream of the first page of a file without images.
    static QByteArray firstContent(const QByteArray& pdf)
    {
        const qsizetype start = pdf.indexOf("stream\r\n", pdf.indexOf("6 0 obj <<")) + 8;
        return pdf.mid(start, pdf.indexOf("endstream", start) - start);
    }

    QTemporaryDir folder;
    QObject storeOwner;  // a store without owner deletes itself with its last holder
    TRLGraphicStorage store{&storeOwner};
};

TRLMetaPen penOf(TRLMetaPenStyle style, int width = 1)
{
    return TRLMetaPen{TRLMetaColor{0, 0, 0}, mpmCopy, style, width};
}

TEST_F(PdfContentTest, ColoursAndPixels)
{
    const QByteArray content = firstContent(writeOnePage([](TRLGraphicSurface& page) {
        auto& pixel = page.createObject<TRLPixelObject>();
        pixel.setBounds({4, 8, 5, 9});
        pixel.setColor({128, 255, 0});
    }));
    EXPECT_EQ(content, "0 w\r\n0 J\r\n0.502 1 0 rg\r\n3 835.5 0.75 0.75 re\r\nf\r\n");
}

TEST_F(PdfContentTest, PenStylesGiveTheirDash)
{
    const std::pair<TRLMetaPenStyle, QByteArray> cases[] = {
        {mpsSolid, "[] 0 d\r\n"},     {mpsInsideFrame, "[] 0 d\r\n"}, {mpsDash, "[3] 0 d\r\n"},
        {mpsDot, "[1] 0 d\r\n"},      {mpsDashDot, "[2 1] 0 d\r\n"},
        {mpsDashDotDot, "[3 5] 6 d\r\n"},
    };
    for (const auto& [style, dash] : cases) {
        QObject oneOwner;
        TRLGraphicStorage one(&oneOwner);
        setA4(one);
        auto page = newPage();
        auto& line = page->createObject<TRLLineObject>();
        line.setPen(penOf(style, 2));
        line.setFromPoint({0, 0});
        line.setToPoint({96, 1123});
        one.AddPage(std::move(page));
        const QByteArray content = firstContent(writePdf(one, folder.filePath(u"d.pdf"_s)));
        EXPECT_EQ(content, "1.5 w\r\n0 J\r\n" + dash + "0 0 0 RG\r\n0 842.25 m\r\n72 0 l\r\nS\r\n")
            << int(style);
    }
}

// Positions at the ends of their 32-bit range, as a damaged report file may
// hold, flip and subtract without overflowing.
TEST_F(PdfContentTest, ExtremePositionsAreWrittenExactly)
{
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    const QByteArray content = firstContent(writeOnePage([](TRLGraphicSurface& page) {
        auto& shape = page.createObject<TRLPolylineObject>();
        shape.setPen(penOf(mpsSolid, 0));
        shape.setPoints({{lowest, lowest}});
        auto& box = page.createObject<TRLRectangleObject>();
        box.setPen(penOf(mpsClear));
        box.setBrush({{0, 0, 0}, mbsSolid});
        box.setBounds({lowest, lowest, highest, highest});
    }));
    const QByteArray low = pdf::realText(lowest * 0.75);
    const QByteArray flippedLow = pdf::realText((1123.0 - lowest) * 0.75);
    const QByteArray flippedHigh = pdf::realText((1123.0 - highest) * 0.75);
    const QByteArray span = pdf::realText((double(highest) - lowest) * 0.75);
    EXPECT_TRUE(content.contains(low + ' ' + flippedLow + " m \r\n")) << content.toStdString();
    EXPECT_TRUE(content.contains(low + ' ' + flippedHigh + ' ' + span + ' ' + span + " re\r\n"))
        << content.toStdString();
}

TEST_F(PdfContentTest, AClearPenFillsAndStrokesNothing)
{
    const QByteArray content = firstContent(writeOnePage([](TRLGraphicSurface& page) {
        auto& dashed = page.createObject<TRLPolygonObject>();
        dashed.setPen(penOf(mpsDash));
        dashed.setBrush({{255, 255, 255}, mbsSolid});
        dashed.setPoints({{0, 0}, {4, 0}, {4, 4}});
        auto& clear = page.createObject<TRLPolygonObject>();
        clear.setPen(penOf(mpsClear));
        clear.setBrush({{255, 0, 0}, mbsSolid});
        clear.setPoints({{0, 0}, {4, 0}, {4, 4}});
        auto& line = page.createObject<TRLLineObject>();
        line.setPen(penOf(mpsClear));
        auto& ellipse = page.createObject<TRLEllipseObject>();
        ellipse.setPen(penOf(mpsClear));
        ellipse.setBounds({0, 0, 10, 10});
    }));
    const QByteArray path = "0 842.25 m \r\n3 842.25 l \r\n3 839.25 l \r\n";
    const qsizetype clearStart = content.indexOf("1 0 0 rg");
    ASSERT_GT(clearStart, 0) << content.toStdString();
    EXPECT_EQ(content.left(clearStart),
              "0.75 w\r\n0 J\r\n[3] 0 d\r\n0 0 0 RG\r\n1 1 1 rg\r\n" + path + "b\r\n");
    const QByteArray rest = content.mid(clearStart);
    EXPECT_TRUE(rest.startsWith("1 0 0 rg\r\n" + path + "f\r\n")) << rest.toStdString();
    EXPECT_FALSE(rest.contains(" w\r\n"));
    EXPECT_FALSE(rest.contains("S\r\n"));
    EXPECT_FALSE(rest.contains("b\r\n"));
    // The ellipse: 36 points on one line, filled only.
    EXPECT_EQ(rest.count(" l "), 2 + 35);
    EXPECT_TRUE(rest.endsWith(" l \r\nf\r\n"));
}

// An ellipse in bounds (8, 4)-(48, 24) has its centre at (28, 14) and radii
// 20 and 10 pixels; its 36 points go round from (48, 14) in steps of 10
// degrees, as points (x 0.75, y flipped from 842.25):
//   0 deg: (48, 14) -> 36 831.75      10 deg: (47.6962, 15.7365) -> 35.7721 830.4476
//  30 deg: (45.3205, 19) -> 33.9904 828   60 deg: (38, 22.6603) -> 28.5 825.2548
//  90 deg: (28, 24) -> 21 824.25     180 deg: (8, 14) -> 6 831.75
// 270 deg: (28, 4) -> 21 839.25      350 deg: (47.6962, 12.2635) -> 35.7721 833.0524
TEST_F(PdfContentTest, EllipsePointsGoRoundItsBounds)
{
    const QByteArray content = firstContent(writeOnePage([](TRLGraphicSurface& page) {
        auto& ellipse = page.createObject<TRLEllipseObject>();
        ellipse.setPen(penOf(mpsSolid));
        ellipse.setBrush({{255, 255, 255}, mbsSolid});
        ellipse.setBounds({8, 4, 48, 24});
    }));
    const QList<QByteArray> lines = content.split('\n');
    ASSERT_GE(lines.size(), 7) << content.toStdString();
    // The pen's width, cap, dash and colour, the brush's colour, the path.
    EXPECT_EQ(lines[4], "1 1 1 rg\r");
    EXPECT_EQ(lines[6], "b\r");
    const QList<QByteArray> words = lines[5].trimmed().split(' ');
    ASSERT_EQ(words.size(), 36 * 3) << lines[5].toStdString();
    for (int i = 0; i < 36; ++i)
        EXPECT_EQ(words[3 * i + 2], i == 0 ? "m" : "l") << i;
    const std::pair<int, QByteArray> points[] = {
        {0, "36 831.75"},  {1, "35.7721 830.4476"}, {3, "33.9904 828"}, {6, "28.5 825.2548"},
        {9, "21 824.25"},  {18, "6 831.75"},        {27, "21 839.25"},  {35, "35.7721 833.0524"},
    };
    for (const auto& [i, point] : points)
        EXPECT_EQ(words[3 * i] + ' ' + words[3 * i + 1], point) << "point " << i;
}

// Texts sit where the page draws them: half a blank in from the left, or as
// if centred in a cell one blank wider; the baseline an ascent below the top
// of the cell the layout gives.
TEST_F(PdfContentTest, TextPositionFollowsTheAlignmentAndLayout)
{
    const TRect bounds{0, 20, 40, 40};
    const QString wide = u"A text much wider than its bounds"_s;
    const HelveticaMeasures m;
    const int padded = m.padded(wide);
    ASSERT_GT(padded, 40);
    const struct {
        TRLMetaTextAlignment alignment;
        TRLMetaTextLayout layout;
        int x;
        int cellTop;
    } cases[] = {
        {mtaLeft, mtlTop, m.halfBlank(), 20},
        {mtaJustify, mtlTop, m.halfBlank(), 20},
        {mtaRight, mtlTop, m.halfBlank() + 40 - padded, 20},
        // Left of the bounds, halves truncated towards zero.
        {mtaCenter, mtlTop, m.halfBlank() + (40 - padded) / 2, 20},
        {mtaLeft, mtlBottom, m.halfBlank(), 40 - m.height()},
        {mtaLeft, mtlMiddle, m.halfBlank(), (20 + 40 - m.height()) / 2},
    };
    for (const auto& c : cases) {
        QObject oneOwner;
        TRLGraphicStorage one(&oneOwner);
        setA4(one);
        auto page = newPage();
        addText(*page, {wide, u"Helvetica"_s, 10, 0, c.alignment, bounds}).setLayout(c.layout);
        one.AddPage(std::move(page));
        const QByteArray content = firstContent(writePdf(one, folder.filePath(u"a.pdf"_s)));
        const QByteArray position = pdf::realText(c.x * 0.75) + ' ' + flippedY(c.cellTop + m.ascent()) + " Td";
        EXPECT_TRUE(content.contains("\r\n" + position + "\r\n"))
            << int(c.alignment) << ' ' << int(c.layout) << ' ' << position.toStdString() << content.toStdString();
    }
}

// A justified text narrower than its room is spread by the word spacing so
// that it ends one blank short of the right edge, as the page draws it.
TEST_F(PdfContentTest, JustifiedTextSpreadsItsBlanksOverTheRoom)
{
    const TRect bounds{0, 20, 300, 40};
    const HelveticaMeasures m;
    const auto spacingFor = [&](const QString& text) {
        const int spare = 300 - m.halfBlank() - m.padded(text);
        return pdf::realText(spare * 0.75 / text.count(u' '));
    };
    const struct {
        QString text;
        TRLMetaTextAlignment alignment;
        QByteArray wordSpacing;  // empty: none written
    } cases[] = {
        {u"Comercial São João"_s, mtaJustify, spacingFor(u"Comercial São João"_s)},
        {u"a b"_s, mtaJustify, spacingFor(u"a b"_s)},
        {u"Comercial São João"_s, mtaLeft, {}},
        {u"Comercial"_s, mtaJustify, {}},
        {u"A text much wider than its bounds, which no spacing can help at all, nor ever"_s, mtaJustify, {}},
    };
    for (const auto& c : cases) {
        QObject oneOwner;
        TRLGraphicStorage one(&oneOwner);
        setA4(one);
        auto page = newPage();
        addText(*page, {c.text, u"Helvetica"_s, 10, 0, c.alignment, bounds});
        one.AddPage(std::move(page));
        const QByteArray content = firstContent(writePdf(one, folder.filePath(u"j.pdf"_s)));
        if (c.wordSpacing.isEmpty()) {
            EXPECT_FALSE(content.contains(" Tw")) << c.text.toStdString() << content.toStdString();
        } else {
            EXPECT_GT(c.wordSpacing.toDouble(), 0);
            EXPECT_TRUE(content.contains(" Td\r\n" + c.wordSpacing + " Tw\r\n("))
                << c.text.toStdString() << content.toStdString();
        }
    }
}

// The page outlines rectangles with their pen and fills them with their
// brush; a clear brush must not paint over what lies below, such as a line
// drawn inside a frame.
TEST_F(PdfContentTest, RectanglesStrokeTheirPenAndFillOnlyANonClearBrush)
{
    const QByteArray re = "0 812.25 75 15 re\r\n";
    const struct {
        TRLMetaPenStyle pen;
        TRLMetaBrushStyle brush;
        QByteArray lines;
    } cases[] = {
        {mpsSolid, mbsSolid, "0.75 w\r\n0 J\r\n[] 0 d\r\n0 0 0 RG\r\n1 0 0 rg\r\n" + re + "b\r\n"},
        {mpsSolid, mbsClear, "0.75 w\r\n0 J\r\n[] 0 d\r\n0 0 0 RG\r\n" + re + "s\r\n"},
        {mpsClear, mbsSolid, "1 0 0 rg\r\n" + re + "f\r\n"},
        {mpsClear, mbsClear, re + "n\r\n"},
    };
    const QByteArray signature = "0.75 w\r\n0 J\r\n[] 0 d\r\n0 0 0 RG\r\n7.5 819.75 m\r\n67.5 819.75 l\r\nS\r\n";
    for (const auto& c : cases) {
        QObject oneOwner;
        TRLGraphicStorage one(&oneOwner);
        setA4(one);
        auto page = newPage();
        auto& line = page->createObject<TRLLineObject>();
        line.setPen(penOf(mpsSolid));
        line.setFromPoint({10, 30});
        line.setToPoint({90, 30});
        auto& frame = page->createObject<TRLRectangleObject>();
        frame.setBounds({0, 20, 100, 40});
        frame.setPen(penOf(c.pen));
        frame.setBrush({{255, 0, 0}, c.brush});
        one.AddPage(std::move(page));
        const QByteArray content = firstContent(writePdf(one, folder.filePath(u"r.pdf"_s)));
        EXPECT_EQ(content.toStdString(), (signature + c.lines).toStdString()) << int(c.pen) << ' ' << int(c.brush);
    }
}

TEST_F(PdfContentTest, AutoSizedTextIsNotClipped)
{
    const QByteArray content = firstContent(writeOnePage([](TRLGraphicSurface& page) {
        addText(page, {u"x"_s, u"Helvetica"_s, 10, 0, mtaLeft, {10, 20, 110, 40}, tfAutoSize});
    }));
    EXPECT_FALSE(content.contains("W n"));
    EXPECT_TRUE(content.startsWith("q\r\n0 0 0 rg\r\nBT\r\n"));
}

TEST_F(PdfContentTest, CharactersOfWindows1252AreKeptAndOthersNamed)
{
    TRLPDFFilter filter;
    const QByteArray content = firstContent(writeOnePage(
        [](TRLGraphicSurface& page) { addText(page, {u"€Š Ž•–… → ✓→"_s}); }, &filter));
    EXPECT_TRUE(content.contains("(\x80\x8a \x8e\x95\x96\x85 ? ?" "?) Tj")) << content.toStdString();
    EXPECT_EQ(filter.UnmappedCharacters(), u"→✓"_s);
}

TEST_F(PdfContentTest, FontsShareEntriesByNameIgnoringCaseAndByStyle)
{
    const QByteArray pdf = writeOnePage([](TRLGraphicSurface& page) {
        addText(page, {u"a"_s, u"Helvetica"_s});
        addText(page, {u"b"_s, u"HELVETICA"_s});
        addText(page, {u"c"_s, u"Helvetica"_s, 10, mfsBold});
        addText(page, {u"d"_s, u"times-roman"_s});
    });
    const QByteArray content = firstContent(pdf);
    EXPECT_EQ(content.count("/F1 10 Tf"), 2);
    EXPECT_EQ(content.count("/F2 10 Tf"), 1);
    EXPECT_EQ(content.count("/F3 10 Tf"), 1);
    EXPECT_TRUE(pdf.contains("/Name/F1/BaseFont/Helvetica/Encoding"));
    // Bold Helvetica is written as plain Helvetica; case is kept as asked.
    EXPECT_TRUE(pdf.contains("/Name/F2/BaseFont/Helvetica/Encoding"));
    EXPECT_TRUE(pdf.contains("/Name/F3/BaseFont/times-roman/Encoding"));
    EXPECT_FALSE(pdf.contains("/F4"));
    EXPECT_FALSE(pdf.contains("/FontDescriptor"));
}

TEST_F(PdfContentTest, TrueTypeFontsGetWidthsAndADescriptorEach)
{
    const QByteArray pdf = writeOnePage([](TRLGraphicSurface& page) {
        addText(page, {u"a"_s, u"Liberation Sans"_s, 10, mfsBold});
        addText(page, {u"b"_s, u"DejaVu Sans"_s, 10, mfsItalic | mfsUnderline});
    });
    EXPECT_TRUE(pdf.contains("/Type/Font/Subtype/TrueType/Name/F1/BaseFont/LiberationSans,Bold\r\n"
                             "/FirstChar "));
    EXPECT_TRUE(pdf.contains("/BaseFont/DejaVuSans,Italic,Underline\r\n"));
    EXPECT_EQ(pdf.count("/Type/FontDescriptor"), 2);
    EXPECT_TRUE(pdf.contains("/FontName/LiberationSans,Bold\r\n/Flags 32\r\n/FontBBox [ "));
    // Eighteen widths to a line.
    const qsizetype widths = pdf.indexOf("/Widths [\r\n") + 11;
    const QByteArray firstLine = pdf.mid(widths, pdf.indexOf("\r\n", widths) - widths);
    EXPECT_EQ(firstLine.count(' '), 18) << firstLine.toStdString();
}

}  // namespace
}  // namespace rl
