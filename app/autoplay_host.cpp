/*
 * Plays one run as a loop over simulated frames: each pass picks at most one touch, applies it to
 * the stage and advances the clock by one frame. Random commands, when asked for, come first;
 * after them the player decides from what the stage shows. Trace events flow back through an
 * observer to the run watch, which passes scene and step changes on to the player and gives the
 * verdict that can end the loop. The outcome then becomes a line on stderr and an exit status.
 */
#include "app/autoplay_host.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/autoplay_monkey.h"
#include "app/autoplay_player.h"
#include "app/autoplay_progress.h"
#include "app/autoplay_sight.h"
#include "engine/stage.h"
#include "shell/GameState.h"

namespace autoplay {

namespace {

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
        case Touch::Back:
            stage.keyReleased(eng::kKeyBack);
            break;
        case Touch::None:
            break;
    }
}

}  // namespace

Outcome play(int character, const replay::RunOptions& options, const PlayOptions& how) {
    Outcome out;
    ResetGameState();  // a process may play several runs (the soak test, the benchmarks)
    replay::ReplayHost host(options);
    if (!host.trace().open(options.tracePath)) {
        out.status = replay::kExitMalformed;
        out.message = "cannot write the trace " + options.tracePath;
        return out;
    }
    if (!options.shotsDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.shotsDir, ec);
    }
    Player player(character, options.seed);
    player.setDetours(how.detourChance);
    RunWatch watch;
    // Set before startGame, so that events recorded while the game starts reach the watch and the
    // player too.
    host.trace().observer = [&](double t, const std::string& event) {
        const RunWatch::Event e = watch.note(t, event);
        if (e.kind == RunWatch::Event::Scene) player.sceneChanged(t);
        if (e.kind == RunWatch::Event::Step) player.stepChanged(e.step, e.state);
    };
    // SALON_AUTOPLAY_DEBUG=1 prints every touch with what the player was doing.
    const bool debug = std::getenv("SALON_AUTOPLAY_DEBUG") != nullptr;
    const std::string who = character == 1 ? "the boy" : "the girl";
    host.startGame();
    eng::Stage& stage = host.stage();
    // One touch goes out per frame, so the frame rate sets the finger's speed: at 60 frames a
    // second the player's 24-move slide takes 0.4 s.
    const double dt = 1.0 / options.fps;
    auto finish = [&](int status, std::string message) {
        // The host is declared before player and watch and so outlives them; the observer refers
        // to both and must be gone before they are destroyed.
        host.trace().observer = nullptr;
        // A trace that fails to close turns even a successful run into kExitMalformed; a run
        // already malformed keeps its first message.
        if (!host.trace().close() && status != replay::kExitMalformed) {
            status = replay::kExitMalformed;
            message = host.writeFailure();
        }
        out.status = status;
        out.message = std::move(message);
        out.seconds = host.now();
        out.sceneChanges = watch.sceneChanges();
        out.cycle = watch.cycles();
        return out;
    };
    Monkey monkey(options.seed, how.monkeyCommands, stage.visibleSize());
    for (bool monkeying = !monkey.done();;) {
        // Checked ahead of the game's end, so when both hold the failed write is what gets
        // reported.
        if (host.writeFailed()) return finish(replay::kExitMalformed, host.writeFailure());
        if (host.gameEnded())
            return finish(replay::kExitExpectationFailed, "the game ended in " + watch.scene());
        const double now = host.now();
        if (monkeying) {
            // These frames end in continue, so neither the scene limit nor a verdict can end the
            // run during random play.
            const Touch t = monkey.next(watch.scene(), stage.inTransition());
            apply(stage, t);
            if (debug && t.kind != Touch::None)
                std::fprintf(stderr, "%.3f %c %.0f %.0f random command %d\n", now, "NDMUB"[t.kind], t.at.x,
                             t.at.y, monkey.played());
            host.advanceBy(dt);
            if (monkey.done()) {
                // The player looks afresh at what the random touches left, as if it had just come in.
                monkeying = false;
                player.sceneChanged(host.now());
                watch.restartRun(host.now());
            }
            continue;
        }
        // The counters are compared across the player's turn: a rise means this very touch taps
        // Next or leaves for the board. The watch hears of it before apply, so it already knows
        // when the game reacts.
        const int taps = player.nextTaps(), trips = player.boardTrips();
        // During a fade the player decides nothing: hold lifts a finger still down and drops the
        // hint samples gathered so far.
        const Touch t = stage.inTransition() ? player.hold(now) : player.decide(Sight::of(stage), now);
        if (player.nextTaps() > taps) watch.nextTapped();
        if (player.boardTrips() > trips) watch.restartRun(now);
        apply(stage, t);
        if (debug && t.kind != Touch::None)
            std::fprintf(stderr, "%.3f %c %.0f %.0f %s\n", now, "NDMUB"[t.kind], t.at.x, t.at.y,
                         player.doing().c_str());
        host.advanceBy(dt);
        if (host.writeFailed()) continue;  // reported at the top
        // Tested before the verdict, so a run that reaches its limit on the frame it would be
        // called stuck still succeeds.
        if (how.sceneLimit > 0 && watch.sceneChanges() >= how.sceneLimit)
            return finish(replay::kExitOk, std::to_string(watch.sceneChanges()) + " scene changes");
        switch (watch.verdict(host.now(), stage.inTransition())) {
            case RunWatch::Verdict::Done:
                return finish(replay::kExitOk, watch.why(host.now(), who, player.doing()));
            case RunWatch::Verdict::Cycle:
                // Same exit status as Stuck; only out.cycle tells the two apart later.
                return finish(replay::kExitExpectationFailed, watch.why(host.now(), who, player.doing()));
            case RunWatch::Verdict::Stuck:
                if (debug) {
                    const Sight last = Sight::of(stage);
                    for (const Seen& s : last.all())
                        std::fprintf(stderr, "  %s at (%.0f, %.0f) %.0fx%.0f alpha %d\n", s.picture.c_str(),
                                     s.box.midX(), s.box.midY(), s.box.size.width, s.box.size.height,
                                     s.alpha);
                }
                return finish(replay::kExitExpectationFailed, watch.why(host.now(), who, player.doing()));
            case RunWatch::Verdict::Going:
                break;
        }
    }
}

int runAutoplay(int character, const replay::RunOptions& options, const PlayOptions& how) {
    const Outcome o = play(character, options, how);
    if (o.status == replay::kExitMalformed) {  // the run could not be made or recorded, nothing stuck
        if (!o.message.empty()) std::fprintf(stderr, "autoplay: %s\n", o.message.c_str());
        return o.status;
    }
    // Every other failure prints as "stuck: ", a game that ended early included.
    std::fprintf(stderr, "autoplay: %s%s (%.1f simulated seconds, %d scene changes)\n",
                 o.status == replay::kExitOk ? ""
                 : o.cycle                   ? "cycle: "
                                             : "stuck: ",
                 o.message.c_str(), o.seconds, o.sceneChanges);
    return o.status;
}

}  // namespace autoplay
