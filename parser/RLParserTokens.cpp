/*
 * Cuts formula text into tokens, with one index into the text shared by all the readers. readToken
 * skips blanks and picks a reader by the first character. A reader that reads one character past
 * its token steps back with unread, so each token starts where the last one ended. Next hands
 * identifiers, numbers, literals, operators and unknown tokens to the filter, which may change
 * their text and kind; brackets, block marks and the end of the text bypass it.
 */
#include "parser/RLParserTokens.h"

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isLetter(QChar c)
{
    // Only ASCII letters and '_' count: any other letter falls through to punctuationKind and
    // comes out as tkUnknown.
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isOperatorChar(QChar c)
{
    return u"!#&*+-/<=>\\^|"_s.contains(c);
}

std::optional<TRLParserToken> keyword(const QString& name)
{
    struct Keyword {
        QString name;
        TRLParserToken token;
    };
    static const Keyword keywords[] = {
        {u"not"_s, {u"!"_s, tkOperator}},   {u"and"_s, {u"&"_s, tkOperator}},
        {u"or"_s, {u"|"_s, tkOperator}},    {u"div"_s, {u"/"_s, tkOperator}},
        {u"begin"_s, {u"{"_s, tkCodeEnter}}, {u"end"_s, {u"}"_s, tkCodeExit}},
    };
    for (const Keyword& k : keywords) {
        // Keywords are matched only against a whole identifier, in any case: "AND" gives "&", but
        // "android" stays an identifier.
        if (name.compare(k.name, Qt::CaseInsensitive) == 0)
            return k.token;
    }
    return std::nullopt;
}

TRLParserTokenKind punctuationKind(QChar c)
{
    switch (c.unicode()) {
    case u'(': return tkEnterBrackets;
    case u')': return tkExitBrackets;
    case u',': return tkBracketsBreak;
    case u'{': return tkCodeEnter;
    case u';': return tkCodeBreak;
    case u'}': return tkCodeExit;
    default: return tkUnknown;
    }
}

// What a number has shown so far, to refuse a second point, exponent or sign.
struct NumberShape {
    bool point = false;
    bool exponent = false;
    bool sign = false;
    QChar previous;
};

}  // namespace

QString messageAt(const QString& message, int position)
{
    return message + QString::number(position) + u'!';
}

TRLParserTokenReader::TRLParserTokenReader(QString text, TRLTokenFilter filter)
    : m_text(std::move(text)), m_filter(std::move(filter))
{
}

std::optional<QChar> TRLParserTokenReader::read()
{
    // At the end nothing is read and the index stays put, so a caller may unread only after a
    // character came back.
    if (atEnd())
        return std::nullopt;
    return m_text.at(m_index++);
}

std::optional<QChar> TRLParserTokenReader::readNonBlank()
{
    // Blanks are skipped here, so blanks may also stand between the two characters of "<=", ":="
    // or a doubled quote.
    while (!atEnd() && isBlank(m_text.at(m_index)))
        ++m_index;
    return read();
}

TRLParserToken TRLParserTokenReader::Next()
{
    TRLParserToken token = readToken();
    switch (token.kind) {
    case tkIdentifier:
    case tkValue:
    case tkLiteral:
    case tkOperator:
    case tkUnknown:
        if (m_filter)
            m_filter(token.text, token.kind);
        break;
    default:
        break;
    }
    return token;
}

TRLParserToken TRLParserTokenReader::readToken()
{
    // Only the end of the text ends it: a NUL inside is a character like any
    // other.
    const std::optional<QChar> next = readNonBlank();
    if (!next)
        return {};
    const QChar c = *next;
    if (isLetter(c))
        return readIdentifier(c);
    if (isDigit(c))
        return readNumber(c);
    if (c == u'"' || c == u'\'')
        return readLiteral(c);
    if (isOperatorChar(c))
        return readOperator(c);
    if (c == u':')
        return readColon();
    return {QString(c), punctuationKind(c)};
}

TRLParserToken TRLParserTokenReader::readIdentifier(QChar first)
{
    QString name(first);
    for (std::optional<QChar> c = read(); c; c = read()) {
        // A '.' may continue an identifier, so "Orders.Total" is one identifier. A digit cannot
        // start one, since readToken sends digits to readNumber.
        if (!isLetter(*c) && !isDigit(*c) && *c != u'.') {
            unread();
            break;
        }
        name += *c;
    }
    if (std::optional<TRLParserToken> k = keyword(name))
        return *k;
    return {name, tkIdentifier};
}

TRLParserToken TRLParserTokenReader::readNumber(QChar first)
{
    QString number(first);
    NumberShape shape;
    shape.previous = first;
    // Trace "1.5e-3": the point, the exponent letter and the sign right after it all join, giving
    // one token. For "1-2" the '-' is no exponent sign, so it is unread and "1" ends; "1.2.3"
    // raises at the second point.
    for (std::optional<QChar> next = read(); next; next = read()) {
        const QChar c = *next;
        const bool exponentLetter = c == u'e' || c == u'E';
        const bool sign = c == u'+' || c == u'-';
        const bool bad = (c == u'.' && (shape.point || shape.exponent))
                         || (exponentLetter && shape.exponent) || (sign && shape.sign);
        if (bad)
            throw RLParserError(messageAt(u"Incorrect number format at "_s, Position()));
        // A sign belongs to the number only right after its exponent letter.
        const bool exponentSign = sign && (shape.previous == u'e' || shape.previous == u'E');
        if (!isDigit(c) && c != u'.' && !exponentLetter && !exponentSign) {
            unread();
            break;
        }
        shape.point = shape.point || c == u'.';
        shape.exponent = shape.exponent || exponentLetter;
        shape.sign = shape.sign || sign;
        shape.previous = c;
        number += c;
    }
    return {number, tkValue};
}

TRLParserToken TRLParserTokenReader::readLiteral(QChar quote)
{
    QString text;
    for (;;) {
        const std::optional<QChar> c = read();
        if (!c)
            break;
        if (*c != quote) {
            text += *c;
            continue;
        }
        // The quote again, after optional blanks, is one quote character.
        const std::optional<QChar> after = readNonBlank();
        // Trace 'a' 'b': after a, a quote, a blank and a quote add one quote, and the closing
        // quote ends the literal, giving a'b. A literal with no closing quote ends at the end of
        // the text without an error.
        if (after != quote) {
            if (after)
                unread();
            break;
        }
        text += quote;
    }
    return {text, tkLiteral};
}

TRLParserToken TRLParserTokenReader::readOperator(QChar first)
{
    QString op(first);
    if (first == u'<' || first == u'>') {
        const std::optional<QChar> next = readNonBlank();
        // Only "<=", ">=" and "<>" join; in "><" the '<' is unread and becomes an operator of its
        // own.
        if (next == u'=' || (first == u'<' && next == u'>'))
            op += *next;
        else if (next)
            unread();
    }
    return {op, tkOperator};
}

TRLParserToken TRLParserTokenReader::readColon()
{
    const std::optional<QChar> next = readNonBlank();
    if (next == u'=')
        return {u":="_s, tkOperator};
    if (next)
        unread();
    // A lone ':' is tkUnknown, which the filter sees and may still turn into another kind.
    return {u":"_s, tkUnknown};
}

}  // namespace rl
