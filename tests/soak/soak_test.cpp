// A thousand scene changes of autoplayed play in one process: whole runs of both characters, in turn,
// each leaving now and then through the Level button's pop-up (No back to the step, sometimes Yes to
// the level board and the run again). Memory errors and leaks are the sanitizers' to report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "app/autoplay_host.h"

namespace {

constexpr int kSceneChanges = 1000;
constexpr int kRunChanges = 250;  // then the other character, in a new game

TEST(Soak, AThousandSceneChangesOfAutoplayedRuns) {
    int total = 0, runs = 0;
    double simulated = 0;
    for (int run = 0; total < kSceneChanges; ++run) {
        replay::RunOptions options;
        options.seed = std::uint32_t(100 + run);
        autoplay::PlayOptions how;
        how.detourChance = 1.0;
        how.sceneLimit = std::min(kRunChanges, kSceneChanges - total);
        const autoplay::Outcome out = autoplay::play(run % 2 + 1, options, how);
        ASSERT_EQ(out.status, replay::kExitOk) << "run " << run << ": " << out.message;
        ASSERT_GT(out.sceneChanges, 0);
        total += out.sceneChanges;
        simulated += out.seconds;
        runs = run + 1;
    }
    EXPECT_GE(total, kSceneChanges);
    std::printf("soak: %d scene changes in %d runs, %.0f simulated seconds\n", total, runs, simulated);
}

}  // namespace
