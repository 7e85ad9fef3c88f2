#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/levels.h"
#include "shell/LevelOrder.h"
#include "shell/LevelScreen.h"
#include "shell/LoadingScreen.h"
#include "shell/SceneRegistry.h"

namespace {

// The scenes a run of the character visits from level 1 by Next taps alone, the hair colour handing
// back to the hair spa for its colour-wash visit, as the game plays it.
std::vector<std::string> PlayThrough(int charNo) {
    std::vector<std::string> visited;
    int level = 1;
    bool hairWash = false;
    const CharacterLevels& order = LevelsOf(charNo);
    while (const char* scene = LoadingScreen::SceneForLevel(charNo, level)) {
        if (visited.size() > 20) break;  // a loop in the order
        visited.push_back(scene);
        if (level == order.hairColourLevel) {
            // The dye sets and the hair spa opens directly, LEVEL unchanged.
            hairWash = true;
            scene = SceneOfLevel(charNo, order.hairSpaLevel);
            visited.push_back(scene);
        }
        const auto next = NextWriteOf(scene, hairWash);
        if (!next) {
            ADD_FAILURE() << scene << " has no Next in the level order";
            break;
        }
        EXPECT_EQ(next->resetsCSceneNo, std::string(scene) == SceneOfLevel(charNo, order.hairSpaLevel))
            << scene;
        if (std::string(scene) == SceneOfLevel(charNo, order.hairSpaLevel)) hairWash = false;
        if (next->level < 0) break;
        level = next->level;
    }
    return visited;
}

struct CharacterRun {
    int charNo;
    std::vector<std::string> scenes;
};

const CharacterRun kRuns[] = {
    {1,
     {"BoyFacial", "BoyFaceSpa", "BoyBeardStyle", "BoyHairSpa", "BoyHairStyle", "BoyHairColor", "BoyHairSpa",
      "DressupView"}},
    {2,
     {"GirlFacial", "GirlFaceSpa", "GirlHairSpa", "GirlHairCut", "GirlHairColor", "GirlHairSpa",
      "GirlHairStyle", "MakeUp", "DressupView"}},
};

}  // namespace

// Every level's Next leads to the next level's scene; the hair colour's wash visit leads on to the
// level after the hair colour; the last level has no Next.
TEST(LevelOrder, EveryNextLeadsToTheNextLevelsScene) {
    for (const CharacterRun& run : kRuns) {
        const int count = LevelCount(run.charNo);
        for (int level = 1; level < count; ++level) {
            if (level == LevelsOf(run.charNo).hairColourLevel) continue;
            const char* scene = SceneOfLevel(run.charNo, level);
            const auto next = NextWriteOf(scene, false);
            ASSERT_TRUE(next) << scene;
            EXPECT_STREQ(SceneOfLevel(run.charNo, next->level), SceneOfLevel(run.charNo, level + 1)) << scene;
        }
        const auto last = NextWriteOf(SceneOfLevel(run.charNo, count), false);
        ASSERT_TRUE(last);
        EXPECT_EQ(last->level, -1);
    }
}

TEST(LevelOrder, EachCharactersRunVisitsItsLevelsInOrder) {
    for (const CharacterRun& run : kRuns)
        EXPECT_EQ(PlayThrough(run.charNo), run.scenes) << "CHARNO " << run.charNo;
}

TEST(LevelOrder, TheHairSpaWritesTheLevelAfterTheHairColourOnlyOnTheColourWashVisit) {
    const struct {
        const char* spa;
        int plain, afterWash;
    } cases[] = {{"BoyHairSpa", 5, 7}, {"GirlHairSpa", 4, 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(NextWriteOf(c.spa, false)->level, c.plain) << c.spa;
        EXPECT_EQ(NextWriteOf(c.spa, true)->level, c.afterWash) << c.spa;
        EXPECT_TRUE(NextWriteOf(c.spa, true)->resetsCSceneNo) << c.spa;
    }
    // The flag changes nothing elsewhere, and the hair colour has no Next level.
    EXPECT_EQ(NextWriteOf("BoyHairStyle", true)->level, 6);
    EXPECT_FALSE(NextWriteOf("BoyHairStyle", true)->resetsCSceneNo);
    EXPECT_EQ(NextWriteOf("GirlHairColor", false)->level, -1);
    EXPECT_FALSE(NextWriteOf("LevelScreen", false));
}

// The hair colour hands back to a hair spa that comes before it, and a level follows the colour wash.
TEST(LevelOrder, TheColourWashLevelsLieInTheOrder) {
    for (int charNo : {1, 2}) {
        const CharacterLevels& order = LevelsOf(charNo);
        EXPECT_GE(order.hairSpaLevel, 1);
        EXPECT_LT(order.hairSpaLevel, order.hairColourLevel);
        EXPECT_LT(order.hairColourLevel, LevelCount(charNo));
    }
}

TEST(LevelOrder, LookUpsOutsideTheOrderFindNothing) {
    EXPECT_STREQ(LoadingScreen::SceneForLevel(1, 0), "MainScreen");
    EXPECT_STREQ(LoadingScreen::SceneForLevel(2, 0), "MainScreen");
    EXPECT_EQ(LoadingScreen::SceneForLevel(1, 8), nullptr);
    EXPECT_STREQ(LoadingScreen::SceneForLevel(2, 8), "DressupView");
    EXPECT_EQ(LoadingScreen::SceneForLevel(2, 9), nullptr);
    EXPECT_EQ(LoadingScreen::SceneForLevel(2, -1), nullptr);
    EXPECT_EQ(LevelScreen::SceneForPage(1, 0), nullptr);
    EXPECT_EQ(LevelScreen::SceneForPage(2, kBoardPages + 1), nullptr);
    EXPECT_EQ(LevelScreen::SceneForPage(3, 1), nullptr);
}

// Every board page opens a level of its character's order, each page a different one.
TEST(LevelOrder, BoardPagesAreLevelsOfTheOrder) {
    for (int charNo : {1, 2}) {
        std::set<int> levels;
        for (int page = 1; page <= kBoardPages; ++page) {
            const int level = LevelsOf(charNo).boardPages[page - 1];
            EXPECT_GE(level, 1);
            EXPECT_LE(level, LevelCount(charNo));
            levels.insert(level);
            EXPECT_STREQ(LevelScreen::SceneForPage(charNo, page), SceneOfLevel(charNo, level));
        }
        EXPECT_EQ(int(levels.size()), kBoardPages);
    }
}

// Every scene the order names is registered, so none of its levels opens nothing.
TEST(LevelOrder, EverySceneOfTheOrderIsRegistered) {
    RegisterAllLevelScenes();
    for (int charNo : {1, 2})
        for (int level = 1; level <= LevelCount(charNo); ++level) {
            const char* scene = SceneOfLevel(charNo, level);
            EXPECT_TRUE(InLevelOrder(scene)) << scene;
            EXPECT_TRUE(FindSceneFactory(scene)) << scene;
        }
    EXPECT_FALSE(InLevelOrder("MainScreen"));
    EXPECT_FALSE(InLevelOrder("LevelScreen"));
}
