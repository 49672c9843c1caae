// Files written by the PDF filter, read back by outside readers.

#include "ErrorOf.h"
#include "PdfFixture.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "engine/RLFeedBack.h"
#include "pages/RLMetaVCL.h"
#include "platform/RLCanvas.h"

#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using namespace test;

// Pages with a letterhead in a TrueType face, accented captions, a frame, a
// logo and an item line, as a note has them.
void addNotePages(TRLGraphicStorage& store, int count)
{
    setA4(store);
    QImage logo(24, 12, QImage::Format_RGB32);
    logo.fill(QColor(0, 90, 160));
    for (int i = 0; i < count; ++i) {
        auto page = newPage();
        auto& frame = page->createObject<TRLPolygonObject>();
        frame.setPen({{0, 0, 0}, mpmCopy, mpsSolid, 1});
        frame.setBrush({{255, 255, 255}, mbsSolid});
        frame.setPoints({{38, 38}, {751, 38}, {751, 138}, {38, 138}});
        addImage(*page, logo, {42, 54, 161, 147});
        addText(*page, {u"Consignação Nro:"_s, u"Verdana"_s, 9, mfsBold, mtaCenter, {600, 60, 740, 80}});
        addText(*page, {u"Observações: pé-de-moleque"_s, u"Arial"_s, 8, 0, mtaLeft, {42, 160, 400, 180}});
        addText(*page, {u"Página %1"_s.arg(i + 1), u"Helvetica"_s, 8, 0, mtaRight, {600, 200, 740, 220}});
        store.AddPage(std::move(page));
    }
}

TEST(PdfReaders, CheckTextAndFonts)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"nota.pdf"_s);
    QObject storeOwner;
    TRLGraphicStorage store(&storeOwner);
    addNotePages(store, 2);
    writePdf(store, fileName);

    const ToolRun check = runTool(u"qpdf"_s, {u"--check"_s, fileName});
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    EXPECT_FALSE(check.output.contains(u"WARNING"_s)) << check.output.toStdString();

    const ToolRun text = runTool(u"pdftotext"_s, {u"-layout"_s, fileName, u"-"_s});
    EXPECT_EQ(text.exitCode, 0);
    for (const QString& expected : {u"Consignação Nro:"_s, u"Observações: pé-de-moleque"_s,
                                    u"Página 1"_s, u"Página 2"_s})
        EXPECT_TRUE(text.output.contains(expected)) << text.output.toStdString();

    const ToolRun fonts = runTool(u"pdffonts"_s, {fileName});
    EXPECT_EQ(fonts.exitCode, 0);
    const QStringList lines = fonts.output.split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_EQ(lines.size(), 3) << fonts.output.toStdString();
    EXPECT_TRUE(lines[0].startsWith(u"Verdana,Bold"_s) && lines[0].contains(u"TrueType"_s))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(u"Arial "_s) && lines[1].contains(u"TrueType"_s));
    EXPECT_TRUE(lines[2].startsWith(u"Helvetica "_s) && lines[2].contains(u"Type 1"_s));
}

// A letterhead in a bold italic face whose widths table would start past the
// blank: its words must stay apart, justified or not.
TEST(PdfReaders, BlanksOfALetterheadSurviveExtraction)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"timbre.pdf"_s);
    QObject storeOwner;
    TRLGraphicStorage store(&storeOwner);
    setA4(store);
    auto page = newPage();
    const std::uint8_t boldItalic = mfsBold | mfsItalic;
    addText(*page, {u"Comercial São João"_s, u"Arial"_s, 12, boldItalic, mtaJustify, {190, 60, 350, 80}});
    addText(*page, {u"Av. Getúlio Vargas"_s, u"Arial"_s, 12, boldItalic, mtaLeft, {190, 100, 400, 120}});
    store.AddPage(std::move(page));
    writePdf(store, fileName);

    const ToolRun text = runTool(u"pdftotext"_s, {fileName, u"-"_s});
    ASSERT_EQ(text.exitCode, 0) << text.output.toStdString();
    for (const char* words : {"Comercial\\s+São\\s+João", "Av\\.\\s+Getúlio\\s+Vargas"})
        EXPECT_TRUE(text.output.contains(QRegularExpression(QString::fromUtf8(words))))
            << words << '\n' << text.output.toStdString();
}

