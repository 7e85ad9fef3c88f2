// Follows a run through its trace events: which scene runs, the level, and when anything last moved
// on. A step counts as moving on the first time it reaches a state in a scene, and whenever it is done;
// a tool taken and dropped again and again is no progress. A run goes forward through its levels: one
// that comes back to a level it has played, or changes scenes far more often than a whole run does,
// goes round in a circle and is stopped at once, naming the circle.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace autoplay {

class RunWatch {
  public:
    static constexpr double kStuckSeconds = 60;
    // The loading screen leaves after 5 s; still there well after that, it has no level to open.
    static constexpr double kLoadingStays = 7;
    // A whole run from the first level changes scenes some two dozen times, not counting the Level
    // button's pop-up and the way back from it.
    static constexpr int kMostSceneChanges = 100;

    struct Event {
        enum Kind { Other, Scene, Step } kind = Other;
        std::string scene;
        int step = 0, state = 0;
    };
    // Reads one trace event ("scene NAME", "step N S", "state LEVEL=V", ...).
    Event note(double time, const std::string& event);
    void nextTapped() { ++nextTaps_; }
    // The run starts over from the level board (the player chose to), or someone else's touches end
    // here and the player's begin: the levels and scene changes so far are no circle.
    void restartRun(double now);

    enum class Verdict { Going, Done, Stuck, Cycle };
    // After a frame ending at `now`; `fading` while a scene change's fade runs.
    Verdict verdict(double now, bool fading) const;
    // Why the run is done, or where it is stuck (`doing` says what the player was trying).
    std::string why(double now, const std::string& who, const std::string& doing) const;

    const std::string& scene() const { return scene_; }
    int sceneChanges() const { return sceneChanges_; }
    bool cycles() const { return !cycle_.empty(); }

  private:
    bool loadingStays(double now, bool fading) const;
    void noteScene(const std::string& left);
    void noteLevel(const std::string& level);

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
    std::vector<std::string> levels_;  // the levels of this run, in order
    std::vector<std::string> scenes_;  // the scenes of this run, in order, the pop-up left out
    std::string cycle_;                // why the run goes round in a circle; empty: it does not
};

}  // namespace autoplay
