// PDF files written with embedded fonts, read back and drawn by outside
// readers.

#include "PdfFixture.h"
#include "ViewerSupport.h"

#include "app/NotePageFiles.h"
#include "output/pdf/RLPDFDocument.h"

#include <QBuffer>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using namespace test;

// One row of pdffonts: name, type, encoding, emb, sub, uni.
struct FontRow {
    QString name;
    QString rest;
};

std::vector<FontRow> fontRows(const QString& fileName)
{
    const ToolRun fonts = runTool(u"pdffonts"_s, {fileName});
    EXPECT_EQ(fonts.exitCode, 0) << fonts.output.toStdString();
    std::vector<FontRow> rows;
    for (const QString& line : fonts.output.split(u'\n', Qt::SkipEmptyParts).mid(2)) {
        const qsizetype blank = line.indexOf(u' ');
        rows.push_back({line.left(blank), line.mid(blank).simplified()});
    }
    return rows;
}

bool embeddedSubset(const FontRow& row)
{
    return QRegularExpression(u"^[A-Z]{6}\\+"_s).match(row.name).hasMatch()
           && row.rest.startsWith(u"CID TrueType Identity-H yes yes yes"_s);
}

void expectQpdfClean(const QString& fileName)
{
    const ToolRun check = runTool(u"qpdf"_s, {u"--check"_s, fileName});
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    EXPECT_FALSE(check.output.contains(u"WARNING"_s)) << check.output.toStdString();
}

const QString kSymbols = u"Łódź — 50 € ≤ 3½ Ωμ"_s;
const QString kCyrillic = u"Привет, мир! Съешь ещё"_s;
const QString kGreek = u"Καλημέρα κόσμε, ψυχή"_s;
const QString kLigatures = u"Embalagem flexível, fino acabamento"_s;

// Texts in the note's two faces and a standard one, on each page.
void addUnicodePages(TRLGraphicStorage& store, int count)
{
    setA4(store);
    for (int i = 0; i < count; ++i) {
        auto page = newPage();
        addText(*page, {kSymbols, u"Verdana"_s, 12, 0, mtaLeft, {40, 40, 500, 70}});
        addText(*page, {kCyrillic, u"Arial"_s, 12, 0, mtaLeft, {40, 80, 500, 110}});
        addText(*page, {kGreek, u"Arial"_s, 12, mfsBold, mtaCenter, {40, 120, 500, 150}});
        addText(*page, {u"Consignação Nro: Observações"_s, u"Verdana"_s, 8, mfsBold, mtaRight, {40, 160, 500, 180}});
        // "fl" and "fi" are drawn as ligatures in Liberation Sans.
        addText(*page, {kLigatures, u"Arial"_s, 10, 0, mtaLeft, {40, 190, 500, 210}});
        addText(*page, {u"Página %1"_s.arg(i + 1), u"Helvetica"_s, 8, 0, mtaLeft, {40, 700, 300, 720}});
        store.AddPage(std::move(page));
    }
}

TEST(EmbeddedFonts, EveryFaceIsAnEmbeddedSubsetWithItsUnicodeMap)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"nota.pdf"_s);
    QObject storeOwner;
    TRLGraphicStorage store(&storeOwner);
    addUnicodePages(store, 3);
    TRLPDFFilter filter;
    filter.setEmbedFonts(true);
    filter.DocumentInfo().Title = u"Nota — Łódź Ωμ"_s;
    const QByteArray bytes = writePdf(store, fileName, &filter);
    EXPECT_TRUE(bytes.startsWith("%PDF-1.4\r\n"));
    EXPECT_TRUE(filter.MissingCharacters().isEmpty()) << filter.MissingCharacters().toStdString();
    EXPECT_TRUE(filter.UnembeddedFonts().isEmpty());
    EXPECT_TRUE(filter.UnmappedCharacters().isEmpty());

    expectQpdfClean(fileName);
    const std::vector<FontRow> rows = fontRows(fileName);
    int embedded = 0;
    for (const FontRow& row : rows) {
        if (row.name == u"Helvetica")
            EXPECT_TRUE(row.rest.startsWith(u"Type 1 WinAnsi no no no"_s)) << row.rest.toStdString();
        else
            EXPECT_TRUE(embeddedSubset(row)) << row.name.toStdString() << ' ' << row.rest.toStdString();
        embedded += row.name != u"Helvetica";
    }
    // DejaVu Sans, DejaVu Sans Bold, Liberation Sans and its bold, at least.
    EXPECT_GE(embedded, 4);
    EXPECT_EQ(rows.size(), std::size_t(embedded) + 1);
    // Each face is subset once for the document, not page by page.
    EXPECT_EQ(bytes.count("/FontFile2 "), embedded);

    const ToolRun text = runTool(u"pdftotext"_s, {fileName, u"-"_s});
    EXPECT_EQ(text.exitCode, 0);
    for (const QString& expected : {kSymbols, kCyrillic, kGreek, kLigatures, u"Consignação Nro: Observações"_s,
                                    u"Página 1"_s, u"Página 3"_s})
        EXPECT_TRUE(text.output.contains(expected)) << expected.toStdString() << '\n' << text.output.toStdString();
    const ToolRun info = runTool(u"pdfinfo"_s, {fileName});
    EXPECT_TRUE(info.output.contains(QRegularExpression(u"Title:\\s+Nota — Łódź Ωμ\n"_s))) << info.output.toStdString();
}

