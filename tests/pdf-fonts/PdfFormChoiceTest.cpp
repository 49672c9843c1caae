// The two PDF forms share ".pdf": the save dialog keeps the one chosen.

#include "SaveDialogAnswer.h"

#include "common/RLConsts.h"
#include "output/RLPDFFilter.h"
#include "output/RLSaveParams.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

// Both PDF filters claim ".pdf"; the save dialog, answered by answerSaveDialog with a typed name
// and a chosen format, must set the filter of that format and keep the name as typed, adding the
// extension only when it is missing ("Nota" becomes "Nota.pdf"). Another format chosen falls back
// to the first filter of the extension, and ".rpf" gets no filter.
TEST(PdfFormChoice, ATypedPdfExtensionKeepsTheChosenPdfForm)
{
    // Cleared first so that a filter left by an earlier test cannot be taken for the answer.
    SharedSaveParams().setFilter(nullptr);
    SharedSaveParams().setSaveInBackground(false);
    TRLPDFFilter named;
    named.setDisplayName(u"Documento PDF"_s);
    TRLPDFFilter embedded;
    embedded.setDisplayName(msg().MsgPdfEmbeddedFonts);
    embedded.setEmbedFonts(true);

    const struct {
        test::SaveDialogInput input;
        QString fileName;
        TRLCustomSaveFilter* filter;
    } cases[] = {
        {{u"Nota"_s, msg().MsgPdfEmbeddedFonts}, u"Nota.pdf"_s, &embedded},
        {{u"Nota.pdf"_s, msg().MsgPdfEmbeddedFonts}, u"Nota.pdf"_s, &embedded},
        {{u"Nota.PDF"_s, msg().MsgPdfEmbeddedFonts}, u"Nota.PDF"_s, &embedded},
        {{u"Nota.pdf"_s, u"Documento PDF"_s}, u"Nota.pdf"_s, &named},
        // Another format chosen: the first filter of the extension.
        {{u"Nota.pdf"_s, msg().MsgDefault}, u"Nota.pdf"_s, &named},
        {{u"Nota.rpf"_s, msg().MsgPdfEmbeddedFonts}, u"Nota.rpf"_s, nullptr},
    };
    QStringList formats;
    for (const auto& c : cases) {
        // Each case starts from the defaults, and formats is cleared so that it holds only the
        // list offered in this run.
        SharedSaveParams().ResetToDefaults();
        formats.clear();
        test::answerSaveDialog(c.input, &formats);
        TRLSaveDialog dialog;
        ASSERT_TRUE(dialog.RunDialog());
        EXPECT_EQ(SharedSaveParams().FileName(), c.fileName) << c.input.fileName.toStdString();
        EXPECT_EQ(SharedSaveParams().Filter(), c.filter) << c.input.fileName.toStdString();
    }
    // Listed in the order registered: the embedded form right after the named one.
    const qsizetype at = formats.indexOf(u"Documento PDF"_s);
    ASSERT_GE(at, 0) << formats.join(u", "_s).toStdString();
    EXPECT_EQ(formats.value(at + 1), msg().MsgPdfEmbeddedFonts);
    // named and embedded end with this test, so the shared parameters must not keep pointing at
    // either.
    SharedSaveParams().setFilter(nullptr);
}

TEST(PdfFormChoice, TheEmbeddedFormIsNamedInEachLanguage)
{
    const struct {
        const char* locale;
        QString name;
    } cases[] = {
        {"pt_BR", u"PDF com fontes incorporadas"_s},
        {"en_US", u"PDF with embedded fonts"_s},
        {"fr_FR", u"PDF avec polices incorporées"_s},
        {"es_ES", u"PDF con fuentes incrustadas"_s},
    };
    // Each locale's message set gives its own name for the embedded form.
    for (const auto& c : cases)
        EXPECT_EQ(messagesFor(QLocale(QString::fromLatin1(c.locale))).MsgPdfEmbeddedFonts, c.name) << c.locale;
}

}  // namespace
}  // namespace rl
