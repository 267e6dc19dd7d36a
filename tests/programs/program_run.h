#pragma once

#include <string>
#include <vector>

namespace testing_support {

// How a program run ended: its exit code, or the signal that ended it, and what it wrote on its
// standard output and error together.
struct ProgramRun {
    int exitCode = -1;  // -1 when a signal ended it
    int signal = 0;
    std::string output;
};

// Runs the program with these arguments (no shell between), with leak checking off: the windowed
// libraries keep allocations the checker cannot place.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args);

}  // namespace testing_support
