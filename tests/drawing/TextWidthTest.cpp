#include "platform/RLFontService.h"
#include "platform/RLTextWidthCache.h"

#include <QFontMetrics>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

using platform::FontRequest;
using platform::platformFont;
using platform::TextWidthCache;

// Every font a note prints with, at the screen's and a printer's resolution,
// plus the other layout faces.
std::vector<QFont> noteFonts()
{
    std::vector<QFont> fonts;
    const FontRequest requests[] = {
        {u"Verdana"_s, 9, 0}, {u"Verdana"_s, 9, platform::fsBold}, {u"Verdana"_s, 11, 0},
        {u"Verdana"_s, 11, platform::fsBold}, {u"Verdana"_s, 12, platform::fsBold},
        {u"Verdana"_s, 19, platform::fsBold}, {u"Arial"_s, 12, platform::fsBold},
        {u"Arial"_s, 16, platform::fsBold | platform::fsItalic}, {u"Arial"_s, 8, 0},
        {u"Courier New"_s, 10, platform::fsItalic}, {u"Times New Roman"_s, 10, 0},
        {u"MS Sans Serif"_s, 8, platform::fsUnderline},
    };
    for (const FontRequest& request : requests) {
        for (const int dpi : {96, 600}) {
            FontRequest at = request;
            at.pixelsPerInch = dpi;
            fonts.push_back(platformFont(at));
        }
    }
    return fonts;
}

QString latin1Printable()
{
    QString characters;
    for (char16_t c = 0x20; c <= 0xff; ++c) {
        if (c < 0x7f || c >= 0xa0)
            characters.append(QChar(c));
    }
    return characters;
}

// Texts measured from the fonts' own advances must be exactly as wide as
// the text layout makes them, ligatures (fi, ffl), soft hyphens, combining
// marks and characters the fonts lack included: every pair of Latin-1
// characters, random runs of them, and what notes print; alone and followed
// by a blank.
TEST(TextWidth, EqualsTheTextLayoutsWidth)
{
    const QString characters = latin1Printable();
    QStringList texts = {
        u"Produto de teste número 123 com descrição longa"_s, u"Consignação Nro: 10000"_s,
        u"1.234.567,89"_s, u"R$ 37.632.550,00"_s, u"(44) 3226-4411"_s, u"office fiflffi ffl ff fj"_s,
        u"Conceição, Getúlio, Maringá - PR; «Ação» ¿Qué? Æsop Øre ß ÿ ½ ¼ ¾ ± × ÷"_s,
        u"soft\u00adhyphen"_s, u"e\u0301 combining acute"_s, u"i\u0307 dot above"_s,
        u"Polish Łódź, Euro € and em — dash"_s, u"tab\tand\u00a0no-break"_s, u"\u201cquoted\u201d"_s,
        u"中文 and Ελληνικά"_s, u" "_s, u"  leading and trailing  "_s,
    };
    for (const QChar first : characters) {
        for (const QChar second : characters)
            texts.append(QString(first) + second);
    }
    QRandomGenerator random(20260102);
    for (int i = 0; i < 2000; ++i) {
        QString text;
        const int length = 1 + random.bounded(60);
        for (int k = 0; k < length; ++k)
            text.append(characters[random.bounded(int(characters.size()))]);
        texts.append(text);
    }
    for (const QFont& font : noteFonts()) {
        TextWidthCache cache;
        const QFontMetrics metrics(font);
        int wrong = 0;
        for (const QString& text : texts) {
            const int expected = metrics.horizontalAdvance(text);
            const int measured = cache.width(font, text);
            if (measured != expected && ++wrong <= 5)
                ADD_FAILURE() << '"' << text.toStdString() << "\" in " << font.toString().toStdString() << ": "
                              << measured << " instead of " << expected;
            // A caption is measured with one blank after it, rounded once.
            const int expectedPadded = metrics.horizontalAdvance(text + u' ');
            const int padded = cache.paddedWidth(font, text);
            if (padded != expectedPadded && ++wrong <= 5)
                ADD_FAILURE() << '"' << text.toStdString() << " \" in " << font.toString().toStdString() << ": "
                              << padded << " instead of " << expectedPadded;
        }
        EXPECT_EQ(wrong, 0) << font.toString().toStdString();
    }
}

}  // namespace
}  // namespace rl::test
