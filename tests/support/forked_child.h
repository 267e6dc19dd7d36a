#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace testing_support {

// A child process running `body` with the write end of a pipe to report on; the parent reads the other
// end. The child never returns from its body; it is killed and reaped whichever way the test leaves it.
class ForkedChild {
  public:
    explicit ForkedChild(const std::function<void(int report)>& body) {
        int ends[2];
        if (::pipe(ends) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ends[0]);
            body(ends[1]);
            ::_exit(0);
        }
        ::close(ends[1]);
        report_ = ends[0];
    }
    ~ForkedChild() {
        Kill();
        if (report_ >= 0) {
            ::close(report_);
        }
    }
    ForkedChild(const ForkedChild&) = delete;
    ForkedChild& operator=(const ForkedChild&) = delete;

    bool Started() const { return pid_ > 0; }
    // What the child reported fits in a T: reads one, or false once the child is gone.
    template <typename T>
    bool Read(T& value) const {
        return report_ >= 0 && ::read(report_, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
    }
    void Kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

  private:
    pid_t pid_ = -1;
    int report_ = -1;
};

}  // namespace testing_support
