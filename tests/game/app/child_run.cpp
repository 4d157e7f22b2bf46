/*
 * Runs a program with both its output streams on one pipe and gathers what it prints in log_. The
 * constructor forks and keeps the read end; WaitFor and Wait both pull text through ReadSome, so
 * the log grows only while one of them runs. pid_ and status_ together tell whether the child is
 * still to be reaped: Signal and the destructor's kill apply only while status_ is negative.
 */
#include "child_run.h"

#include <chrono>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace game::test {

std::string RopeGame() { return ROPE_GAME_PATH; }

ChildRun::ChildRun(const std::string& program, const std::vector<std::string>& args,
                   const std::vector<std::pair<std::string, std::string>>& environment) {
    // Everything the child needs is made before the fork: after it only exec.
    std::vector<std::string> entries;
    for (char** at = environ; *at != nullptr; ++at) {
        const std::string entry = *at;
        bool replaced = false;
        // The "=" is part of the comparison: an override of HOME drops "HOME=/root" but keeps
        // "HOMEPAGE=x".
        for (const auto& [name, value] : environment) replaced = replaced || entry.starts_with(name + "=");
        if (!replaced) entries.push_back(entry);
    }
    for (const auto& [name, value] : environment) entries.push_back(name + "=" + value);
    std::vector<char*> envp;
    // These pointers lead into the strings of entries, which must not change or grow from here to
    // the exec.
    for (std::string& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(pipeEnds[1], 1);
        ::dup2(pipeEnds[1], 2);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    // The parent's write end is closed by now; while it stayed open, read would never report the
    // end of the output.
    out_ = pipeEnds[0];
}

ChildRun::~ChildRun() {
    if (pid_ > 0 && status_ < 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
}

bool ChildRun::ReadSome(int milliseconds) {
    if (out_ < 0) return false;
    pollfd wait{out_, POLLIN, 0};
    // Silence is not the end: a timeout gives true, and the callers check their own deadlines.
    if (::poll(&wait, 1, milliseconds) <= 0) return true;
    char buffer[4096];
    const ssize_t got = ::read(out_, buffer, sizeof buffer);
    if (got <= 0) return false;
    log_.append(buffer, static_cast<size_t>(got));
    return true;
}

bool ChildRun::WaitFor(const std::string& text, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (log_.find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > end || !ReadSome(100)) return log_.find(text) != std::string::npos;
    }
    return true;
}

void ChildRun::Signal(int signal) {
    if (pid_ > 0 && status_ < 0) ::kill(pid_, signal);
}

int ChildRun::Wait(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Reading before waitpid keeps the child from blocking on a full pipe.
    while (ReadSome(100) && std::chrono::steady_clock::now() < end) {
    }
    if (pid_ <= 0) return -1;
    if (status_ < 0) {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // Exit code 3 gives 3, and SIGTERM (15) gives 143. Storing it lets a second Wait answer
        // without reaping again.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return status_;
}

} // namespace game::test
