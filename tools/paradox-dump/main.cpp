#include "CsvTable.h"

#include "common/RLError.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int exitUnreadable = 1;
constexpr int exitUsage = 2;

int usage()
{
    std::fputs("usage: paradox-dump [--codepage N] TABLE.DB\n", stderr);
    return exitUsage;
}

}  // namespace

// Prints a Paradox table as CSV on standard output. A table that cannot be
// read gives one line on standard error and nothing on standard output.
int main(int argc, char** argv)
{
    int codePage = 0;
    int arg = 1;
    if (arg < argc && std::strcmp(argv[arg], "--codepage") == 0) {
        if (arg + 1 >= argc)
            return usage();
        try {
            codePage = std::stoi(argv[arg + 1]);
        } catch (const std::exception&) {
            return usage();
        }
        arg += 2;
    }
    if (arg + 1 != argc || codePage < 0)
        return usage();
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
