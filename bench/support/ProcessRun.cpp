/*
 * Runs a program as a child with posix_spawn, waits for it with wait4 and fills a ProcessRun from
 * the steady clock and the child's resource usage. When the spawn or the wait fails, the run keeps
 * its defaults, with ok false.
 */
#include "bench/support/ProcessRun.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>

extern char** environ;

namespace rl::bench {

namespace {

double seconds(const timeval& t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

}  // namespace

ProcessRun runProgram(const std::string& program, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    // argv points into the strings held by arguments, so arguments must not change while argv is
    // in use.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    ProcessRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return run;
    int status = 0;
    rusage usage{};
    // wait4 gives this child's own usage, so ru_maxrss is its peak and not the caller's.
    if (wait4(child, &status, 0, &usage) != child)
        return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.peakMegabytes = double(usage.ru_maxrss) / 1024;  // kilobytes on Linux
    // Death by a signal counts as not ok, as does any nonzero status.
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

}  // namespace rl::bench
