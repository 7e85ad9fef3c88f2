/*
 * Turns trace events, fed in one at a time, into a verdict on the run. note() updates the times,
 * step states and lists of scenes and levels, while verdict() and why() only read them. A circle,
 * once found, stays on record until restartRun() clears it.
 */
#include "app/autoplay_progress.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace autoplay {

RunWatch::Event RunWatch::note(double time, const std::string& event) {
    std::istringstream in(event);
    std::string kind;
    in >> kind;
    Event e;
    if (kind == "scene") {
        const std::string left = scene_;
        in >> scene_;
        // The dress-up's Next leads back to the level screen: the run is over.
        if (left == "DressupView" && nextTaps_ > 0) leftDressUp_ = true;
        noteScene(left);
        // Every scene event, the pop-up's too, restarts the stuck clock and lets the same step
        // numbers count afresh.
        sceneSince_ = lastProgress_ = time;
        stepsSeen_.clear();
        lastStates_.clear();
        ++sceneChanges_;
        // Cleared only after the dress-up test above, which needs the taps made in the scene being
        // left.
        nextTaps_ = 0;
        e.kind = Event::Scene;
        e.scene = scene_;
    } else if (kind == "step") {
        in >> e.step >> e.state;
        // A step event without two readable numbers is reported as Other and leaves the records
        // untouched.
        if (!in) return {};
        e.kind = Event::Step;
        // A step done is news even when the scene runs it a second time.
        const bool done = e.state == 2 && lastStates_[e.step] != 2;
        // With states 1, 2, 1, 2 for one step, the second 2 is already in the set but still
        // counts, because the state before it was 1; a 2 straight after a 2 does not.
        if (stepsSeen_.insert({e.step, e.state}).second || done) lastProgress_ = time;
        lastStates_[e.step] = e.state;
        lastStep_ = "step " + std::to_string(e.step) + " state " + std::to_string(e.state);
    } else if (event.rfind("state LEVEL=", 0) == 0) {
        level_ = event.substr(12);
        noteLevel(level_);
    }
    return e;
}

void RunWatch::restartRun(double now) {
    levels_.clear();
    scenes_.clear();
    cycle_.clear();
    leftDressUp_ = false;
    // The later time wins, so a restart never sets the stuck clock back.
    lastProgress_ = std::max(lastProgress_, now);
}

namespace {
constexpr const char* kPopUp = "AdPopup";

std::string joined(const std::vector<std::string>& items, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < items.size(); ++i) out += (out.empty() ? "" : " -> ") + items[i];
    return out;
}
}  // namespace

void RunWatch::noteScene(const std::string& left) {
    // The Level button's pop-up covers the scene for a moment and gives it back: no change of scene.
    if (scene_ == kPopUp || left == kPopUp) return;
    scenes_.push_back(scene_);
    // Trips at the 101st scene, so the list is long enough for taking 8 off its size.
    if (cycle_.empty() && int(scenes_.size()) > kMostSceneChanges)
        cycle_ = std::to_string(scenes_.size()) +
                 " scene changes in one run; the last: " + joined(scenes_, scenes_.size() - 8);
}

// Levels 3, 4, 3 give "3 -> 4 -> 3"; the same level reported twice running counts too. Only the
// first circle found is described.
void RunWatch::noteLevel(const std::string& level) {
    for (std::size_t i = 0; i < levels_.size(); ++i)
        if (levels_[i] == level && cycle_.empty()) {
            levels_.push_back(level);
            cycle_ = "the run comes back to level " + level + ": levels " + joined(levels_, 0);
            return;
        }
    levels_.push_back(level);
}

bool RunWatch::loadingStays(double now, bool fading) const {
    return scene_ == "LoadingScreen" && !fading && now - sceneSince_ > kLoadingStays;
}

// The order matters: a finished run is Done even if a circle was noted or the stuck time has
// passed.
RunWatch::Verdict RunWatch::verdict(double now, bool fading) const {
    if (leftDressUp_ || loadingStays(now, fading)) return Verdict::Done;
    if (!cycle_.empty()) return Verdict::Cycle;
    if (now - lastProgress_ > kStuckSeconds) return Verdict::Stuck;
    return Verdict::Going;
}

// Tests in the same order as verdict(), so the message fits the verdict given.
std::string RunWatch::why(double now, const std::string& who, const std::string& doing) const {
    if (leftDressUp_) return "played " + who + "'s run to the dress-up's Next";
    if (loadingStays(now, false))
        return "played " + who + "'s run up to level " + level_ + ", which opens no scene";
    if (!cycle_.empty()) return who + "'s run goes round in a circle: " + cycle_;
    char quiet[32];
    std::snprintf(quiet, sizeof quiet, "%.1f", now - lastProgress_);
    return std::string("no progress for ") + quiet + " simulated seconds in " +
           (scene_.empty() ? "no scene" : scene_) + " (last: " + lastStep_ + "); the autoplayer was " + doing;
}

}  // namespace autoplay
