#include "common/RLCommandInfo.h"

#include "rl/Version.h"

#include <cstdio>
#include <cstring>

namespace rl {

namespace {

constexpr int usageStatus = 2;

const char* commandName(const char* argv0)
{
    const char* slash = std::strrchr(argv0, '/');
    return slash ? slash + 1 : argv0;
}

}  // namespace

std::optional<int> answerInfoRequest(int argc, char** argv, const CommandInfo& info)
{
    if (argc < 2)
        return std::nullopt;
    const char* name = commandName(argv[0]);
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %s\n", name, programVersion);
        return 0;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::printf("usage: %s %s\n\n%s\n\n"
                    "  -h, --help  show this help and exit\n"
                    "  --version   show the version and exit\n",
                    name, info.synopsis, info.description);
        return 0;
    }
    return std::nullopt;
}

int reportUsage(const char* argv0, const CommandInfo& info)
{
    const char* name = commandName(argv0);
    std::fprintf(stderr, "usage: %s %s\nTry '%s --help'.\n", name, info.synopsis, name);
    return usageStatus;
}

}  // namespace rl
