/*
 * Plays a parsed touch script against the game in simulated time and traces what happens. run()
 * opens the trace, launches the game and passes each command to execute(), which sends touches or
 * keys to the stage and then calls advance(). That cuts the time into frames, and frame() moves
 * the stage, the clock and the per-second screenshots on together. Trace lines come from observers
 * hooked up in launch() and go through note(), which writes pending game-state changes first. The
 * observers capture this object, so the destructor unhooks them before the game is torn down.
 */
#include "app/replay_host.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "app/levels.h"
#include "engine/jni_support.h"
#include "engine/sdl/offscreen_canvas.h"
#include "frame/ActivityScene.h"
#include "shell/AppShell.h"
#include "shell/GameState.h"

namespace replay {

namespace {
// The script's own time unit: events advance by it, so a script runs alike at any frame rate that
// divides it.
constexpr double kScriptFrame = 1.0 / 60;
// Slack for summed frame times. Without it, a sum a hair under its target would cost an extra
// sliver of a frame or put a whole-second shot off by a frame.
constexpr double kEpsilon = 1e-9;
}  // namespace

ReplayHost::ReplayHost(RunOptions options) : options_(std::move(options)) {
    platform_.screen = options_.screen;
    // advance() divides by fps, so zero and negative rates fall back to 60.
    if (options_.fps < 1) options_.fps = 60;
}

ReplayHost::~ReplayHost() {
    // These two observers are set through static functions, not on a member, so they would outlive
    // this object if left in place.
    eng::setStaticCallObserver(nullptr);
    ActivityScene::SetStepObserver(nullptr);
    // Still null when run() returned before launch().
    if (stage_) {
        stage_->onSceneChanged = nullptr;
        stage_->afterEvent = nullptr;
    }
    audio_.onCall = nullptr;
    app_.reset();  // ends the audio engine while the stage still exists
    canvas_.reset();
    stage_.reset();
}

void ReplayHost::launch() {
    RegisterAllLevelScenes();
    stage_ = std::make_unique<eng::Stage>(platform_, audio_);
    // Seeded before the app exists, so that start-up already draws from the chosen seed. The
    // observers below are hooked up before it too, which puts the events of start-up in the trace.
    stage_->random().seed(options_.seed);
    // Every line is written as its event happens; game-state changes, which are plain writes, are
    // noted before each line and after each event, so they keep their place among the other lines.
    stage_->onSceneChanged = [this](eng::Scene* scene) {
        note(stage_->time(), "scene " + (scene && !scene->name().empty() ? scene->name() : "?"));
    };
    stage_->afterEvent = [this](double time) {
        noteState(time);
        takePendingShots();
    };
    audio_.onCall = [this](const eng::RecordingAudio::Call& call) { note(stage_->time(), soundEvent(call)); };
    eng::setStaticCallObserver([this](const std::string& method, const std::string& arg) {
        note(stage_->time(), bridgeEvent(method, arg));
    });
    ActivityScene::SetStepObserver(
        [this](const ActivityScene& scene, int n, int state) { stepChanged(scene, n, state); });

    // The baseline is taken before the options and start-up change anything, so whatever they
    // alter in the snapshot is traced as a change.
    lastState_ = GameStateSnapshot();
    app_ = std::make_unique<AppShell>();
    if (options_.startCharacter) CHARNO = *options_.startCharacter;
    if (options_.startLevel) app_->SetFirstLevel(*options_.startLevel);
    app_->onContextAttributes();
    app_->onStartUp();
    noteState(stage_->time());
}

std::string ReplayHost::sceneName() const {
    eng::Scene* s = stage_->runningScene();
    return s ? s->name() : "";
}

bool ReplayHost::ended() const {
    return stage_->endRequested() || writeFailed();
}

// Script points are in the space of the running scene's first child and are converted to world
// space for the stage, so they follow that layer if it is moved or scaled. With no scene, or one
// without children, they pass through as they are.
eng::Vec2 ReplayHost::toDesign(double x, double y) const {
    eng::Vec2 p{float(x), float(y)};
    eng::Scene* s = stage_->runningScene();
    if (!s || s->childCount() == 0) return p;
    return s->children().front()->convertToWorldSpace(p);
}

void ReplayHost::note(double time, const std::string& event) {
    // An empty event writes nothing, not even state changes; those wait for the next line or the
    // end of the stage's event.
    if (event.empty()) return;
    noteState(time);
    trace_.write(time, event);
}

void ReplayHost::noteState(double time) {
    // Changes are found by comparing two snapshots, so a value that changes and changes back
    // between calls leaves no line.
    auto now = GameStateSnapshot();
    for (const std::string& e : stateEvents(lastState_, now)) trace_.write(time, e);
    lastState_ = std::move(now);
}

void ReplayHost::stepChanged(const ActivityScene& scene, int n, int state) {
    // A scene only made (a request the last one overrode) or leaving in a fade is no longer played.
    if (!stage_ || !stage_->onStack(scene.scene())) return;
    note(stage_->time(), "step " + std::to_string(n) + " " + std::to_string(state));
    stepShot(stage_->time(), n, state);
}

void ReplayHost::frame(double dt) {
    trace_.holdFrame();
    stage_->frame(dt);
    trace_.releaseFrame();
    // The clock moves after the stage has run, so observers called during the frame still see now_
    // at the frame's start, while the shots and frameDone() below see its end.
    now_ += dt;
    shootSeconds();
    frameDone();
}

void ReplayHost::advance(double seconds) {
    const double target = now_ + seconds;
    // Steps are at most one frame long and the last is cut to fit: at 60 fps, 0.04 s makes two
    // full frames and one of about 0.0067 s.
    const double step = 1.0 / options_.fps;
    while (now_ < target - kEpsilon && !ended()) frame(std::min(step, target - now_));
    // Snapping to the target keeps rounding from building up over many commands. A run that has
    // ended leaves the clock where it stopped.
    if (!ended()) now_ = std::max(now_, target);
}

void ReplayHost::shoot(const std::string& file) {
    if (!canvas_)
        canvas_ =
            std::make_unique<eng::OffscreenCanvas>(int(options_.screen.width), int(options_.screen.height));
    canvas_->render(*stage_);
    // The flag is never reset here and makes ended() true, so one failed picture stops the run.
    if (!canvas_->savePng(file)) shotFailed_ = true;
}

void ReplayHost::shootSeconds() {
    if (options_.shotsDir.empty()) return;
    // Counting starts at 1, so second 0 gets no picture and the frame that ends at 1.0 s writes
    // 00001.png.
    while (now_ >= double(nextShotSecond_) - kEpsilon) {
        char name[32];
        std::snprintf(name, sizeof name, "%05ld.png", nextShotSecond_);
        shoot((std::filesystem::path(options_.shotsDir) / name).string());
        ++nextShotSecond_;
    }
}

bool ReplayHost::execute(const Command& c) {
    switch (c.op) {
        case Op::Wait:
            advance(c.seconds);
            return true;
        case Op::Down:
            stage_->touchDown(toDesign(c.x, c.y));
            advance(kScriptFrame);
            return true;
        case Op::Move:
            stage_->touchMove(toDesign(c.x, c.y));
            advance(kScriptFrame);
            return true;
        case Op::Up:
            stage_->touchUp(toDesign(c.x, c.y));
            advance(kScriptFrame);
            return true;
        case Op::Tap:
            stage_->touchDown(toDesign(c.x, c.y));
            advance(kScriptFrame);
            // If the press ended the run, no release is sent and the advance() after it does
            // nothing.
            if (!ended()) stage_->touchUp(toDesign(c.x, c.y));
            advance(kScriptFrame);
            return true;
        case Op::Drag:
            // A down (and its frame), then each move followed by its share of the seconds.
            stage_->touchDown(toDesign(c.x, c.y));
            advance(kScriptFrame);
            // Starts at 1 because the down already covers the start point. From x 100 to 200 with
            // count 4 and 0.2 s, the moves go to 125, 150, 175 and 200, each followed by 0.05 s.
            // No release is sent: that takes an up command.
            for (long i = 1; i <= c.count && !ended(); ++i) {
                double f = double(i) / double(c.count);
                stage_->touchMove(toDesign(c.x + (c.x2 - c.x) * f, c.y + (c.y2 - c.y) * f));
                advance(c.seconds / double(c.count));
            }
            return true;
        case Op::Rub:
            // Sends moves alone; press and release are the script's own down and up. With x 100,
            // dx 20 and count 3 the touch goes to 80, 120 and 80.
            for (long i = 0; i < c.count && !ended(); ++i) {
                stage_->touchMove(toDesign(i % 2 == 0 ? c.x - c.dx : c.x + c.dx, c.y));
                advance(kScriptFrame);
            }
            return true;
        case Op::Back:
            stage_->keyReleased(eng::kKeyBack);
            advance(kScriptFrame);
            return true;
        case Op::Shot:
            shoot(c.text);
            return true;
        case Op::ExpectScene:
            if (sceneName() == c.text) return true;
            failure_ = "expected the scene " + c.text + ", but " +
                       (sceneName().empty() ? "none" : sceneName()) + " runs";
            return false;
        case Op::UntilScene: {
            const double deadline = now_ + c.seconds;
            // The name is tested before the deadline, so a scene already running passes at once
            // and one that arrives in the very last step still counts.
            while (sceneName() != c.text) {
                if (now_ >= deadline - kEpsilon || ended()) {
                    failure_ = c.text + " did not run within " + shortNumber(float(c.seconds)) + " s (" +
                               (sceneName().empty() ? "none" : sceneName()) + " runs)";
                    return false;
                }
                advance(std::min(kScriptFrame, deadline - now_));
            }
            return true;
        }
    }
    return true;
}

int ReplayHost::run(const Script& script, const std::string& scriptName) {
    if (!script.ok()) {
        if (script.errorLine > 0)
            std::fprintf(stderr, "%s:%d: %s\n", scriptName.c_str(), script.errorLine, script.error.c_str());
        else
            std::fprintf(stderr, "%s: %s\n", scriptName.c_str(), script.error.c_str());
        return kExitMalformed;
    }
    if (!trace_.open(options_.tracePath)) {
        std::fprintf(stderr, "salon: cannot write the trace %s\n", options_.tracePath.c_str());
        return kExitMalformed;
    }
    if (!options_.shotsDir.empty()) {
        // The error code keeps a failure here from throwing.
        std::error_code ec;
        std::filesystem::create_directories(options_.shotsDir, ec);
    }
    launch();
    auto reportWriteFailure = [&] {
        if (!trace_.error().empty()) std::fprintf(stderr, "salon: %s\n", trace_.error().c_str());
        return kExitMalformed;
    };
    for (const Command& c : script.commands) {
        if (ended()) break;  // the game (or the trace, or a screenshot) ended before the script did
        if (!execute(c)) {
            // A failed write also makes ended() true, which can itself cut an until-scene short,
            // so it is reported ahead of the expectation.
            if (writeFailed()) return reportWriteFailure();
            std::fprintf(stderr, "%s:%d: %s failed: %s\n", scriptName.c_str(), c.line, opName(c.op),
                         failure_.c_str());
            return kExitExpectationFailed;
        }
    }
    // Closing can fail as well, so kExitOk is returned only after the trace has closed without
    // error.
    if (!trace_.close() || writeFailed()) return reportWriteFailure();
    return kExitOk;
}

}  // namespace replay
