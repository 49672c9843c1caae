#include "LocaleScope.h"

#include "app/NoteTexts.h"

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
    for (const NumberCase& c : cases) {
        EXPECT_EQ(regionalNumberText(c.text, QString::fromUtf16(kQuantityPattern), brazil), c.quantity)
            << c.text.toStdString();
        EXPECT_EQ(regionalNumberText(c.text, QString::fromUtf16(kMoneyPattern), brazil), c.money)
            << c.text.toStdString();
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
