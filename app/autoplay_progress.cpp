#include "app/autoplay_progress.h"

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
        sceneSince_ = lastProgress_ = time;
        stepsSeen_.clear();
        lastStates_.clear();
        ++sceneChanges_;
        nextTaps_ = 0;
        e.kind = Event::Scene;
        e.scene = scene_;
    } else if (kind == "step") {
        in >> e.step >> e.state;
        if (!in) return {};
        e.kind = Event::Step;
        // A step done is news even when the scene runs it a second time.
        const bool done = e.state == 2 && lastStates_[e.step] != 2;
        if (stepsSeen_.insert({e.step, e.state}).second || done) lastProgress_ = time;
        lastStates_[e.step] = e.state;
        lastStep_ = "step " + std::to_string(e.step) + " state " + std::to_string(e.state);
    } else if (event.rfind("state LEVEL=", 0) == 0) {
        level_ = event.substr(12);
    }
    return e;
}

bool RunWatch::loadingStays(double now, bool fading) const {
    return scene_ == "LoadingScreen" && !fading && now - sceneSince_ > kLoadingStays;
}

RunWatch::Verdict RunWatch::verdict(double now, bool fading) const {
    if (leftDressUp_ || loadingStays(now, fading)) return Verdict::Done;
    if (now - lastProgress_ > kStuckSeconds) return Verdict::Stuck;
    return Verdict::Going;
}

std::string RunWatch::why(double now, const std::string& who, const std::string& doing) const {
    if (leftDressUp_) return "played " + who + "'s run to the dress-up's Next";
    if (loadingStays(now, false))
        return "played " + who + "'s run up to level " + level_ + ", which is not built yet";
    char quiet[32];
    std::snprintf(quiet, sizeof quiet, "%.1f", now - lastProgress_);
    return std::string("no progress for ") + quiet + " simulated seconds in " +
           (scene_.empty() ? "no scene" : scene_) + " (last: " + lastStep_ + "); the autoplayer was " + doing;
}

}  // namespace autoplay
