#pragma once

#include <sys/types.h>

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

// The program started as RunProgram starts it, its output thrown away, left running until it is
// killed: by Kill, or when this goes.
class RunningProgram {
  public:
    RunningProgram(const std::string& program, const std::vector<std::string>& args);
    ~RunningProgram() { Kill(); }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Whether it is still running (false once it ended by itself or was killed).
    bool Running();
    void Kill();
    // The exit code it ended with by itself; -1 while it runs or when a signal ended it.
    int ExitCode() const { return exitCode_; }

  private:
    pid_t pid_ = -1;
    int exitCode_ = -1;
};

}  // namespace testing_support