// Where the dark pixels of an area lie: left, top, right and bottom, or a
// null rectangle when there are none.
QRect inkIn(const QImage& image, const QRect& area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// A bold and an italic text land where the page painter puts them: the PDF
// rendered by poppler at 96 dots per inch and the page painted as the
// preview paints it show their ink in the same places, to a pixel.
TEST(PdfReaders, BoldAndItalicTextsLandWhereThePagePainterPutsThem)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"texts.pdf"_s);
    QObject storeOwner;
    TRLGraphicStorage store(&storeOwner);
    setA4(store);
    const TextPlan plans[] = {
        {u"Consignação Nro: 123"_s, u"Arial"_s, 12, mfsBold, mtaLeft, {100, 100, 400, 130}},
        {u"Observações do pedido"_s, u"Arial"_s, 12, mfsItalic, mtaRight, {300, 200, 700, 230}},
    };
    auto page = newPage();
    // Fonts recorded at the screen's 96 pixels per inch, as the report
    // records them. The page paints a text's cell in its brush; the PDF
    // leaves it to the paper: a clear brush shows the text alone on both.
    for (const TextPlan& plan : plans) {
        TRLTextObject& text = addText(*page, plan);
        TRLMetaFont font = text.font();
        font.pixelsPerInch = 96;
        text.setFont(font);
        text.setBrush({{255, 255, 255}, mbsClear});
    }
    QImage painted(794, 1123, QImage::Format_RGB32);
    painted.setDotsPerMeterX(3780);  // 96 dots per inch, as the page pixels
    painted.setDotsPerMeterY(3780);
    painted.fill(Qt::white);
    {
        QPainter painter(&painted);
        platform::Canvas canvas(painter);
        PaintTo(*page, canvas, painted.rect());
    }
    store.AddPage(std::move(page));
    writePdf(store, fileName);

    const ToolRun render = runTool(u"pdftoppm"_s, {u"-r"_s, u"96"_s, u"-png"_s, u"-singlefile"_s, fileName,
                                                   folder.filePath(u"texts"_s)});
    ASSERT_EQ(render.exitCode, 0) << render.output.toStdString();
    const QImage rendered(folder.filePath(u"texts.png"_s));
    ASSERT_EQ(rendered.size(), painted.size());
    for (const TextPlan& plan : plans) {
        const QRect area(plan.bounds.left - 20, plan.bounds.top - 20, plan.bounds.right - plan.bounds.left + 40,
                         plan.bounds.bottom - plan.bounds.top + 40);
        const QRect fromPdf = inkIn(rendered, area);
        const QRect fromPainter = inkIn(painted, area);
        ASSERT_FALSE(fromPainter.isNull()) << plan.text.toStdString();
        ASSERT_FALSE(fromPdf.isNull()) << plan.text.toStdString();
        const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
        EXPECT_TRUE(near(fromPdf.left(), fromPainter.left()) && near(fromPdf.right(), fromPainter.right())
                    && near(fromPdf.top(), fromPainter.top()) && near(fromPdf.bottom(), fromPainter.bottom()))
            << plan.text.toStdString() << ": PDF ink " << fromPdf.left() << ',' << fromPdf.top() << ".."
            << fromPdf.right() << ',' << fromPdf.bottom() << ", painter ink " << fromPainter.left() << ','
            << fromPainter.top() << ".." << fromPainter.right() << ',' << fromPainter.bottom();
    }
}

// Presses Cancel of its progress window while it writes page 2.
class CancellingFilter : public TRLPDFFilter {
public:
    void RenderPage(TRLGraphicSurface& surface) override
    {
        TRLPDFFilter::RenderPage(surface);
        if (++m_rendered == 2)
            progressWindow()->BitBtnCancel()->click();
    }

private:
    int m_rendered = 0;
};

TEST(PdfReaders, CancelDuringPageTwoOfFiveLeavesAValidTwoPageFile)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"parte.pdf"_s);
    QObject storeOwner;
    TRLGraphicStorage store(&storeOwner);
    addNotePages(store, 5);
    CancellingFilter filter;
    filter.setFileName(fileName);
    filter.RunOverPages(store, 1, -1, false);
    EXPECT_TRUE(filter.Canceled());
    EXPECT_EQ(runTool(u"qpdf"_s, {u"--check"_s, fileName}).exitCode, 0);
    const QString info = runTool(u"pdfinfo"_s, {fileName}).output;
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+2\\n"_s))) << info.toStdString();
}

TEST(PdfReaders, AFullDiskGivesOneErrorAndNoFile)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"cheia.pdf"_s);
    QObject storeOwner;
    TRLGraphicStorage store(&storeOwner);
    addNotePages(store, 40);
    TRLPDFFilter filter;
    filter.setShowProgress(false);
    filter.setFileName(fileName);
    // A file size limit makes writes fail as a full disk does.
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous;
    limit.rlim_cur = 4 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const QString message = test::errorOf([&] { filter.RunOverPages(store, 1, -1, false); });
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_TRUE(message.startsWith(msg().MsgFileNotWritten + u" \""_s + fileName)) << message.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
    EXPECT_FALSE(filter.Running());
}

}  // namespace
}  // namespace rl
