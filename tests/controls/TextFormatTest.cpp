#include "engine/controls/RLTextFormat.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

// Brazilian settings: "." groups thousands, "," separates decimals.
const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);

struct FloatCase {
    QString mask;
    double value;
    QString expected;
};

TEST(FloatFormat, MaskLanguage)
{
    const FloatCase cases[] = {
        {u"###,###0.00"_s, 1234.5, u"1.234,50"_s},
        {u"###,###0.000"_s, 1234.5, u"1.234,500"_s},
        {u"###,###0.00"_s, 0, u"0,00"_s},
        {u"#,##0"_s, 1234567, u"1.234.567"_s},
        {u"#,##0"_s, 999, u"999"_s},
        {u"#,##0.00"_s, 1234567.891, u"1.234.567,89"_s},
        {u"#,##0.00"_s, -1234.5, u"-1.234,50"_s},
        {u"#,##0.##"_s, 1000000, u"1.000.000"_s},
        {u"#,##0.00"_s, 999.999, u"1.000,00"_s},  // the carry makes a new group
        {u"0"_s, 1234567, u"1234567"_s},
        {u"0.00"_s, 0.125, u"0,13"_s},  // halves away from zero
        {u"0.00"_s, 2.675, u"2,67"_s},  // the double lies just below the half
        {u"0.##"_s, 5, u"5"_s},         // no decimals, no separator
        {u"0.0#"_s, 5.5, u"5,5"_s},
        {u"#.##"_s, 0.5, u",5"_s},
        {u"000"_s, 7, u"007"_s},
        {u"00-00"_s, 1234, u"12-34"_s},
        {u"0-0"_s, 12345, u"1234-5"_s},  // extra digits go to the first place
        {u"'R$ '0.00"_s, 3, u"R$ 3,00"_s},
        {u"\"#\"0"_s, 3, u"#3"_s},
        {u"0.00"_s, -5.5, u"-5,50"_s},
        {u"0.00"_s, -0.001, u"0,00"_s},  // rounds to zero: no sign
        {u"0.00;(0.00)"_s, -5.5, u"(5,50)"_s},
        {u"0.00;;zero"_s, -5.5, u"-5,50"_s},  // empty negative section
        {u"0.00;(0.00);'zero'"_s, 0, u"zero"_s},
        {u"0.00E+00"_s, 12345, u"1,23E+04"_s},
        {u"0.00E-00"_s, 0.000123, u"1,23E-04"_s},
        {u"0.0E+0"_s, 99.99, u"1,0E+2"_s},
    };
    for (const FloatCase& c : cases)
        EXPECT_EQ(formatFloat(c.mask, c.value, brazil), c.expected) << c.mask.toStdString() << " " << c.value;
}

TEST(FloatFormat, GroupedMasksMatchTheLocalesFixedTextAtEveryLength)
{
    // Values of every length from one digit to fifteen, both signs, with
    // halves, carries and values that round to zero, checked against the
    // locale's own grouped fixed text (which writes "-0,00" where a mask
    // writes no sign).
    const struct {
        QString mask;
        int decimals;
    } masks[] = {{u"###,###0.000"_s, 3}, {u"###,###0.00"_s, 2}, {u"#,##0"_s, 0}};
    const double fractions[] = {0, 0.004, 0.005, 0.125, 0.4445, 0.5, 0.675, 0.9995, 0.99999};
    for (const auto& m : masks) {
        for (double whole = 0; whole < 1e15; whole = whole * 10 + 9) {
            for (const double fraction : fractions) {
                for (const double value : {whole + fraction, -(whole + fraction)}) {
                    QString expected = brazil.toString(value, 'f', m.decimals);
                    const bool zero = std::ranges::all_of(expected, [](QChar c) { return !c.isDigit() || c == u'0'; });
                    if (zero && expected.startsWith(u'-'))
                        expected.remove(0, 1);
                    ASSERT_EQ(formatFloat(m.mask, value, brazil), expected) << m.mask.toStdString() << " " << value;
                }
            }
        }
    }
}

TEST(FloatFormat, SeparatorsFollowTheLocale)
{
    EXPECT_EQ(formatFloat(u"#,##0.00"_s, 1234.5, QLocale::c()), u"1,234.50"_s);
}

struct MaskCase {
    QString mask;
    QString text;
    QString expected;
};

TEST(EditMask, MaskLanguage)
{
    const MaskCase cases[] = {
        {u"00000-000;0;_"_s, u"12345678"_s, u"12345-678"_s},
        {u"00000-000;1;_"_s, u"12345-678"_s, u"12345-678"_s},  // the text holds the literal
        {u"00000-000"_s, u"12345-678"_s, u"12345-678"_s},      // literals kept by default
        {u"(00) 0000-0000;0;_"_s, u"5555123"_s, u"(55) 5512-3___"_s},
        {u"(00) 0000-0000;0;*"_s, u"55"_s, u"(55) ****-****"_s},
        {u">LL<ll;0"_s, u"abCD"_s, u"ABcd"_s},
        {u">L<>l;0"_s, u"aB"_s, u"AB"_s},
        {u"\\(000\\);0"_s, u"123"_s, u"(123)"_s},
        {u"!000;0"_s, u"123"_s, u"123"_s},
        {u"00/00/0000;0"_s, u"31122024"_s, u"31/12/2024"_s},
        {u"00_00;0"_s, u"1234"_s, u"12 34"_s},
        {u"000"_s, u""_s, u"___"_s},
    };
    for (const MaskCase& c : cases)
        EXPECT_EQ(formatMaskText(c.mask, c.text, brazil), c.expected) << c.mask.toStdString();
}

}  // namespace
}  // namespace rl
