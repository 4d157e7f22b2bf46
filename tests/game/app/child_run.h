#pragma once
// The game binary run as a child process, its log (standard error and
// output) read as it comes:
//
//   ChildRun run(RopeGame(), {"--headless", "--save-dir", folder}, {{"HOME", folder}});
//   ASSERT_TRUE(run.WaitFor("Autoplay: Level2", 120));
//   run.Signal(SIGTERM);
//   EXPECT_EQ(run.Wait(), 0);

#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace game::test {

// The rope_game binary built beside the tests.
std::string RopeGame();

class ChildRun {
public:
    ChildRun(const std::string& program, const std::vector<std::string>& args,
             const std::vector<std::pair<std::string, std::string>>& environment);
    ~ChildRun();
    ChildRun(const ChildRun&) = delete;
    ChildRun& operator=(const ChildRun&) = delete;

    // Reads until the log holds `text` or `seconds` pass; true when it does.
    bool WaitFor(const std::string& text, double seconds);
    void Signal(int signal);
    // Reads to the end and waits; the exit code, or 128 + the signal that ended it.
    int Wait(double seconds = 600);
    const std::string& Log() const { return log_; }

private:
    // Reads what is there within `milliseconds`; false at the end of the output.
    bool ReadSome(int milliseconds);

    pid_t pid_ = -1;
    int out_ = -1;
    std::string log_;
    int status_ = -1;
};

} // namespace game::test
