/*
 * Starts programs as child processes by fork and exec. RunProgram reads the child's output through
 * a pipe until it closes, then collects its exit status; RunningProgram sends the output to
 * /dev/null and keeps the process id, to poll or kill the child later.
 */
#include "program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace testing_support {

namespace {

// The program in a child with its standard output and error on `output`; -1 when it could not fork.
pid_t Start(const std::string& program, const std::vector<std::string>& args, int output) {
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) {
        // argv points into the strings of `all`, which must not change or go before execv has used
        // them.
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args) {
    ProgramRun run;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return run;
    }
    const pid_t pid = Start(program, args, ends[1]);
    ::close(ends[1]);
    char buffer[4096];
    ssize_t count = 0;
    // Read to the end before waiting: a child blocked on a full pipe would never exit. The end
    // comes only because the parent closed its own write end above.
    while (pid > 0 && (count = ::read(ends[0], buffer, sizeof buffer)) > 0) {
        run.output.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(ends[0]);
    int status = 0;
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) {
        return run;
    }
    if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        run.signal = WTERMSIG(status);
    }
    return run;
}

RunningProgram::RunningProgram(const std::string& program, const std::vector<std::string>& args) {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) {
        pid_ = Start(program, args, nowhere);
        ::close(nowhere);
    }
}

bool RunningProgram::Running() {
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child runs. Once it is reaped its id may be
    // reused, so pid_ is reset and Kill cannot hit a stranger.
    if (pid_ > 0 && ::waitpid(pid_, &status, WNOHANG) == pid_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        pid_ = -1;
    }
    return pid_ > 0;
}

void RunningProgram::Kill() {
    // Does nothing once the child was reaped, so the destructor may follow an earlier Kill.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

}  // namespace testing_support
