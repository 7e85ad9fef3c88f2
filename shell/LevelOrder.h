// The order of each character's levels, kept in one place. The loading screen's scene for a LEVEL,
// what each scene's Next writes into LEVEL, the level board's pages, the levels `--start` accepts and
// the scenes the game registers all follow from this table; change the order here and only here.
#pragma once

#include <optional>
#include <span>
#include <string_view>

// The level board always has four pages, each with a preview of its own.
inline constexpr int kBoardPages = 4;

struct CharacterLevels {
    // Levels 1, 2, ...: the scene class the loading screen opens for each. Level 0 is the main screen.
    std::span<const char* const> scenes;
    // The level whose scene each board page opens (a pick still writes the page number into LEVEL).
    int boardPages[kBoardPages];
    // The hair colour has no Next of its own: once the dye has set it hands the customer back to the
    // hair spa for the colour-wash visit, and that visit's Next leads on to the level after the hair
    // colour. Every Next of the hair spa also sets CSCENENO back to the spa's first setting.
    int hairSpaLevel;
    int hairColourLevel;
};

// The boy is CHARNO 1; every other value is the girl.
const CharacterLevels& LevelsOf(int charNo);
int LevelCount(int charNo);

// The scene class that LEVEL names for the character: "MainScreen" for 0, null outside the table.
const char* SceneOfLevel(int charNo, int level);
// The scene class a board page (1 to kBoardPages) opens for the character, null outside.
const char* SceneOfBoardPage(int charNo, int page);

// What a Next tap in the scene writes: LEVEL (-1 where Next opens no level: the hair colour hands over
// to the hair spa itself, and the last level's Next goes back to the level board) and whether CSCENENO
// goes back to 1.
struct NextWrite {
    int level;
    bool resetsCSceneNo;
};
// Looked up by class name, so a scene needs no CHARNO; nothing for a scene in neither table.
std::optional<NextWrite> NextWriteOf(std::string_view scene, bool isHairWash);

// Whether a level of either character opens the scene (the main screen not counted).
bool InLevelOrder(std::string_view scene);
