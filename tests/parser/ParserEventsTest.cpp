/*
 * Tests the parser's callbacks. OnIdentifier is asked before any other lookup and gets the
 * evaluated arguments. Names then resolve through variables and built-ins, with OnUnknown last.
 * OnToken can rewrite a token, and OnException replaces evaluation errors but not parse errors. A
 * parsed expression is kept until SetExpression changes it.
 */
#include "parser/RLParser.h"
#include "parser/RLParserText.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

QString text(const QVariant& value)
{
    return formulaValueText(value);
}

TEST(ParserEvents, OnIdentifierIsAskedFirstWithTheArguments)
{
    TRLExpressionParser parser;
    QStringList asked;
    // params holds the evaluated argument list: "pi" has none and shows as empty text, while
    // "twice" gets [5] from 4 + 1; the result is 3 + 5 * 2 = 13.
    parser.OnIdentifier = [&](QObject* sender, const QString& name, const QVariant& params, QVariant& result) {
        EXPECT_EQ(sender, &parser);
        asked << name + u' ' + text(params);
        if (name == u"pi"_s)
            result = 3;
        if (name == u"twice"_s)
            result = params.toList().value(0).toInt() * 2;
    };
    EXPECT_EQ(text(parser.Evaluate(u"pi + twice(4 + 1)"_s)), u"13"_s);
    EXPECT_EQ(asked, (QStringList{u"pi "_s, u"twice [5]"_s}));
}

TEST(ParserEvents, NamesResolveInOrderAndOnUnknownComesLast)
{
    TRLExpressionParser parser;
    QStringList unknown;
    // When result is left unset the name stays undefined, so "missing" still throws after passing
    // through here.
    parser.OnUnknown = [&](QObject*, const QString& name, const QVariant&, QVariant& result) {
        unknown << name;
        if (name == u"lookup"_s)
            result = u"found"_s;
    };
    // A variable named like a built-in hides it; the built-ins and variables
    // never reach OnUnknown.
    EXPECT_EQ(text(parser.Evaluate(u"begin pi := 3; pi + major(1, 2) end"_s)), u"5"_s);
    EXPECT_EQ(text(parser.Evaluate(u"lookup"_s)), u"found"_s);
    EXPECT_THROW(parser.Evaluate(u"missing"_s), RLParserError);
    EXPECT_EQ(unknown, (QStringList{u"lookup"_s, u"missing"_s}));
}

TEST(ParserEvents, OnTokenMayChangeATokenBeforeItIsUsed)
{
    TRLExpressionParser parser;
    parser.OnToken = [](QObject*, QString& token, TRLParserTokenKind& kind) {
        if (kind == tkIdentifier && token == u"plus"_s) {
            token = u"+"_s;
            kind = tkOperator;
        }
    };
    EXPECT_EQ(text(parser.Evaluate(u"1 plus 2"_s)), u"3"_s);
}

TEST(ParserEvents, OnExceptionTakesEvaluationErrorsButNotParseErrors)
{
    TRLExpressionParser parser;
    QStringList messages;
    parser.OnException = [&](QObject*, RLError& error, QVariant& result) {
        messages << error.message();
        result = -1;
    };
    // The handler's result replaces the failed value, so both the division and the undefined name
    // give -1.
    EXPECT_EQ(text(parser.Evaluate(u"1 / 0"_s)), u"-1"_s);
    EXPECT_EQ(text(parser.Evaluate(u"nowhere"_s)), u"-1"_s);
    // "1..2" fails while parsing, before evaluation begins, so it throws without reaching
    // OnException.
    EXPECT_THROW(parser.Evaluate(u"1..2"_s), RLParserError);
    EXPECT_EQ(messages, (QStringList{u"Floating point division by zero"_s,
                                     u"Undefined identifier \"nowhere\""_s}));
}

TEST(ParserEvents, ExpressionIsParsedOnceUntilItChanges)
{
    TRLExpressionParser parser;
    int tokens = 0;
    // "n := n + 1" has five tokens, so a count of 5 after two evaluations shows the text was
    // tokenized only once.
    parser.OnToken = [&](QObject*, QString&, TRLParserTokenKind&) { ++tokens; };
    parser.SetExpression(u"n := n + 1"_s);
    parser.Values().Set(u"n"_s, 0);
    EXPECT_EQ(text(parser.ExpressionValue()), u"1"_s);
    EXPECT_EQ(text(parser.ExpressionValue()), u"2"_s);
    EXPECT_EQ(tokens, 5);
    // Variables outlive the expression change: n is 2 by now, giving 20.
    parser.SetExpression(u"n * 10"_s);
    EXPECT_EQ(text(parser.ExpressionValue()), u"20"_s);
}

}  // namespace
}  // namespace rl
