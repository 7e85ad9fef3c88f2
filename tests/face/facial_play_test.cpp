// Both facials played from set-up to Next, all four recipes between them.
#include <gtest/gtest.h>

#include "tests/face/facial_support.h"

namespace {

using facialtest::FacialRun;

// Plays the facial from set-up to the Next button for four pairs of character and recipe, ending
// once the face-spa scene comes up. A fresh FacialRun drives each case through mixing and then
// treatment, the order in which the scene arms its steps.
struct PlayCase {
    bool girl;
    int recipe;
};

void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << (c.girl ? "girl" : "boy") << " recipe " << c.recipe;
}

class FacialPlayTest : public ::testing::TestWithParam<PlayCase> {};

TEST_P(FacialPlayTest, PlaysFromSetUpToTheFaceSpa) {
    const PlayCase c = GetParam();
    FacialRun run(c.girl);
    ASSERT_NE(run.scene, nullptr);
    EXPECT_EQ(run.gh.sceneName(), c.girl ? "GirlFacial" : "BoyFacial");
    // A girl's run starts with the hair cap, step 15, armed, so the cap goes on before the pop-up
    // is opened.
    if (c.girl) run.PutCapOn();
    run.OpenPopupAndPick(c.recipe);
    run.MixRecipe(c.recipe);
    run.Treat();

    // The cleaning page sinks, then the Next button comes in and pulses.
    ASSERT_TRUE(run.gh.runUntil([&] { return run.scene->nextButton()->position().x < 800; }, 10));
    // The wait ends as soon as the button's x drops below 800, so another half second is played
    // before the tap.
    run.gh.advance(0.5);
    EXPECT_EQ(run.scene->faceDust()->opacity(), 0);
    run.gh.tapNode(*run.scene->nextButton());
    EXPECT_EQ(LEVEL, 2);
    EXPECT_TRUE(run.gh.runUntilScene(c.girl ? "GirlFaceSpa" : "BoyFaceSpa", 15));
}

INSTANTIATE_TEST_SUITE_P(BothCharacters, FacialPlayTest,
                         ::testing::Values(PlayCase{false, 1}, PlayCase{false, 3}, PlayCase{true, 2},
                                           PlayCase{true, 4}),
                         [](const auto& info) {
                             return std::string(info.param.girl ? "Girl" : "Boy") + "Recipe" +
                                    std::to_string(info.param.recipe);
                         });

}  // namespace
