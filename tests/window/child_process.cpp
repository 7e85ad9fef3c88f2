/*
 * Forks a program, sends its output to a log file and reaps it, with one pid and one wait status
 * as the whole state. A positive pid_ stands for a child not yet reaped. running() and stop()
 * reset it to -1 as soon as they have collected the status, so a later signal can't reach a
 * process that got the same number.
 */
#include "tests/window/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace wintest {

namespace {

// Runs in the forked child and ends in execvp or _exit, so control never returns into the copy of
// the test program.
[[noreturn]] void runChild(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                           const std::string& log, int keepFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test program killed by its time limit leaves nothing behind
    for (const std::string& e : env) {
        auto eq = e.find('=');
        if (eq != std::string::npos) setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
    }
    int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        dup2(fd, 1);
        dup2(fd, 2);
        close(fd);
    }
    // Clears close-on-exec, so the descriptor survives execvp under the same number.
    if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when execvp fails; _exit skips the exit handlers and stdio buffers inherited
    // from the parent.
    _exit(127);
}

}  // namespace

ChildProcess::~ChildProcess() {
    stop(2);
}

bool ChildProcess::start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         const std::string& log, int keepFd) {
    if (argv.empty() || pid_ > 0) return false;
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) runChild(argv, env, log, keepFd);
    pid_ = pid;
    status_ = -1;
    return true;
}

bool ChildProcess::running() {
    if (pid_ <= 0) return false;
    int status = 0;
    // With WNOHANG, 0 means the child still lives. Its pid means it has ended and is reaped by
    // this very call, so the status must be kept now.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
        pid_ = -1;
        return false;
    }
    return true;
}

bool ChildProcess::waitExit(double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (running()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

int ChildProcess::stop(double graceSeconds) {
    // The child may have ended by itself; running() has then stored its final status.
    if (!running()) return status_;
    kill(pid_, SIGTERM);
    if (!waitExit(graceSeconds)) {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        status_ = status;
        pid_ = -1;
    }
    return status_;
}

// Takes a raw wait status, not an exit code: 256 reads "exit 1", 9 reads "killed by signal 9".
std::string describeStatus(int status) {
    if (status == -1) return "still running";
    if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

// A file that can't be opened gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace wintest
