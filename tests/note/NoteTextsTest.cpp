#include "LocaleScope.h"

#include "app/NoteTexts.h"
#include "engine/controls/RLTextFormat.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using rl::app::customerDocument;
using rl::app::kMoneyPattern;
using rl::app::kQuantityPattern;
using rl::app::regionalNumberText;
using rl::test::LocaleScope;

namespace {

struct NumberCase {
    QString text;
    QString quantity;
    QString money;
};

const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);

// Each text through both of the note's patterns, in Brazil.
template <std::size_t N>
void expectNumberTexts(const NumberCase (&cases)[N])
{
    for (const NumberCase& c : cases) {
        EXPECT_EQ(regionalNumberText(c.text, QString::fromUtf16(kQuantityPattern), brazil), c.quantity)
            << c.text.toStdString();
        EXPECT_EQ(regionalNumberText(c.text, QString::fromUtf16(kMoneyPattern), brazil), c.money)
            << c.text.toStdString();
    }
}

}  // namespace

TEST(RegionalNumberText, BrazilianSeparatorsGroupThousandsAndFixTheDecimals)
{
    const NumberCase cases[] = {
        {u"1234,5"_s, u"1.234,500"_s, u"1.234,50"_s},
        {u"0"_s, u"0,000"_s, u"0,00"_s},
        {u"0,5"_s, u"0,500"_s, u"0,50"_s},
        {u"999"_s, u"999,000"_s, u"999,00"_s},
        {u"1000"_s, u"1.000,000"_s, u"1.000,00"_s},
        {u"1234567,125"_s, u"1.234.567,125"_s, u"1.234.567,13"_s},
        {u"-1234,5"_s, u"-1.234,500"_s, u"-1.234,50"_s},
        {u"12,3456"_s, u"12,346"_s, u"12,35"_s},
        // Grouped or signed texts, which the locale's own parser reads.
        {u"1.234,5"_s, u"1.234,500"_s, u"1.234,50"_s},
        {u"+5"_s, u"5,000"_s, u"5,00"_s},
        // What a field's display text holds for a null value, and text that
        // is no number, both count as 0.
        {QString(), u"0,000"_s, u"0,00"_s},
        {u"abc"_s, u"0,000"_s, u"0,00"_s},
        {u"12x"_s, u"0,000"_s, u"0,00"_s},
        {u"-"_s, u"0,000"_s, u"0,00"_s},
        {u"1,2,3"_s, u"0,000"_s, u"0,00"_s},
        {u"--1"_s, u"0,000"_s, u"0,00"_s},
    };
    expectNumberTexts(cases);
}

