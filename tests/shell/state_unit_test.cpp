/*
 * Checks the game's global state without starting a game: the reset to defaults, the size of the
 * lock arrays, the text snapshot of the globals and the shared toolkit object. The globals belong
 * to the whole process, so the snapshot test resets them before it starts and again when it ends.
 */
#include <gtest/gtest.h>

#include "shell/GameState.h"
#include "shell/GeneratorClass2.h"

TEST(GameState, ResetPutsEveryGlobalBack) {
    // Each global first gets a value other than its default, so one that the reset forgets would
    // show. The two lock flags set are the last in their arrays.
    MUSIC = 0;
    CHARNO = 2;
    LEVEL = 7;
    LSCENENO = 2;
    SCROLLID = 3;
    CSCENENO = 2;
    ISMoreGame = false;
    HairColorNo = 4;
    HairStyleNo = 11;
    BeardStyleNo = 10;
    IsHairWash = true;
    VIDITEMLOCK[134] = 1;
    MVIDITEMLOCK[53] = 1;
    iPhone5 = true;
    BtnPosI5 = ToolPosI5 = 120;
    WinSize = ResolutionSize = {1080, 1920};
    Device_Resosultion_Height = 1920;

    ResetGameState();

    EXPECT_EQ(MUSIC, 1.0f);
    EXPECT_EQ(CHARNO, 1);
    EXPECT_EQ(LEVEL, 0);
    EXPECT_EQ(LSCENENO, 1);
    EXPECT_EQ(SCROLLID, 0);
    EXPECT_EQ(CSCENENO, 1);
    EXPECT_TRUE(ISMoreGame);
    EXPECT_EQ(HairColorNo, 1);
    EXPECT_EQ(HairStyleNo, 0);
    EXPECT_EQ(BeardStyleNo, 0);
    EXPECT_FALSE(IsHairWash);
    for (unsigned char flag : VIDITEMLOCK) EXPECT_EQ(flag, 0);
    for (unsigned char flag : MVIDITEMLOCK) EXPECT_EQ(flag, 0);
    EXPECT_FALSE(iPhone5);
    EXPECT_EQ(BtnPosI5, 0);
    EXPECT_EQ(ToolPosI5, 0);
    EXPECT_EQ(WinSize, eng::Size(0, 0));
    EXPECT_EQ(ResolutionSize, eng::Size(0, 0));
    EXPECT_EQ(Device_Resosultion_Height, 0);
}

TEST(GameState, LockArraysCoverEveryIndexTheScenesUse) {
    // Dress-up: 45 * CHARNO + 9 * category + item for CHARNO 2, category 4, item 8; make-up: category 5.
    EXPECT_EQ(sizeof VIDITEMLOCK, 135u);
    EXPECT_EQ(sizeof MVIDITEMLOCK, 54u);
    // 90 + 36 + 8 = 134 is the last index of 135 entries; for make-up, 45 + 8 = 53 is the last of
    // 54.
    EXPECT_LT(45 * 2 + 9 * 4 + 8, 135);
    EXPECT_LT(9 * 5 + 8, 54);
}

TEST(GameState, SnapshotWritesNumbersInTheirShortestForm) {
    ResetGameState();
    // Taken as a copy before the changes, so that the two snapshots can be compared name by name.
    auto before = GameStateSnapshot();
    EXPECT_EQ(before.at("MUSIC"), "1");
    EXPECT_EQ(before.at("ISMoreGame"), "1");
    MUSIC = 0;
    VIDITEMLOCK[57] = 1;
    Device_Resosultion_Height = 1920.5f;
    auto after = GameStateSnapshot();
    EXPECT_EQ(after.at("MUSIC"), "0");
    EXPECT_EQ(after.at("VIDITEMLOCK[57]"), "1");
    EXPECT_EQ(after.at("Device_Resosultion_Height"), "1920.5");
    int changed = 0;
    // Adds one for each differing entry. A total of 3 shows that the three writes touched no other
    // entry, and at() throws if a name is new in the second snapshot.
    for (const auto& [name, value] : after) changed += before.at(name) != value;
    EXPECT_EQ(changed, 3);
    ResetGameState();
}

TEST(GameState, TheToolkitObjectStandsAlone) {
    // Built before any engine exists: never set up, in no scene, with nothing in it.
    EXPECT_EQ(Gen.parent(), nullptr);
    EXPECT_EQ(Gen.childCount(), 0u);
    EXPECT_FALSE(Gen.isRunning());
}
