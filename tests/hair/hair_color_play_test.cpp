// Both hair colours played from the loading screen to the hand-over: the hair spa of the same
// character opens for its colour-wash visit, and LEVEL still names the hair colour.
#include <gtest/gtest.h>

#include "tests/hair/hair_color_support.h"

namespace {

namespace hc = haircolortest;

struct PlayCase {
    bool girl;
    int colour;
    int hairStyle;
};

void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << (c.girl ? "girl" : "boy") << " colour " << c.colour;
}

class HairColorPlayTest : public ::testing::TestWithParam<PlayCase> {};

TEST_P(HairColorPlayTest, PlaysFromTheLoadingScreenToTheColourWash) {
    const PlayCase c = GetParam();
    gametest::GameHost game;
    const char* name = c.girl ? "GirlHairColor" : "BoyHairColor";
    const char* spa = c.girl ? "GirlHairSpa" : "BoyHairSpa";
    hc::EnsureHairSpa(spa);
    HairStyleNo = c.hairStyle;
    game.launchAt(c.girl ? 2 : 1, c.girl ? 5 : 6);
    ASSERT_TRUE(game.runUntilScene(name, 10));

    hc::HairColorRun run(game);
    run.PickColour(c.colour);
    run.Mix();
    run.Dye();
    EXPECT_FALSE(IsHairWash);
    ASSERT_TRUE(game.runUntilScene(spa, 8));
    EXPECT_TRUE(IsHairWash);
    EXPECT_EQ(LEVEL, c.girl ? 5 : 6);
    EXPECT_EQ(HairColorNo, c.colour);
    EXPECT_EQ(CSCENENO, 1) << "the colour wash starts at the basin";
    // Every step of the hair colour was played.
    for (int n : {1, 31, 2, 3, 4, 5, 6, 7, 8, 9}) EXPECT_EQ(run.State(n), kStepDone) << "step " << n;
}

INSTANTIATE_TEST_SUITE_P(BothCharacters, HairColorPlayTest,
                         ::testing::Values(PlayCase{false, 3, 7}, PlayCase{true, 4, 0}),
                         [](const auto& info) { return std::string(info.param.girl ? "Girl" : "Boy"); });

}  // namespace