// Drawn by a viewer that has no fonts at all, the page still matches the
// preview's: every glyph comes from the file, where the page put it.
TEST(EmbeddedFonts, AViewerWithoutTheFontsDrawsWhatThePreviewShows)
{
    QTemporaryDir folder;
    QObject storeOwner;
    TRLGraphicStorage store(&storeOwner);
    setA4(store);
    auto page = newPage();
    const TextPlan plans[] = {
        {kSymbols, u"Verdana"_s, 12, 0, mtaLeft, {40, 40, 500, 70}},
        {kCyrillic, u"Arial"_s, 12, 0, mtaLeft, {40, 80, 500, 110}},
        {kGreek, u"Arial"_s, 12, mfsBold, mtaCenter, {40, 120, 500, 150}},
        {u"Valor Unitário  1.234,56"_s, u"Verdana"_s, 8, 0, mtaRight, {40, 160, 500, 180}},
        {u"Quantidade justificada com folga"_s, u"Arial"_s, 9, 0, mtaJustify, {40, 200, 400, 220}},
    };
    // Recorded as the note records them, at 96 pixels per inch, and without a
    // cell background, which the page paints and the file leaves out.
    for (const TextPlan& plan : plans) {
        TRLTextObject& text = addText(*page, plan);
        TRLMetaFont font = text.font();
        font.pixelsPerInch = 96;
        text.setFont(font);
        text.setBrush({{255, 255, 255}, mbsClear});
    }
    store.AddPage(std::move(page));
    app::savePngPages(store, folder.filePath(u"preview.png"_s));
    const QImage preview(folder.filePath(u"preview-1.png"_s));

    TRLPDFFilter filter;
    filter.setEmbedFonts(true);
    writePdf(store, folder.filePath(u"embedded.pdf"_s), &filter);
    const FontlessViewer viewer;
    const QImage drawn = viewer.firstPage(folder.filePath(u"embedded.pdf"_s));
    ASSERT_EQ(drawn.size(), preview.size());
    const double agreement = inkAgreement(preview, drawn);
    std::cout << "ink agreement with the preview: " << agreement << '\n';
    EXPECT_GT(agreement, 0.97);
}

// Saved in the background, the fonts are laid out and subset on the filter's
// own thread; the file is the same as the one written in the foreground.
TEST(EmbeddedFonts, ABackgroundSaveWritesTheSameFile)
{
    QTemporaryDir folder;
    QObject storeOwner;
    TRLGraphicStorage store(&storeOwner);
    addUnicodePages(store, 2);
    TRLPDFFilter filter;
    filter.setEmbedFonts(true);
    const QByteArray foreground = writePdf(store, folder.filePath(u"frente.pdf"_s), &filter);
    filter.setFileName(folder.filePath(u"fundo.pdf"_s));
    filter.RunOverPages(store, 1, -1, true);
    WaitForBackgroundRuns();
    QFile background(folder.filePath(u"fundo.pdf"_s));
    ASSERT_TRUE(background.open(QIODevice::ReadOnly));
    EXPECT_EQ(withFixedDate(background.readAll()), withFixedDate(foreground));
}

TEST(EmbeddedFonts, ACharacterNoFontHasIsNamedOnce)
{
    QTemporaryDir folder;
    QObject storeOwner;
    TRLGraphicStorage store(&storeOwner);
    setA4(store);
    const QString nowhere = QString::fromUcs4(U"\U0010FFFD", 1);
    for (int i = 0; i < 2; ++i) {
        auto page = newPage();
        addText(*page, {u"Código "_s + nowhere + u" fim"_s, u"Verdana"_s, 10});
        addText(*page, {nowhere + u"Ω"_s, u"Arial"_s, 10, 0, mtaLeft, {10, 60, 200, 80}});
        store.AddPage(std::move(page));
    }
    TRLPDFFilter filter;
    filter.setEmbedFonts(true);
    const QString fileName = folder.filePath(u"nota.pdf"_s);
    writePdf(store, fileName, &filter);
    EXPECT_EQ(filter.MissingCharacters(), nowhere);
    expectQpdfClean(fileName);
    const ToolRun text = runTool(u"pdftotext"_s, {fileName, u"-"_s});
    EXPECT_TRUE(text.output.contains(u"Código"_s)) << text.output.toStdString();
}

// A face whose font file cannot be read is written as the named form writes
// it; the other faces are embedded, and the file stays whole.
TEST(EmbeddedFonts, AFontThatCannotBeReadIsNamedWithOneWarning)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"nota.pdf"_s);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const auto tables = [](const QRawFont& face, const char* tag) {
        return face.familyName() == u"DejaVu Sans" ? QByteArray() : face.fontTable(tag);
    };
    pdf::Document document(file, fileName, 794, 1123, pdf::FontForm::Embedded, tables);
    document.begin({}, QDateTime::currentDateTime());
    for (int i = 0; i < 3; ++i) {
        auto page = newPage();
        addText(*page, {u"Observações %1"_s.arg(i), u"Verdana"_s, 10});
        addText(*page, {u"Consignação Ωμ"_s, u"Arial"_s, 10, 0, mtaLeft, {10, 60, 200, 80}});
        document.addPage(*page);
    }
    document.finish();
    file.close();

    EXPECT_EQ(document.unembeddedFonts(), QStringList{u"DejaVu Sans Book"_s});
    expectQpdfClean(fileName);
    const std::vector<FontRow> rows = fontRows(fileName);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, u"Verdana"_s);
    EXPECT_TRUE(rows[0].rest.startsWith(u"TrueType WinAnsi no no no"_s)) << rows[0].rest.toStdString();
    EXPECT_TRUE(embeddedSubset(rows[1])) << rows[1].name.toStdString() << rows[1].rest.toStdString();
    const ToolRun text = runTool(u"pdftotext"_s, {fileName, u"-"_s});
    for (const QString& expected : {u"Observações 0"_s, u"Observações 2"_s, u"Consignação Ωμ"_s})
        EXPECT_TRUE(text.output.contains(expected)) << text.output.toStdString();
}

}  // namespace
}  // namespace rl
