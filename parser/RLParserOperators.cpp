/*
 * Maps operator tokens to node kinds and priorities through two fixed tables, searched by exact
 * text.
 */
#include "parser/RLParserOperators.h"

using namespace Qt::Literals::StringLiterals;

namespace rl {

std::optional<TRLOperatorEntry> operatorEntry(const QString& text, bool unary)
{
    struct Row {
        QString text;
        TRLParserNodeKind kind;
        int priority;
    };
    // "#" is a second spelling of "<>", with the same kind and priority; "!" appears here too, so
    // it is nkNot in any position.
    static const Row binary[] = {
        {u":="_s, nkAssign, 0},     {u"="_s, nkEqual, 1},         {u"<>"_s, nkNotEqual, 2},
        {u"#"_s, nkNotEqual, 2},    {u">"_s, nkGreater, 3},       {u"<"_s, nkLess, 4},
        {u">="_s, nkGreaterEqual, 5}, {u"<="_s, nkLessEqual, 6},  {u"|"_s, nkOr, 7},
        {u"&"_s, nkAnd, 8},         {u"+"_s, nkAdd, 9},           {u"-"_s, nkSubtract, 10},
        {u"*"_s, nkMultiply, 11},   {u"/"_s, nkDivide, 12},       {u"^"_s, nkPower, 13},
        {u"\\"_s, nkRoot, 14},      {u"!"_s, nkNot, 17},
    };
    static const Row unaryRows[] = {
        {u"+"_s, nkPlus, 15}, {u"-"_s, nkMinus, 16}, {u"!"_s, nkNot, 17},
    };
    // Only in unary position is the unary table searched first: "-" then gives nkMinus at 16,
    // elsewhere nkSubtract at 10.
    if (unary) {
        for (const Row& row : unaryRows) {
            if (row.text == text)
                return TRLOperatorEntry{row.kind, row.priority};
        }
    }
    for (const Row& row : binary) {
        if (row.text == text)
            return TRLOperatorEntry{row.kind, row.priority};
    }
    return std::nullopt;
}

}  // namespace rl