TEST(RegionalNumberText, RoundsTheNumberTheTextNamesAtEverySize)
{
    // Halves are decided by the double the text reads as (2,675 lies just
    // below its half), exact halves go away from zero, and amounts past
    // what a double holds exactly keep their groups.
    const NumberCase cases[] = {
        {u"0,0005"_s, u"0,001"_s, u"0,00"_s},
        {u"-0,0004"_s, u"0,000"_s, u"0,00"_s},
        {u"-0,005"_s, u"-0,005"_s, u"-0,01"_s},
        {u"2,675"_s, u"2,675"_s, u"2,67"_s},
        {u"1,005"_s, u"1,005"_s, u"1,00"_s},
        {u"-1,005"_s, u"-1,005"_s, u"-1,00"_s},
        {u"0,125"_s, u"0,125"_s, u"0,13"_s},
        {u"-0,125"_s, u"-0,125"_s, u"-0,13"_s},
        {u"1,115"_s, u"1,115"_s, u"1,11"_s},
        {u"999,9995"_s, u"1.000,000"_s, u"1.000,00"_s},
        {u"-999,9995"_s, u"-1.000,000"_s, u"-1.000,00"_s},
        {u"99999,995"_s, u"99.999,995"_s, u"99.999,99"_s},
        // The double of this text lies at ...234,30078125: the third decimal
        // is the double's, not a 0 taken from the text.
        {u"12345678901234,3"_s, u"12.345.678.901.234,301"_s, u"12.345.678.901.234,30"_s},
        {u"1234567890123,3"_s, u"1.234.567.890.123,300"_s, u"1.234.567.890.123,30"_s},
        {u"123456789012,345"_s, u"123.456.789.012,345"_s, u"123.456.789.012,35"_s},
        {u"-98765432109876,5"_s, u"-98.765.432.109.876,500"_s, u"-98.765.432.109.876,50"_s},
        {u"999999999999999"_s, u"999.999.999.999.999,000"_s, u"999.999.999.999.999,00"_s},
        {u"1000000000000000"_s, u"1.000.000.000.000.000,000"_s, u"1.000.000.000.000.000,00"_s},
        {u"100000000000000000000"_s, u"100.000.000.000.000.000.000,000"_s, u"100.000.000.000.000.000.000,00"_s},
        {u"0,1"_s, u"0,100"_s, u"0,10"_s},
        {u"0,01"_s, u"0,010"_s, u"0,01"_s},
        {u"-1"_s, u"-1,000"_s, u"-1,00"_s},
        {u"12"_s, u"12,000"_s, u"12,00"_s},
        {u"0,30000000000000004"_s, u"0,300"_s, u"0,30"_s},
        {u"4503599627370496,5"_s, u"4.503.599.627.370.496,000"_s, u"4.503.599.627.370.496,00"_s},
        {u"-0"_s, u"0,000"_s, u"0,00"_s},
        {u"0,0049999"_s, u"0,005"_s, u"0,00"_s},
        {u"-123,4565"_s, u"-123,457"_s, u"-123,46"_s},
        {u"1234,5675"_s, u"1.234,568"_s, u"1.234,57"_s},
        {u"0,999"_s, u"0,999"_s, u"1,00"_s},
        {u"9999999,9999"_s, u"10.000.000,000"_s, u"10.000.000,00"_s},
    };
    expectNumberTexts(cases);
}

TEST(RegionalNumberText, SameTextAsFormattingTheNumberTheTextReadsAs)
{
    // Texts of 1 to 17 integer digits and 0 to 5 decimals, of nines (which
    // carry), fives (halves) and threes, against the pattern applied to
    // the double the text is read as.
    for (const char16_t digit : {u'9', u'5', u'3'}) {
        for (int integerDigits = 1; integerDigits <= 17; ++integerDigits) {
            for (int decimals = 0; decimals <= 5; ++decimals) {
                QString text(integerDigits, QChar(digit));
                if (decimals > 0)
                    text += u',' + QString(decimals, QChar(digit));
                for (const QString& signedText : {text, u'-' + text}) {
                    const double value = brazil.toDouble(signedText);
                    for (const char16_t* pattern : {kQuantityPattern, kMoneyPattern}) {
                        const QString mask = QString::fromUtf16(pattern);
                        ASSERT_EQ(regionalNumberText(signedText, mask, brazil), rl::formatFloat(mask, value, brazil))
                            << signedText.toStdString();
                    }
                }
            }
        }
    }
}

TEST(RegionalNumberText, FollowsTheLocaleItIsGiven)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(regionalNumberText(u"1234.5"_s, QString::fromUtf16(kMoneyPattern), english), u"1,234.50"_s);
    // A Brazilian text read in English is no number there.
    EXPECT_EQ(regionalNumberText(u"2,5"_s, QString::fromUtf16(kMoneyPattern), english), u"0.00"_s);

    const LocaleScope inBrazil(brazil);
    EXPECT_EQ(regionalNumberText(u"1234,5"_s, QString::fromUtf16(kQuantityPattern)), u"1.234,500"_s);
}

TEST(CustomerDocument, CompanyNumberUnlessEmptyOrStartingWithABlank)
{
    const QString cpf = u"123.456.789-09"_s;
    EXPECT_EQ(customerDocument(u"12.345.678/0001-90"_s, cpf), u"12.345.678/0001-90"_s);
    EXPECT_EQ(customerDocument(u"X"_s, cpf), u"X"_s) << "any first character but a blank";
    EXPECT_EQ(customerDocument(u"12 "_s, cpf), u"12 "_s) << "the whole text";
    EXPECT_EQ(customerDocument(QString(), cpf), cpf);
    EXPECT_EQ(customerDocument(u" 12.345.678/0001-90"_s, cpf), cpf);
    EXPECT_EQ(customerDocument(u" "_s, QString()), QString());
}
