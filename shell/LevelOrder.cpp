/*
 * Holds one fixed table for each character and answers questions about level order from it.
 * Lookups run both ways: a level number finds its scene by position, and a scene name finds its
 * level by search. What Next writes is worked out from the table's length and its two marked
 * levels, not stored scene by scene.
 */
#include "shell/LevelOrder.h"

namespace {

// Level 1 first; the comments give each scene's LEVEL.
constexpr const char* kBoyScenes[] = {
    "BoyFacial",      // 1
    "BoyFaceSpa",     // 2
    "BoyBeardStyle",  // 3
    "BoyHairSpa",     // 4
    "BoyHairStyle",   // 5
    "BoyHairColor",   // 6
    "DressupView",    // 7
};
constexpr const char* kGirlScenes[] = {
    "GirlFacial",     // 1
    "GirlFaceSpa",    // 2
    "GirlHairSpa",    // 3
    "GirlHairCut",    // 4
    "GirlHairColor",  // 5
    "GirlHairStyle",  // 6
    "MakeUp",         // 7
    "DressupView",    // 8
};

const CharacterLevels kBoy{
    .scenes = kBoyScenes,
    .boardPages = {1, 3, 4, 7},
    .hairSpaLevel = 4,
    .hairColourLevel = 6,
};
const CharacterLevels kGirl{
    .scenes = kGirlScenes,
    .boardPages = {1, 3, 7, 8},
    .hairSpaLevel = 3,
    .hairColourLevel = 5,
};

// The level of the scene in the character's table, 0 when it has none.
int LevelOfScene(const CharacterLevels& levels, std::string_view scene) {
    for (std::size_t i = 0; i < levels.scenes.size(); ++i)
        if (scene == levels.scenes[i]) return int(i) + 1;
    return 0;
}

NextWrite NextWriteAt(const CharacterLevels& levels, int level, bool isHairWash) {
    const bool spa = level == levels.hairSpaLevel;
    // Has to be tested first: after the colour wash the boy goes to 6 + 1 = 7, the dress-up, while
    // an ordinary spa visit at level 4 leads to 5.
    if (spa && isHairWash) return {.level = levels.hairColourLevel + 1, .resetsCSceneNo = true};
    const bool last = level == int(levels.scenes.size());
    if (level == levels.hairColourLevel || last) return {.level = -1, .resetsCSceneNo = spa};
    return {.level = level + 1, .resetsCSceneNo = spa};
}

}  // namespace

const CharacterLevels& LevelsOf(int charNo) {
    return charNo == 1 ? kBoy : kGirl;
}

int LevelCount(int charNo) {
    return int(LevelsOf(charNo).scenes.size());
}

const char* SceneOfLevel(int charNo, int level) {
    if (level == 0) return "MainScreen";
    // The span does not check its index, so this guard must come before the subtraction below.
    if (level < 1 || level > LevelCount(charNo)) return nullptr;
    return LevelsOf(charNo).scenes[std::size_t(level - 1)];
}

const char* SceneOfBoardPage(int charNo, int page) {
    if (page < 1 || page > kBoardPages) return nullptr;
    // Two steps: the boy's page 3 gives level 4, which gives BoyHairSpa.
    return SceneOfLevel(charNo, LevelsOf(charNo).boardPages[page - 1]);
}

std::optional<NextWrite> NextWriteOf(std::string_view scene, bool isHairWash) {
    // DressupView is in both tables and the boy's is found first. The answer is the same either
    // way, because it is the last level of each.
    for (const CharacterLevels* levels : {&kBoy, &kGirl})
        if (int level = LevelOfScene(*levels, scene)) return NextWriteAt(*levels, level, isHairWash);
    return std::nullopt;
}

bool InLevelOrder(std::string_view scene) {
    return LevelOfScene(kBoy, scene) != 0 || LevelOfScene(kGirl, scene) != 0;
}
