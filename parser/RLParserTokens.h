#pragma once

#include "parser/RLParserTypes.h"

#include <QString>

#include <functional>
#include <optional>

namespace rl {

struct TRLParserToken {
    QString text;
    TRLParserTokenKind kind = tkNull;
};

// Hands a token over before the parser uses it; may change text and kind.
using TRLTokenFilter = std::function<void(QString& token, TRLParserTokenKind& kind)>;

// Splits a formula into tokens, reading one character ahead at most.
// Keywords (not, and, or, div, begin, end) come out as the operator or block
// token they stand for.
class TRLParserTokenReader {
public:
    explicit TRLParserTokenReader(QString text, TRLTokenFilter filter = {});

    TRLParserToken Next();
    // Characters read so far: the position that error messages give.
    int Position() const { return int(m_index); }

private:
    // The next character, none at the end of the text.
    std::optional<QChar> read();
    void unread() { --m_index; }
    bool atEnd() const { return m_index >= m_text.size(); }
    std::optional<QChar> readNonBlank();
    TRLParserToken readToken();
    TRLParserToken readIdentifier(QChar first);
    TRLParserToken readNumber(QChar first);
    TRLParserToken readLiteral(QChar quote);
    TRLParserToken readOperator(QChar first);
    TRLParserToken readColon();

    QString m_text;
    qsizetype m_index = 0;
    TRLTokenFilter m_filter;
};

// "Incorrect number format at 3!" and its kind: message + position + "!".
QString messageAt(const QString& message, int position);

}  // namespace rl
