// Whole hair-spa visits of both characters from the loading screen through the wash, the setting
// switch to a fresh instance in the chair, the celebration and Next, into the next level's scene.
#include <gtest/gtest.h>

#include "shell/LoadingScreen.h"
#include "shell/SceneRegistry.h"
#include "tests/hair/hair_spa_support.h"

namespace hairspatest {
namespace {

struct PlayCase {
    Visit visit;
    int nextLevel;
    const char* nextScene;
};

class HairSpaPlayTest : public ::testing::TestWithParam<PlayCase>, public HairSpaPlay {};

INSTANTIATE_TEST_SUITE_P(Visits, HairSpaPlayTest,
                         ::testing::Values(PlayCase{{false, false}, 5, "BoyHairStyle"},
                                           PlayCase{{false, true}, 7, "DressupView"},
                                           PlayCase{{true, false}, 4, "GirlHairCut"},
                                           PlayCase{{true, true}, 6, "GirlHairStyle"}),
                         [](const auto& info) { return VisitName(info.param.visit); });

TEST_P(HairSpaPlayTest, WashSwitchesToAFreshChairInstanceWhoseNextLeadsOn) {
    const PlayCase& c = GetParam();
    girl = c.visit.girl;
    IsHairWash = c.visit.colourWash;
    HairStyleNo = 2;
    HairColorNo = 3;
    const char* name = girl ? "GirlHairSpa" : "BoyHairSpa";
    gh.launchAt(girl ? 2 : 1, girl ? 3 : 4);
    ASSERT_TRUE(gh.runUntilScene(name, 7));
    Attach();

    // The wash setting: the basin, no wall clock.
    EXPECT_FALSE(spa->inChair());
    EXPECT_EQ(spa->background()->file(), "Cmn_SalonBg1.png");
    EXPECT_EQ(spa->hourHand(), nullptr);
    EXPECT_TRUE(spa->busy());
    gh.advance(0.5);
    EXPECT_FALSE(spa->busy());

    PlayWash();
    for (int n : {1, 31, 32, 2, 3, 33}) EXPECT_EQ(State(n), kStepDone) << n;
    EXPECT_EQ(spa->washPass(), 2);
    EXPECT_EQ(spa->basinWater()->opacity(), girl ? 255 : 248);
    EXPECT_EQ(CSCENENO, 1);

    // The switch: busy and leaving, the tray sinks, then CSCENENO 2 and a new instance.
    ASSERT_TRUE(gh.runUntil([&] { return spa->busy(); }, 1));
    EXPECT_TRUE(spa->leaving());
    HairSpa* wash = spa;
    WaitForChair();
    EXPECT_EQ(CSCENENO, 2);
    EXPECT_NE(spa, wash);
    EXPECT_EQ(gh.sceneName(), name);
    EXPECT_TRUE(spa->inChair());
    EXPECT_EQ(spa->colourWash(), c.visit.colourWash);
    EXPECT_EQ(spa->background()->file(), "Cmn_SalonBg.png");
    EXPECT_NE(spa->hourHand(), nullptr);
    EXPECT_EQ(spa->basinWater(), nullptr);
    for (int n : {1, 2, 3, 31, 32, 33}) EXPECT_EQ(State(n), kStepLocked) << n;
    for (int i = 1; i <= spa->wetSpotCount(); ++i) EXPECT_EQ(spa->wetSpot(i)->opacity(), 255);

    PlayChair(c.visit.colourWash);
    ASSERT_NO_FATAL_FAILURE(TapNext());
    EXPECT_EQ(LEVEL, c.nextLevel);
    EXPECT_EQ(CSCENENO, 1);
    EXPECT_EQ(IsHairWash, c.visit.colourWash);  // only the level screen clears it
    ASSERT_TRUE(gh.runUntilScene("LoadingScreen", 1.1));
    const char* next = LoadingScreen::SceneForLevel(CHARNO, LEVEL);
    EXPECT_STREQ(next, c.nextScene);
    if (FindSceneFactory(next)) {
        EXPECT_TRUE(gh.runUntilScene(next, 6));
    }
}

}  // namespace
}  // namespace hairspatest
