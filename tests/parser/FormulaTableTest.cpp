#include "parser/RLParser.h"
#include "parser/RLParserText.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

struct FormulaCase {
    QString formula;
    QString expected;  // the value's text, or "error: " and the message
};

QString outcome(TRLExpressionParser& parser, const QString& formula)
{
    try {
        return formulaValueText(parser.Evaluate(formula));
    } catch (const RLError& error) {
        return u"error: "_s + error.message();
    }
}

// Rows run in order on one parser, so a variable assigned in one row is
// there in the next.
void expectRows(const std::vector<FormulaCase>& rows)
{
    TRLExpressionParser parser;
    for (const FormulaCase& row : rows)
        EXPECT_EQ(outcome(parser, row.formula), row.expected) << row.formula.toStdString();
}

TEST(FormulaTable, GroupingAndValues)
{
    expectRows({
        {u"2 + 3 * 4"_s, u"14"_s},
        {u"(2 + 3) * 4"_s, u"20"_s},
        // A chain of one operator groups from the right.
        {u"10 - 5 - 2"_s, u"7"_s},
        {u"100 / 10 / 5"_s, u"50"_s},
        {u"10 - 5 + 2"_s, u"7"_s},
        // Negation binds tighter than the power.
        {u"-2 ^ 2"_s, u"4"_s},
        {u"27 \\ 3"_s, u"3"_s},
        // "and" binds tighter than the comparisons: 1 > ((0 & 2) > 1).
        {u"1 > 0 & 2 > 1"_s, u"True"_s},
        {u"1 = 1 & 0"_s, u"False"_s},
        {u"(1 = 1) & 0"_s, u"0"_s},
        {u"(1 > 0) & (2 > 1)"_s, u"True"_s},
        {u"if(1 = 1, 'a', 'b')"_s, u"a"_s},
        {u"IF(0, 'a', 'b')"_s, u"b"_s},
        // Only the branch chosen is evaluated.
        {u"if(true, 1, nowhere)"_s, u"1"_s},
        {u"if(1, 2)"_s, u"error: Wrong number of arguments"_s},
        {u"begin x := 5; x * 2 end"_s, u"10"_s},
        {u"x"_s, u"5"_s},
        {u"{ X := x + 1; }"_s, u"6"_s},
        {u"x"_s, u"6"_s},
        // Operands are evaluated left to right.
        {u"(x := 1) + x * 10"_s, u"11"_s},
        {u"'it''s'"_s, u"it's"_s},
        {u"\"say \"\"hi\"\"\""_s, u"say \"hi\""_s},
        {u"'a' 'b'"_s, u"a'b"_s},
        {u"major(3, 7, 5)"_s, u"7"_s},
        {u"minor(3, 7, 5)"_s, u"3"_s},
        {u"1..2"_s, u"error: Incorrect number format at 3!"_s},
        {u"nowhere"_s, u"error: Undefined identifier \"nowhere\""_s},
    });
}

TEST(FormulaTable, OperatorsOverEachKindOfValue)
{
    expectRows({
        {u""_s, u""_s},
        {u"begin end"_s, u""_s},
        {u"1 / 4"_s, u"0.25"_s},
        {u"5 div 2"_s, u"2.5"_s},
        {u"0.1 + 0.2"_s, u"0.30000000000000004"_s},
        {u"1.5e3 * 2"_s, u"3000"_s},
        {u"2 ^ 60"_s, u"1.152921504606847e+18"_s},
        {u"9223372036854775807 + 1"_s, u"9.223372036854776e+18"_s},
        {u"'a' + 'b'"_s, u"ab"_s},
        {u"'1' + 2"_s, u"3"_s},
        {u"'b' > 'a'"_s, u"True"_s},
        {u"1 < = 2"_s, u"True"_s},
        {u"1 <> 2"_s, u"True"_s},
        {u"1 # 1"_s, u"False"_s},
        {u"2 >= 3"_s, u"False"_s},
        {u"6 & 3"_s, u"2"_s},
        {u"6 or 3"_s, u"7"_s},
        {u"not true"_s, u"False"_s},
        {u"true and not false"_s, u"True"_s},
        {u"!0"_s, u"-1"_s},
        {u"+-3"_s, u"-3"_s},
        {u"null + 1"_s, u"Null"_s},
        {u"null = null"_s, u"True"_s},
        {u"null = 0"_s, u"False"_s},
        {u"pi"_s, u"3.141592653589793"_s},
        {u"major('pear', 'apple')"_s, u"pear"_s},
    });
}

