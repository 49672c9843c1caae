// The consignment note of the demonstration order 123 written with its fonts
// embedded, as impressao-pedido-export --embed-fonts writes it.

#include "DemoFolder.h"
#include "LocaleScope.h"
#include "ViewerSupport.h"

#include "app/ExportCommand.h"

#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

#include <iostream>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

class NoteEmbeddedFonts : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_demo = new DemoFolder;
        s_brazil = new LocaleScope(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    static void TearDownTestSuite()
    {
        delete s_brazil;
        delete s_demo;
    }

    // Runs the export command in this process; its warnings go to err.
    int exportNote(const QStringList& arguments, QString* err = nullptr)
    {
        QString out;
        QString errors;
        QTextStream outStream(&out);
        QTextStream errStream(&errors);
        const int status = app::runExportCommand(
            QStringList{u"impressao-pedido-export"_s, u"--data"_s, s_demo->path()} + arguments, outStream,
            errStream);
        errStream.flush();
        if (err)
            *err = errors;
        EXPECT_EQ(status, app::exportWritten) << errors.toStdString();
        return status;
    }
    QString path(const QString& name) const { return m_out.filePath(name); }

    static DemoFolder* s_demo;
    static LocaleScope* s_brazil;
    QTemporaryDir m_out;
};

DemoFolder* NoteEmbeddedFonts::s_demo = nullptr;
LocaleScope* NoteEmbeddedFonts::s_brazil = nullptr;

TEST_F(NoteEmbeddedFonts, EveryFontIsEmbeddedAndTheTextsReadBack)
{
    QString warnings;
    exportNote({u"--embed-fonts"_s, u"123"_s, path(u"nota.pdf"_s)}, &warnings);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.toStdString();
    const QString fileName = path(u"nota.pdf"_s);

    const ToolRun check = runTool(u"qpdf"_s, {u"--check"_s, fileName});
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    EXPECT_FALSE(check.output.contains(u"WARNING"_s));

    const ToolRun fonts = runTool(u"pdffonts"_s, {fileName});
    const QStringList rows = fonts.output.split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(rows.isEmpty()) << fonts.output.toStdString();
    for (const QString& row : rows)
        EXPECT_TRUE(row.contains(QRegularExpression(u"^[A-Z]{6}\\+\\S+\\s+CID TrueType\\s+Identity-H\\s+yes yes yes"_s)))
            << row.toStdString();

    const ToolRun text = runTool(u"pdftotext"_s, {u"-layout"_s, fileName, u"-"_s});
    for (const QString& expected : {u"Consignação"_s, u"Observações"_s, u"Assinatura"_s})
        EXPECT_TRUE(text.output.contains(expected)) << expected.toStdString() << '\n' << text.output.toStdString();

    // The same words as the named form gives back, accents and all.
    exportNote({u"123"_s, path(u"plain.pdf"_s)});
    const ToolRun plain = runTool(u"pdftotext"_s, {path(u"plain.pdf"_s), u"-"_s});
    const ToolRun embedded = runTool(u"pdftotext"_s, {fileName, u"-"_s});
    // In any order: a reader orders lines by their fonts' sizes, which the
    // embedded form gives in pixels the page measured with.
    const auto words = [](const QString& text) {
        QStringList list = text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
        // The time of printing moves on between the two exports.
        list.removeIf([](const QString& word) { return QRegularExpression(u"^\\d\\d:\\d\\d:\\d\\d$"_s).match(word).hasMatch(); });
        list.sort();
        return list;
    };
    EXPECT_EQ(words(embedded.output), words(plain.output));
}

// A viewer without DejaVu and Liberation draws the embedded note as the
// preview shows it; the named form, drawn by the same viewer, takes other
// faces.
TEST_F(NoteEmbeddedFonts, MatchesThePreviewOnAViewerWithoutTheFonts)
{
    exportNote({u"--embed-fonts"_s, u"123"_s, path(u"nota.pdf"_s)});
    exportNote({u"123"_s, path(u"plain.pdf"_s)});
    exportNote({u"123"_s, path(u"preview.png"_s)});
    const QImage preview(path(u"preview-1.png"_s));
    ASSERT_FALSE(preview.isNull());

    const FontlessViewer viewer;
    const QImage embedded = viewer.firstPage(path(u"nota.pdf"_s));
    const QImage plain = viewer.firstPage(path(u"plain.pdf"_s));
    ASSERT_EQ(embedded.size(), preview.size());
    ASSERT_EQ(plain.size(), preview.size());
    const double embeddedAgreement = inkAgreement(preview, embedded);
    const double plainAgreement = inkAgreement(preview, plain);
    std::cout << "ink agreement with the preview: embedded " << embeddedAgreement << ", named "
              << plainAgreement << '\n';
    EXPECT_GT(embeddedAgreement, 0.97);
    EXPECT_LT(plainAgreement, embeddedAgreement - 0.05);
}

}  // namespace
}  // namespace rl::test
