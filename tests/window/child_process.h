// A program run by a test: started with extra environment and its output in a log file, stopped (and
// reaped) for sure, also when the test fails half-way or the test program dies.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace wintest {

class ChildProcess {
  public:
    ChildProcess() = default;
    ~ChildProcess();  // kills it if it still runs
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // `env` holds NAME=VALUE entries set on top of ours; stdout and stderr go to `log`. `keepFd` stays
    // open in the child (e.g. the pipe Xvfb writes its display number to).
    bool start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
               const std::string& log, int keepFd = -1);
    bool running();
    // SIGTERM, then SIGKILL after `graceSeconds`; the wait status (also when it had ended by itself).
    int stop(double graceSeconds);
    // Waits up to `seconds` for it to end by itself; true when it did.
    bool waitExit(double seconds);
    int status() const { return status_; }

  private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// "exit 0", "killed by signal 9", ...
std::string describeStatus(int status);
// True when `program` is an executable file in one of the $PATH folders.
bool onPath(const std::string& program);
std::string readFile(const std::string& path);

}  // namespace wintest
