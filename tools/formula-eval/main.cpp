/*
 * Evaluates each line of standard input as a formula with one long-lived parser and writes one
 * output line per input line: the value's text, or a language-dependent error prefix followed by
 * the message. The help texts and that prefix come from one four-language table, which is turned
 * once into the rl::CommandInfo used both by the info-request check and by the usage report.
 */
#include "common/RLCommandInfo.h"
#include "common/RLLanguageTable.h"
#include "parser/RLParser.h"
#include "parser/RLParserText.h"

#include <cstdio>
#include <iostream>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

// Per-language texts: the command's help texts plus the prefix written before an evaluation
// error's message.
struct FormulaTexts {
    rl::CommandTexts command;
    QString errorPrefix;
};

const rl::RLLanguageTable<FormulaTexts>& formulaTexts()
{
    static const rl::RLLanguageTable<FormulaTexts> table{
        .portuguese = {{u"< FÓRMULAS"_s,
                        u"Avalia cada linha da entrada padrão como uma fórmula de relatório e\n"
                        u"escreve uma linha para cada: o valor, ou \"erro: \" e a mensagem. Todas\n"
                        u"as linhas usam o mesmo analisador, então uma variável atribuída numa\n"
                        u"linha continua lá na seguinte."_s},
                       u"erro: "_s},
        .english = {{u"< FORMULAS"_s,
                     u"Evaluates each line of standard input as a report formula and prints one\n"
                     u"line for each: the value, or \"error: \" and the message. All lines share\n"
                     u"one parser, so a variable assigned on one line is there on the next."_s},
                    u"error: "_s},
        .french = {{u"< FORMULES"_s,
                    u"Évalue chaque ligne de l'entrée standard comme une formule de rapport et\n"
                    u"écrit une ligne pour chacune : la valeur, ou « erreur : » et le message.\n"
                    u"Toutes les lignes partagent un analyseur : une variable affectée sur une\n"
                    u"ligne est encore là sur la suivante."_s},
                   u"erreur : "_s},
        .spanish = {{u"< FÓRMULAS"_s,
                     u"Evalúa cada línea de la entrada estándar como una fórmula de informe y\n"
                     u"escribe una línea por cada una: el valor, o \"error: \" y el mensaje.\n"
                     u"Todas las líneas comparten un analizador, así que una variable asignada\n"
                     u"en una línea sigue ahí en la siguiente."_s},
                    u"error: "_s},
    };
    return table;
}

const rl::CommandInfo& info()
{
    static const rl::CommandInfo texts = rl::commandInfoOf(formulaTexts());
    return texts;
}

}  // namespace

int main(int argc, char** argv)
{
    // answerInfoRequest yields a status only when it has handled the call itself, and that status
    // is returned unchanged.
    if (const auto status = rl::answerInfoRequest(argc, argv, info()))
        return *status;
    // Any argument left over is a usage error, because formulas come only from standard input.
    if (argc > 1)
        return rl::reportUsage(argv[0], info());
    // Created once outside the loop, so state the parser keeps, such as assigned variables,
    // carries from one line to the next.
    rl::TRLExpressionParser parser;
    std::string line;
    while (std::getline(std::cin, line)) {
        QString out;
        try {
            // The line is decoded as UTF-8. Only RLError is caught here; any other exception
            // leaves main and ends the program.
            out = rl::formulaValueText(parser.Evaluate(QString::fromUtf8(line)));
        } catch (const rl::RLError& error) {
            out = formulaTexts().chosen().errorPrefix + error.message();
        }
        // Written as UTF-8 bytes whatever the locale, with one line per input line even on error,
        // so output lines pair up with input lines.
        const QByteArray bytes = out.toUtf8();
        std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
        std::fputc('\n', stdout);
    }
    return 0;
}
