/*
 * Checks the message tables chosen by locale. It covers which table each locale gets, exact texts
 * including accents and '&' accelerator marks, and that no key is left empty. It also checks that
 * start-up picks the table from LC_ALL, using a separate helper process for each case. Portuguese,
 * Spanish and French locales get their language's table whatever the country, while other
 * languages and the C locale get the English texts.
 */
#include "common/RLConsts.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct LanguageCase {
    const char* locale;
    QString preview;
    QString pdfDocument;
    QString cancel;
    QString end;
};

// Every country variant of a language gets the same texts. The French table's PDF document text
// equals the Portuguese and Spanish one.
const LanguageCase languageCases[] = {
    {"pt_BR", u"Pré-visualização"_s, u"Documento PDF"_s, u"Cancelar"_s, u"Fim"_s},
    {"pt_PT", u"Pré-visualização"_s, u"Documento PDF"_s, u"Cancelar"_s, u"Fim"_s},
    {"es_ES", u"Ver"_s, u"Documento PDF"_s, u"Cancelar"_s, u"Extremo"_s},
    {"es_AR", u"Ver"_s, u"Documento PDF"_s, u"Cancelar"_s, u"Extremo"_s},
    {"fr_FR", u"Aperçu avant impression"_s, u"Documento PDF"_s, u"Annulé"_s, u"Fin"_s},
    {"fr_CA", u"Aperçu avant impression"_s, u"Documento PDF"_s, u"Annulé"_s, u"Fin"_s},
    {"en_US", u"Preview"_s, u"PDF Document"_s, u"Cancel"_s, u"End"_s},
    {"de_DE", u"Preview"_s, u"PDF Document"_s, u"Cancel"_s, u"End"_s},
    {"it_IT", u"Preview"_s, u"PDF Document"_s, u"Cancel"_s, u"End"_s},
    {"C", u"Preview"_s, u"PDF Document"_s, u"Cancel"_s, u"End"_s},
};

}  // namespace

TEST(Messages, LanguageFollowsTheLocale)
{
    for (const LanguageCase& c : languageCases) {
        // messagesFor returns a reference to a whole table, which is then compared field by field.
        const rl::RLMessages& texts = rl::messagesFor(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(texts.MsgPreview, c.preview) << c.locale;
        EXPECT_EQ(texts.MsgPdfDocument, c.pdfDocument) << c.locale;
        EXPECT_EQ(texts.MsgCancel, c.cancel) << c.locale;
        EXPECT_EQ(texts.MsgEnd, c.end) << c.locale;
    }
}

TEST(Messages, TextsAreKeptExactlyWithAccentsAndAccelerators)
{
    const rl::RLMessages& pt = rl::messagesFor(QLocale(u"pt_BR"_s));
    const rl::RLMessages& fr = rl::messagesFor(QLocale(u"fr_FR"_s));
    const rl::RLMessages& es = rl::messagesFor(QLocale(u"es_ES"_s));
    // en_GB is not in the table above, yet it still gets the English texts.
    const rl::RLMessages& en = rl::messagesFor(QLocale(u"en_GB"_s));
    EXPECT_EQ(pt.MsgPreparationError, u"Erro durante a preparação do relatório"_s);
    EXPECT_EQ(pt.MsgMatchCase, u"Diferenciar &maiúsculas de minúsculas"_s);
    EXPECT_EQ(pt.MsgRangeTo, u"até"_s);
    EXPECT_EQ(fr.MsgSavingReport, u"Sauver le rapport..."_s);
    EXPECT_EQ(fr.MsgPreparationError, u"Erreur durant la prépartaion du rapport"_s);
    EXPECT_EQ(fr.MsgSplitScreen, u"Dividir a tela"_s);
    EXPECT_EQ(fr.MsgMatchCase, u"Cas d'allu&mette"_s);
    EXPECT_EQ(es.MsgWholeWords, u"Palabras &completas sólamente"_s);
    EXPECT_EQ(es.MsgSendTo, u"Envíar a"_s);
    EXPECT_EQ(es.MsgExcelSpreadsheet, u"Planilha Excel"_s);
    EXPECT_EQ(en.MsgFindNext, u"Find &Next"_s);
    EXPECT_EQ(en.MsgPrintingReport, u"Printing in progress..."_s);
    // Same text in two places of one table stays two separate keys.
    EXPECT_EQ(pt.MsgOf, u"de"_s);
    EXPECT_EQ(en.MsgOf, u"of"_s);
    EXPECT_EQ(en.MsgRangeFrom, u"from"_s);
}

TEST(Messages, StartUpChoosesFromTheUsersLocale)
{
    // An LC_ALL value with a codeset suffix must still select the right table.
    const struct { const char* lcAll; QString preview; } cases[] = {
        {"pt_BR.UTF-8", u"Pré-visualização"_s},
        {"fr_FR.UTF-8", u"Aperçu avant impression"_s},
        {"es_ES.UTF-8", u"Ver"_s},
        {"de_DE.UTF-8", u"Preview"_s},
        {"C", u"Preview"_s},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"LC_ALL"_s, QString::fromLatin1(c.lcAll));
        // The offscreen platform lets the helper start without a display.
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        QProcess helper;
        helper.setProcessEnvironment(environment);
        // A new process per case makes start-up read the environment afresh. In init mode the
        // helper prints the preview caption of the table it chose.
        helper.start(QString::fromLocal8Bit(RL_STARTUP_HELPER), {u"init"_s});
        ASSERT_TRUE(helper.waitForFinished()) << c.lcAll;
        EXPECT_EQ(helper.exitCode(), 0) << c.lcAll;
        EXPECT_EQ(QString::fromUtf8(helper.readAllStandardOutput()).trimmed(), c.preview) << c.lcAll;
    }
}

// A text left out of one language's table would show as nothing: every key
// has a text in all four.
TEST(Messages, EveryLanguageHoldsEveryText)
{
    // The key count comes from the struct size, which only holds if every member is a QString;
    // otherwise the build stops here.
    static_assert(sizeof(rl::RLMessages) % sizeof(QString) == 0, "the table holds texts only");
    constexpr std::size_t keys = sizeof(rl::RLMessages) / sizeof(QString);
    for (const char* locale : {"pt_BR", "en_US", "fr_FR", "es_ES"}) {
        // The table is read as an array of QString, so each key can be checked by index without
        // being named.
        const auto* texts = reinterpret_cast<const QString*>(&rl::messagesFor(QLocale(QString::fromLatin1(locale))));
        for (std::size_t key = 0; key < keys; ++key)
            EXPECT_FALSE(texts[key].isEmpty()) << locale << ": key " << key;
    }
    // Texts that take numbers keep their places for them.
    const rl::RLMessages& pt = rl::messagesFor(QLocale(u"pt_BR"_s));
    // Each arg() fills the lowest-numbered free place: 257 becomes the columns needed and 256 the
    // maximum.
    EXPECT_EQ(pt.MsgSheetTooManyColumns.arg(257).arg(256), u"Uma página precisa de 257 colunas; uma planilha tem no máximo 256"_s);
    EXPECT_EQ(pt.MsgMaxOutOfRange, u"Valor máximo fora do intervalo"_s);
}
