#pragma once

#include <string>
#include <vector>

namespace rl::bench {

// One run of a program, process start included: its wall and processor
// time, its peak resident size, and whether it ended with status 0.
struct ProcessRun {
    double seconds = 0;
    double cpuSeconds = 0;
    double peakMegabytes = 0;
    bool ok = false;
};

// Runs program with arguments (the program's name is added first) and
// waits for it.
ProcessRun runProgram(const std::string& program, std::vector<std::string> arguments);

}  // namespace rl::bench
