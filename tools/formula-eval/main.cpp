#include "parser/RLParser.h"
#include "parser/RLParserText.h"

#include <cstdio>
#include <iostream>
#include <string>

// Evaluates each line of standard input as a formula, all with one parser so
// that variables stay from line to line, and prints one line per formula:
// the value, or "error: " and the message.
int main()
{
    rl::TRLExpressionParser parser;
    std::string line;
    while (std::getline(std::cin, line)) {
        QString out;
        try {
            out = rl::formulaValueText(parser.Evaluate(QString::fromUtf8(line)));
        } catch (const rl::RLError& error) {
            out = QStringLiteral("error: ") + error.message();
        }
        const QByteArray bytes = out.toUtf8();
        std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
        std::fputc('\n', stdout);
    }
    return 0;
}
