#include "CsvTable.h"

#include "common/RLCommandInfo.h"
#include "common/RLError.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int exitUnreadable = 1;

constexpr rl::CommandInfo info{
    "[--codepage N] TABLE.DB",
    "Prints a Paradox table as CSV on standard output: a header line with the\n"
    "field names, then one line per record. Texts are decoded from the table's\n"
    "code page, or from code page N with --codepage (437, 850, 1252, ...).\n"
    "A table that cannot be read gives one line on standard error, nothing on\n"
    "standard output and exit status 1; wrong arguments give status 2."};

}  // namespace

int main(int argc, char** argv)
{
    if (const auto status = rl::answerInfoRequest(argc, argv, info))
        return *status;
    int codePage = 0;
    int arg = 1;
    if (arg < argc && std::strcmp(argv[arg], "--codepage") == 0) {
        if (arg + 1 >= argc)
            return rl::reportUsage(argv[0], info);
        try {
            codePage = std::stoi(argv[arg + 1]);
        } catch (const std::exception&) {
            return rl::reportUsage(argv[0], info);
        }
        arg += 2;
    }
    // An option it does not know is a mistake, not a table name (./--x reads one).
    if (arg + 1 != argc || codePage < 0 || std::strncmp(argv[arg], "--", 2) == 0)
        return rl::reportUsage(argv[0], info);
    try {
        const auto table = rl::platform::paradox::ParadoxTable::open(QString::fromLocal8Bit(argv[arg]), codePage);
        const QByteArray csv = rl::tools::tableAsCsv(*table);
        std::fwrite(csv.constData(), 1, csv.size(), stdout);
        return 0;
    } catch (const rl::RLError& error) {
        QString line = error.message();
        line.replace(u'\n', u' ');
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        return exitUnreadable;
    }
}
