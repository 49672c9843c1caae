/*
 * Answers --help, -h and --version and reports bad arguments for the command-line tools, in the
 * language of the chosen message table. The words every command shares come from one static table.
 * Each command passes its own synopsis and description as a CommandInfo, and both tables are
 * picked through chosen(). Text is converted to the local 8-bit encoding and written straight to
 * standard output or standard error.
 */
#include "common/RLCommandInfo.h"

#include "rl/Version.h"

#include <cstdio>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

constexpr int usageStatus = 2;

// The words every command's help and usage share.
struct CommandInfoTexts {
    QString Usage;
    QString TryHelp;
    QString HelpOption;
    QString VersionOption;
};

const CommandInfoTexts& sharedTexts()
{
    // Built on the first call. The designated initializers must follow RLLanguageTable's member
    // order.
    static const RLLanguageTable<CommandInfoTexts> table{
        .portuguese = {
            .Usage = u"uso: %1 %2"_s,
            .TryHelp = u"Experimente '%1 --help'."_s,
            .HelpOption = u"  -h, --help  mostra esta ajuda e termina"_s,
            .VersionOption = u"  --version   mostra a versão e termina"_s,
        },
        .english = {
            .Usage = u"usage: %1 %2"_s,
            .TryHelp = u"Try '%1 --help'."_s,
            .HelpOption = u"  -h, --help  show this help and exit"_s,
            .VersionOption = u"  --version   show the version and exit"_s,
        },
        .french = {
            .Usage = u"usage : %1 %2"_s,
            .TryHelp = u"Essayez « %1 --help »."_s,
            .HelpOption = u"  -h, --help  affiche cette aide et termine"_s,
            .VersionOption = u"  --version   affiche la version et termine"_s,
        },
        .spanish = {
            .Usage = u"uso: %1 %2"_s,
            .TryHelp = u"Pruebe '%1 --help'."_s,
            .HelpOption = u"  -h, --help  muestra esta ayuda y termina"_s,
            .VersionOption = u"  --version   muestra la versión y termina"_s,
        },
    };
    return table.chosen();
}

QString commandName(const char* argv0)
{
    // Keeps only what follows the last '/', e.g. "/opt/tools/report" gives "report".
    const char* slash = std::strrchr(argv0, '/');
    return QString::fromLocal8Bit(slash ? slash + 1 : argv0);
}

void print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    // fwrite copies the exact byte count, so a '%' in a translated text is written as it stands,
    // which a printf format would not do.
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
}

}  // namespace

std::optional<int> answerInfoRequest(int argc, char** argv, const CommandInfo& info)
{
    // Only argv[1] is checked. A flag after another argument is not answered here and is left to
    // the command.
    if (argc < 2)
        return std::nullopt;
    const QString name = commandName(argv[0]);
    if (std::strcmp(argv[1], "--version") == 0) {
        // Started as ./report, this prints "report", a space and programVersion on one line.
        print(stdout, name + u' ' + QString::fromLatin1(programVersion) + u'\n');
        return 0;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        const CommandInfoTexts& shared = sharedTexts();
        const CommandTexts& command = info.chosen();
        // Usage line, a blank line, the description, a blank line, then the two option lines.
        print(stdout, shared.Usage.arg(name, command.synopsis) + u"\n\n"_s + command.description + u"\n\n"_s
                          + shared.HelpOption + u'\n' + shared.VersionOption + u'\n');
        return 0;
    }
    return std::nullopt;
}

int reportUsage(const char* argv0, const CommandInfo& info)
{
    const QString name = commandName(argv0);
    // The shared table is fetched twice, and each fetch picks the same language.
    print(stderr, sharedTexts().Usage.arg(name, info.chosen().synopsis) + u'\n' + sharedTexts().TryHelp.arg(name)
                      + u'\n');
    return usageStatus;
}

}  // namespace rl
