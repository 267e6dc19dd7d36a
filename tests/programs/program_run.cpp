/*
 * Runs a program in a forked child whose standard output and error share one pipe, reads that pipe
 * to its end, then waits for the child and records its exit code or signal.
 */
#include "program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace testing_support {

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args) {
    ProgramRun run;
    int ends[2];
    if (::pipe(ends) != 0) {
        return run;
    }
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) {
        argv.push_back(arg.data());
    }
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(ends[1], STDOUT_FILENO);
        ::dup2(ends[1], STDERR_FILENO);
        ::close(ends[0]);
        ::close(ends[1]);
        ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(ends[1]);
    char buffer[4096];
    ssize_t count = 0;
    // Reading comes before waiting: a child that filled the pipe would block and never exit.
    while ((count = ::read(ends[0], buffer, sizeof buffer)) > 0) {
        run.output.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(ends[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        run.signal = WTERMSIG(status);
    }
    return run;
}

}  // namespace testing_support