TEST(FormulaTable, EveryErrorMessage)
{
    expectRows({
        {u"1e5e"_s, u"error: Incorrect number format at 4!"_s},
        {u"1.5e+-2"_s, u"error: Incorrect number format at 6!"_s},
        {u"1.5e.2"_s, u"error: Incorrect number format at 5!"_s},
        {u"(1, 2)"_s, u"error: Parameter list not suported at 3!"_s},
        {u"(1 + 2"_s, u"error: Brackets expected at 6!"_s},
        {u"f(1; 2)"_s, u"error: Brackets expected at 4!"_s},
        {u"begin 1"_s, u"error: Inline expected at 7!"_s},
        {u"{ 1 )"_s, u"error: Inline expected at 5!"_s},
        {u"if(1, 2)"_s, u"error: Wrong number of arguments"_s},
        {u"Total + 1"_s, u"error: Undefined identifier \"Total\""_s},
        {u"1 := 2"_s, u"error: Left side cannot be Assigned"_s},
        // Beyond those: what stored formulas cannot mean, said instead of
        // ignored.
        {u"1 +"_s, u"error: Missing operand of \"+\""_s},
        {u"1:2"_s, u"error: Unexpected \":\" at 2!"_s},
        {u"1) + 2"_s, u"error: Unexpected \")\" at 2!"_s},
        // A NUL inside is a character like any other, named by its code;
        // inside a text it is part of the text.
        {u"1 + 2"_s + QChar(0) + u" + 3"_s, u"error: Unexpected \"#0\" at 6!"_s},
        {u"total"_s + QChar(0) + u"x"_s, u"error: Unexpected \"#0\" at 6!"_s},
        {u"'a"_s + QChar(0) + u"b' + 'c'"_s, u"a"_s + QChar(0) + u"bc"_s},
        {u"1; 2"_s, u"error: Unexpected \";\" at 2!"_s},
        {u"10 / 0"_s, u"error: Floating point division by zero"_s},
        {u"0 / 0"_s, u"error: Invalid floating point operation"_s},
        {u"10 ^ 400"_s, u"error: Floating point overflow"_s},
        {u"-8 \\ 3"_s, u"error: Invalid floating point operation"_s},
        {u"'a' + 1"_s, u"error: Could not convert variant of type (String) into type (Double)"_s},
        {u"if(null, 1, 2)"_s, u"error: Could not convert variant of type (Null) into type (Boolean)"_s},
    });
}

// Formulas are text from outside: depth and length have limits, and a tree
// far deeper than the limit is still freed without overflowing the stack.
TEST(FormulaTable, LimitsOnNestingLengthAndSize)
{
    TRLExpressionParser parser;
    EXPECT_EQ(outcome(parser, u"("_s.repeated(200) + u'1' + u")"_s.repeated(200)), u"1"_s);
    EXPECT_EQ(outcome(parser, u"("_s.repeated(201) + u'1' + u")"_s.repeated(201)),
              u"error: Too many nested brackets at 201!"_s);
    EXPECT_EQ(outcome(parser, u"1"_s + u"-1"_s.repeated(200000)),
              u"error: Expression nested too deeply"_s);
    EXPECT_EQ(outcome(parser, u"begin "_s + u"1;"_s.repeated(1000001) + u" end"_s),
              u"error: Expression too long to evaluate"_s);
    EXPECT_EQ(outcome(parser, u"begin t := 'abcdefgh'"_s + u"; t := t + t"_s.repeated(14) + u" end"_s),
              u"error: Text too long"_s);
}

}  // namespace
}  // namespace rl
