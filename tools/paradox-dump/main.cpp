/*
 * Command-line entry point that parses an optional --codepage value and one table path, opens the
 * table and writes it to standard output as CSV. The CSV is built completely before anything is
 * written. An RLError raised while reading any record therefore leaves standard output empty, and
 * a single line goes to standard error instead.
 */
#include "CsvTable.h"

#include "common/RLCommandInfo.h"
#include "common/RLError.h"

#include <cstdio>
#include <cstring>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

// Status for a table that cannot be opened or read; argument errors get whatever reportUsage
// returns.
constexpr int exitUnreadable = 1;

const rl::CommandInfo& info()
{
    static const rl::CommandInfo texts{
        .portuguese = {u"[--codepage N] TABELA.DB"_s,
                       u"Escreve uma tabela Paradox como CSV na saída padrão: uma linha de cabeçalho\n"
                       u"com os nomes dos campos, depois uma linha por registro. Os textos são\n"
                       u"decodificados da página de código da tabela, ou da página de código N com\n"
                       u"--codepage (437, 850, 1252, ...).\n"
                       u"Uma tabela que não pode ser lida dá uma linha na saída de erros, nada na\n"
                       u"saída padrão e código de saída 1; argumentos errados dão código 2."_s},
        .english = {u"[--codepage N] TABLE.DB"_s,
                    u"Prints a Paradox table as CSV on standard output: a header line with the\n"
                    u"field names, then one line per record. Texts are decoded from the table's\n"
                    u"code page, or from code page N with --codepage (437, 850, 1252, ...).\n"
                    u"A table that cannot be read gives one line on standard error, nothing on\n"
                    u"standard output and exit status 1; wrong arguments give status 2."_s},
        .french = {u"[--codepage N] TABLE.DB"_s,
                   u"Écrit une table Paradox en CSV sur la sortie standard : une ligne d'en-tête\n"
                   u"avec les noms des champs, puis une ligne par enregistrement. Les textes sont\n"
                   u"décodés depuis la page de code de la table, ou depuis la page de code N avec\n"
                   u"--codepage (437, 850, 1252, ...).\n"
                   u"Une table illisible donne une ligne sur la sortie d'erreur, rien sur la\n"
                   u"sortie standard et le code de sortie 1 ; de mauvais arguments donnent 2."_s},
        .spanish = {u"[--codepage N] TABLA.DB"_s,
                    u"Escribe una tabla Paradox como CSV en la salida estándar: una línea de\n"
                    u"cabecera con los nombres de los campos y luego una línea por registro. Los\n"
                    u"textos se decodifican de la página de códigos de la tabla, o de la página\n"
                    u"de códigos N con --codepage (437, 850, 1252, ...).\n"
                    u"Una tabla que no se puede leer da una línea en la salida de errores, nada\n"
                    u"en la salida estándar y estado de salida 1; argumentos erróneos dan 2."_s},
    };
    return texts;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const auto status = rl::answerInfoRequest(argc, argv, info()))
        return *status;
    // Stays 0 when the option is absent, and that 0 is what ParadoxTable::open then receives.
    int codePage = 0;
    int arg = 1;
    if (arg < argc && std::strcmp(argv[arg], "--codepage") == 0) {
        if (arg + 1 >= argc)
            return rl::reportUsage(argv[0], info());
        try {
            // std::stoi throws for text with no leading number or for a value outside int, and
            // both become a usage error. Negative values pass here and are refused below.
            codePage = std::stoi(argv[arg + 1]);
        } catch (const std::exception&) {
            return rl::reportUsage(argv[0], info());
        }
        // Skips the option and its value, so arg now points at the table path: "prog --codepage
        // 850 T.DB" leaves arg at 3 with argc 4, which the check below accepts. When no argument
        // is left, arg + 1 != argc is true and short-circuits before argv[arg] is read.
        arg += 2;
    }
    // An option it does not know is a mistake, not a table name (./--x reads one).
    if (arg + 1 != argc || codePage < 0 || std::strncmp(argv[arg], "--", 2) == 0)
        return rl::reportUsage(argv[0], info());
    try {
        // The path is decoded with the local 8-bit encoding.
        const auto table = rl::platform::paradox::ParadoxTable::open(QString::fromLocal8Bit(argv[arg]), codePage);
        const QByteArray csv = rl::tools::tableAsCsv(*table);
        std::fwrite(csv.constData(), 1, csv.size(), stdout);
        return 0;
    } catch (const rl::RLError& error) {
        QString line = error.message();
        // Newlines in the message become spaces so the error stays on one line of standard error.
        line.replace(u'\n', u' ');
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        return exitUnreadable;
    }
}
