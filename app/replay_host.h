// Runs the game headless from a touch script: no window, no audio device (the recording audio), fixed
// frames of simulated time, touches in the running layer's space, and a trace of what happened.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/replay_script.h"
#include "app/trace_format.h"
#include "engine/audio.h"
#include "engine/geometry.h"
#include "engine/platform.h"
#include "engine/stage.h"

class AppShell;

namespace eng {
class OffscreenCanvas;
}

namespace replay {

struct RunOptions {
    std::string tracePath;  // "" none, "-" stdout
    std::string shotsDir;   // "" none: else a numbered PNG each simulated second
    std::uint32_t seed = 1;
    int fps = 60;
    eng::Size screen{1080, 1920};
    std::optional<int> startCharacter;  // CHARNO before start-up
    std::optional<int> startLevel;      // the level the first loading screen opens
};

// Exit statuses of a run.
constexpr int kExitOk = 0;
constexpr int kExitExpectationFailed = 1;
constexpr int kExitMalformed = 2;

class ReplayHost {
  public:
    explicit ReplayHost(RunOptions options);
    ~ReplayHost();
    ReplayHost(const ReplayHost&) = delete;
    ReplayHost& operator=(const ReplayHost&) = delete;

    // Launches the game and runs the commands; the status is one of the kExit values. Messages go to
    // stderr, naming the script line.
    int run(const Script& script, const std::string& scriptName);

    eng::Stage& stage() { return *stage_; }
    double now() const { return now_; }

    // For a host that makes its own touches (the autoplayer): the launch of run(), one advance of the
    // clock at a time (with the shots), the end of the game, and the trace whose events it watches.
    void startGame() { launch(); }
    void advanceBy(double seconds) { advance(seconds); }
    bool gameEnded() const { return ended(); }
    TraceWriter& trace() { return trace_; }
    // A trace line or a screenshot could not be written: the run ends. The message to show, naming
    // the file ("" for a screenshot, whose writer has said so already).
    bool writeFailed() const { return trace_.failed() || shotFailed_; }
    std::string writeFailure() const { return trace_.error(); }
    const RunOptions& options() const { return options_; }

  private:
    void launch();
    bool execute(const Command& c);  // false: an expectation failed
    void advance(double seconds);
    void frame(double dt);
    eng::Vec2 toDesign(double x, double y) const;
    std::string sceneName() const;
    void noteState(double time);
    void noteSteps(double time);
    void shoot(const std::string& file);
    void shootSeconds();
    bool ended() const;

    RunOptions options_;
    eng::HeadlessPlatform platform_;
    eng::RecordingAudio audio_;
    std::unique_ptr<eng::Stage> stage_;
    std::unique_ptr<AppShell> app_;
    std::unique_ptr<eng::OffscreenCanvas> canvas_;
    TraceWriter trace_;
    std::map<std::string, std::string> lastState_;
    const void* stepLayer_ = nullptr;
    std::vector<int> lastSteps_;
    double now_ = 0;
    long nextShotSecond_ = 1;
    std::string failure_;
    bool shotFailed_ = false;
};

}  // namespace replay
