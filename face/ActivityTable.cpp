/*
 * Keeps the activity scenes' settings in one constant table and answers two questions from it:
 * which row belongs to a class name, and which level comes next. Rows are filled by position and
 * hold long runs of bools, so two swapped values still compile. The row count is written out as 14
 * and must change with the rows: a count too high would leave rows with a null name, which the
 * name comparison cannot take.
 */
#include "face/ActivityTable.h"

#include <array>

namespace {

using K = ChoicePopupKind;

// name, boy, girl, next, next after the colour wash, CSCENENO reset, celebration, timer clock,
// wall clock, breathing, eye blink, progress panel, rub markers, water drops, choice pop-up
constexpr std::array<ActivityInfo, 14> kActivities{{
    {"BoyFacial", 1, 0, 2, -1, false, true, true, true, true, true, true, false, true, K::FacePack},
    {"BoyFaceSpa", 2, 0, 3, -1, false, true, true, true, true, true, true, true, true, K::FacePack},
    {"BoyBeardStyle", 3, 0, 4, -1, false, true, false, true, true, true, true, true, true, K::Style},
    {"BoyHairSpa", 4, 0, 5, 7, true, true, true, true, true, true, true, true, false, K::None},
    {"BoyHairStyle", 5, 0, 6, -1, false, true, false, true, false, true, true, true, true, K::Style},
    {"BoyHairColor", 6, 0, -1, -1, false, false, true, true, true, true, true, true, false, K::Colour},
    {"GirlFacial", 0, 1, 2, -1, false, true, true, true, true, true, true, false, true, K::FacePack},
    {"GirlFaceSpa", 0, 2, 3, -1, false, true, true, true, true, true, true, true, true, K::FacePack},
    {"GirlHairSpa", 0, 3, 4, 6, true, true, true, true, true, true, true, true, false, K::None},
    {"GirlHairCut", 0, 4, 5, -1, false, true, false, true, true, true, true, true, false, K::None},
    {"GirlHairColor", 0, 5, -1, -1, false, false, true, true, true, true, true, true, false, K::Colour},
    {"GirlHairStyle", 0, 6, 7, -1, false, true, false, true, true, true, true, true, false, K::Style},
    {"MakeUp", 0, 7, 8, -1, false, true, false, true, true, true, true, true, false, K::Video},
    {"DressupView", 7, 8, -1, -1, false, false, false, false, false, false, false, false, false, K::Video},
}};

}  // namespace

// The match is exact, including case. The pointer leads into the static table, so it stays valid
// for the whole run and is not to be freed.
const ActivityInfo* FindActivity(std::string_view className) {
    for (const auto& a : kActivities)
        if (className == a.name) return &a;
    return nullptr;
}

// The flag matters only for rows with a colour-wash level: BoyHairSpa gives 7 with it and 5
// without, GirlHairSpa 6 and 4. Any other row has -1 there and falls back to its normal next level
// even when the flag is set.
int NextLevelFor(const ActivityInfo& info, bool isHairWash) {
    if (isHairWash && info.nextLevelIfHairWash >= 0) return info.nextLevelIfHairWash;
    return info.nextLevel;
}
