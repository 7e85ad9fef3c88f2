// The facial's step numbers, for the scene and for its recipe tables alike (they are also the indices
// of the scene's step states). Steps 8 and 16 to 30 are not used.
#pragma once

namespace facial {

enum Step : int {
    kTableBowl = 1,  // tap the bowl on the salon table
    kRecipe = 2,     // pick a recipe in the pop-up
    kBowl = 3,       // the empty bowl into the pop-up
    // The ingredients and the mixer.
    kCoffee = 4,
    kFennu = 5,
    kRoseWater = 6,
    kMixer = 7,
    kTomato = 9,
    kSugar = 10,
    kTurmeric = 11,
    kCoconutOil = 12,
    kCurd = 13,
    kHoney = 14,
    kHairCap = 15,  // the girl's, before anything else
    // The treatment.
    kBrush = 31,
    kSponge = 32,
    kShower = 33,
    kTowel = 34,
};

}  // namespace facial
