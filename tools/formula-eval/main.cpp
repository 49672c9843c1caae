#include "common/RLCommandInfo.h"
#include "parser/RLParser.h"
#include "parser/RLParserText.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

constexpr rl::CommandInfo info{
    "< FORMULAS",
    "Evaluates each line of standard input as a report formula and prints one\n"
    "line for each: the value, or \"error: \" and the message. All lines share\n"
    "one parser, so a variable assigned on one line is there on the next."};

}  // namespace

int main(int argc, char** argv)
{
    if (const auto status = rl::answerInfoRequest(argc, argv, info))
        return *status;
    if (argc > 1)
        return rl::reportUsage(argv[0], info);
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
