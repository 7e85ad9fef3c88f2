// Step shots: with --step-shots DIR, a PNG of the screen each time a step of the running activity is
// done, and one more as the activity is left (a choice that is no step, such as the eyeball colour,
// shows there), so a scene's work reads as a strip of pictures. Names sort by time:
//     DIR/0010.067s_MakeUp_step01_state2.png      DIR/0040.067s_MakeUp_left.png
#include <cstdio>
#include <filesystem>

#include "app/replay_host.h"
#include "frame/ActivityScene.h"

namespace replay {

namespace {

std::string timed(double time, const std::string& scene, const char* what) {
    char name[200];
    std::snprintf(name, sizeof name, "%08.3fs_%s_%s.png", time, scene.empty() ? "scene" : scene.c_str(),
                  what);
    return name;
}

}  // namespace

std::string stepShotName(double time, const std::string& scene, int step, int state) {
    char what[40];
    std::snprintf(what, sizeof what, "step%02d_state%d", step, state);
    return timed(time, scene, what);
}

void ReplayHost::stepShot(double time, int step, int state) {
    // The shot waits until the event that did the step is over, so it shows all that the event did.
    if (state == kStepDone && !options_.stepShotsDir.empty())
        pendingShots_.push_back(stepShotName(time, sceneName(), step, state));
    if (onStepChange) onStepChange(time, step, state);
}

void ReplayHost::takePendingShots() {
    if (pendingShots_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(options_.stepShotsDir, ec);
    for (const auto& name : pendingShots_)
        shoot((std::filesystem::path(options_.stepShotsDir) / name).string());
    pendingShots_.clear();
}

void ReplayHost::frameDone() {
    takePendingShots();
    if (!options_.stepShotsDir.empty()) {
        eng::Scene* s = stage_->runningScene();
        auto* activity = s && s->childCount() ? dynamic_cast<ActivityScene*>(s->children().front()) : nullptr;
        if (activity && !activity->leaving()) leftShot_ = nullptr;
        if (activity && activity->leaving() && activity != leftShot_) {
            leftShot_ = activity;
            std::error_code ec;
            std::filesystem::create_directories(options_.stepShotsDir, ec);
            shoot((std::filesystem::path(options_.stepShotsDir) / timed(now_, sceneName(), "left")).string());
        }
    }
    if (onFrame) onFrame(now_);
}

}  // namespace replay
