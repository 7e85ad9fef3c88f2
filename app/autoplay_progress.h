// Follows a run through its trace events: which scene runs, the level, and when anything last moved
// on. A step counts as moving on the first time it reaches a state in a scene, and whenever it is done;
// a tool taken and dropped again and again is no progress.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

namespace autoplay {

class RunWatch {
  public:
    static constexpr double kStuckSeconds = 60;
    // The loading screen leaves after 5 s; still there well after that, it has no level to open.
    static constexpr double kLoadingStays = 7;

    struct Event {
        enum Kind { Other, Scene, Step } kind = Other;
        std::string scene;
        int step = 0, state = 0;
    };
    // Reads one trace event ("scene NAME", "step N S", "state LEVEL=V", ...).
    Event note(double time, const std::string& event);
    void nextTapped() { ++nextTaps_; }

    enum class Verdict { Going, Done, Stuck };
    // After a frame ending at `now`; `fading` while a scene change's fade runs.
    Verdict verdict(double now, bool fading) const;
    // Why the run is done, or where it is stuck (`doing` says what the player was trying).
    std::string why(double now, const std::string& who, const std::string& doing) const;

    const std::string& scene() const { return scene_; }
    int sceneChanges() const { return sceneChanges_; }

  private:
    bool loadingStays(double now, bool fading) const;

    std::string scene_;
    double sceneSince_ = 0;
    double lastProgress_ = 0;
    std::string level_ = "0";
    std::string lastStep_ = "none yet";
    std::set<std::pair<int, int>> stepsSeen_;
    std::map<int, int> lastStates_;
    int sceneChanges_ = 0;
    int nextTaps_ = 0;
    bool leftDressUp_ = false;
};

}  // namespace autoplay
