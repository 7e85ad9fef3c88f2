// Runs the game headless from a touch script: no window, no audio device (the recording audio), fixed
// frames of simulated time, touches in the running layer's space, and a trace of what happened.
#pragma once

#include <cstdint>
#include <functional>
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

class ActivityScene;
class AppShell;

namespace eng {
class OffscreenCanvas;
}

namespace replay {

struct RunOptions {
    std::string tracePath;     // "" none, "-" stdout
    std::string shotsDir;      // "" none: else a numbered PNG each simulated second
    std::string stepShotsDir;  // "" none: else a PNG each time a step is done, and as an activity is left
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

// The file name of a step shot: the time, the scene, the step and its state.
std::string stepShotName(double time, const std::string& scene, int step, int state);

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

    // Watchers for tests and tools: each step-state change of the running activity as it is noticed
    // (after the step shot), and the end of each frame with the clock after it.
    std::function<void(double time, int step, int state)> onStepChange;
    std::function<void(double now)> onFrame;

  private:
    void launch();
    bool execute(const Command& c);  // false: an expectation failed
    void advance(double seconds);
    void frame(double dt);
    eng::Vec2 toDesign(double x, double y) const;
    std::string sceneName() const;
    // Writes one trace line at `time`, after the game-state changes made before it.
    void note(double time, const std::string& event);
    void noteState(double time);
    // A step state of an activity on the stage (running, or covered by a pushed scene) changed.
    void stepChanged(const ActivityScene& scene, int n, int state);
    void stepShot(double time, int step, int state);  // step_shots.cpp
    void takePendingShots();                          // step_shots.cpp
    void frameDone();                                 // step_shots.cpp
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
    std::vector<std::string> pendingShots_;  // step shots taken once the event that did the step is over
    const void* leftShot_ = nullptr;         // the activity whose leaving was shot
    double now_ = 0;
    long nextShotSecond_ = 1;
    std::string failure_;
    bool shotFailed_ = false;
};

}  // namespace replay
