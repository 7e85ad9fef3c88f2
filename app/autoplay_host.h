// salon --headless --autoplay boy|girl: the whole run played by the autoplayer, from launch until a
// level that opens no scene, or the dress-up's Next. It stops with an error when nothing has moved
// on (no step and no scene change) for a minute of simulated time, and at once when the run goes round
// in a circle (a level played again, far more scene changes than a run has). For the monkey tests a
// run can begin with random commands (see Monkey) before the autoplayer takes over.
#pragma once

#include <string>

#include "app/replay_host.h"

namespace autoplay {

struct Outcome {
    int status = replay::kExitOk;
    std::string message;
    double seconds = 0;  // simulated
    int sceneChanges = 0;
    bool cycle = false;  // the run went round in a circle (see RunWatch)
};

struct PlayOptions {
    int sceneLimit = 0;       // > 0: the run ends with success once that many scene changes were seen
    double detourChance = 0;  // see Player::setDetours
    int monkeyCommands = 0;   // random commands (see Monkey), seeded by the run's seed, played first
};

// character 1 is the boy, 2 the girl.
Outcome play(int character, const replay::RunOptions& options, const PlayOptions& how = {});

// The salon program's entry: plays, prints the outcome to stderr, returns the exit status.
int runAutoplay(int character, const replay::RunOptions& options, const PlayOptions& how = {});

}  // namespace autoplay
