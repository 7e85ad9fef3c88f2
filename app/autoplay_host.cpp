#include "app/autoplay_host.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>

#include "app/autoplay_player.h"
#include "app/autoplay_sight.h"
#include "engine/stage.h"

namespace autoplay {

namespace {

// What the trace has told so far: the scene, the level, and whether anything moved on.
struct Progress {
    std::string scene;
    double sceneSince = 0;
    double lastProgress = 0;
    std::string level = "0";
    std::string lastStep = "none yet";
    std::set<std::pair<int, int>> stepsSeen;  // (step, state) pairs of the running scene
    int sceneChanges = 0;
    bool leftDressUp = false;
};

void apply(eng::Stage& stage, const Touch& t) {
    switch (t.kind) {
        case Touch::Down:
            stage.touchDown(t.at);
            break;
        case Touch::Move:
            stage.touchMove(t.at);
            break;
        case Touch::Up:
            stage.touchUp(t.at);
            break;
        case Touch::None:
            break;
    }
}

std::string seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", s);
    return buf;
}

}  // namespace

Outcome play(int character, const replay::RunOptions& options, int sceneLimit) {
    replay::ReplayHost host(options);
    if (!host.trace().open(options.tracePath)) {
        Outcome bad;
        bad.status = replay::kExitMalformed;
        bad.message = "cannot write the trace " + options.tracePath;
        return bad;
    }
    if (!options.shotsDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.shotsDir, ec);
    }
    Player player(character, options.seed);
    Progress p;
    const char* who = character == 1 ? "the boy" : "the girl";
    host.trace().observer = [&](double t, const std::string& event) {
        std::istringstream in(event);
        std::string kind;
        in >> kind;
        if (kind == "scene") {
            const std::string left = p.scene;
            in >> p.scene;
            // A repeated tap on the dress-up's Next leaves it for the level screen: the run is over.
            if (left == "DressupView" && player.nextTaps() > 0) p.leftDressUp = true;
            p.sceneSince = p.lastProgress = t;
            p.stepsSeen.clear();
            ++p.sceneChanges;
            player.sceneChanged(t);
        } else if (kind == "step") {
            int step = 0, state = 0;
            in >> step >> state;
            if (p.stepsSeen.insert({step, state}).second) p.lastProgress = t;
            p.lastStep = "step " + std::to_string(step) + " state " + std::to_string(state);
            player.stepChanged(step, state);
        } else if (kind == "state" && event.rfind("state LEVEL=", 0) == 0) {
            p.level = event.substr(12);
        }
    };
    host.startGame();
    eng::Stage& stage = host.stage();
    const double dt = 1.0 / options.fps;
    Outcome out;
    auto finish = [&](int status, std::string message) {
        out.status = status;
        out.message = std::move(message);
        out.seconds = host.now();
        out.sceneChanges = p.sceneChanges;
        out.nextTaps = player.nextTaps();
        return out;
    };
    for (;;) {
        if (host.gameEnded()) return finish(replay::kExitExpectationFailed, "the game ended in " + p.scene);
        const double now = host.now();
        const Touch t = stage.inTransition() ? player.hold(now) : player.decide(Sight::of(stage), now);
        apply(stage, t);
        host.advanceBy(dt);
        if (sceneLimit > 0 && p.sceneChanges >= sceneLimit)
            return finish(replay::kExitOk, std::to_string(p.sceneChanges) + " scene changes");
        if (p.leftDressUp)
            return finish(replay::kExitOk, std::string("played ") + who + "'s run to the dress-up's Next");
        if (p.scene == "LoadingScreen" && host.now() - p.sceneSince > kLoadingStays && !stage.inTransition())
            return finish(replay::kExitOk, std::string("played ") + who + "'s run up to level " + p.level +
                                               ", which is not built yet");
        if (host.now() - p.lastProgress > kStuckSeconds)
            return finish(replay::kExitExpectationFailed,
                          "no progress for " + seconds(kStuckSeconds) + " simulated seconds in " + p.scene +
                              " (last: " + p.lastStep + "); the autoplayer was " + player.doing());
    }
}

int runAutoplay(int character, const replay::RunOptions& options) {
    const Outcome o = play(character, options);
    std::fprintf(stderr, "autoplay: %s%s at %s s (%d scene changes, %d Next taps)\n",
                 o.status == replay::kExitOk ? "" : "stuck: ", o.message.c_str(), seconds(o.seconds).c_str(),
                 o.sceneChanges, o.nextTaps);
    return o.status;
}

}  // namespace autoplay
