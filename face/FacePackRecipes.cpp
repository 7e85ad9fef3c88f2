#include "face/FacePackRecipes.h"

namespace facepack {

const std::vector<SpoonIngredient>& SpoonIngredients() {
    static const std::vector<SpoonIngredient> rows = {
        {kCoffee, "Facial_CoffeeBwl1.png", "Facial_CoffeeBwl2.png", {910, 50}, 1, 300, 300, nullptr,
         {{{115, 548}, {180, 520}}}, "Facial_PCoffeeIB1.png", "Facial_PCoffeeIB2.png"},
        {kFennu, "Facial_FennuBwl1.png", "Facial_FennuBwl2.png", {910, 50}, 1, 300, 300, nullptr,
         {{{247, 576}, {300, 560}}}, "Facial_PfennuIB1.png", "Facial_PfennuIB2.png"},
        {kSugar, "Facial_USugerBwl1.png", "Facial_USugerBwl2.png", {1000, 30}, 0.9f, 400, 300,
         "Facial_SpoonS.png", {{{190, 570}, {190, 570}}}, "Facial_FPBwlISuger1.png",
         "Facial_FPBwlISuger2.png"},
        {kTurmeric, "Facial_PTurmericB1.png", "Facial_PTurmericB2.png", {1000, 40}, 0.9f, 400, 400,
         "Facial_SpoonT.png", {{{150, 600}, {150, 600}}}, "Facial_PTrmericB1.png", "Facial_PTrmericB2.png"},
        {kCurd, "Facial_CurdBwl1.png", "Facial_CurdBwl2.png", {1000, 35}, 0.9f, 400, 400, "Facial_SpoonCRD.png",
         {{{200, 650}, {200, 650}}}, "Facial_IBCurd.png", nullptr},
        {kHoney, "Facial_HoneyBowl1.png", "Facial_HoneyBowl2.png", {1000, 35}, 0.95f, 400, 400,
         "Facial_SpoonH.png", {{{300, 550}, {300, 550}}}, "Facial_HoneyIB.png", nullptr},
    };
    return rows;
}

const std::vector<PourIngredient>& PourIngredients() {
    static const std::vector<PourIngredient> rows = {
        {kRoseWater, "Facial_PRwater.png", {920, 96}, 300, 300, "Facial_URWanim1.png", -115, {482, 606},
         "RoseWaterParticle.plist", {"Facial_URWanim3.png", "Facial_URWanim4.png"}, nullptr, 3, false, 0.5,
         "Facial_URWanim1.png", {610, 80}, false},
        {kTomato, "Facial_TomtBowl1.png", {1000, 21}, 400, 400, "Facial_TomJuice1.png", -65, {468, 628},
         "TomatoParticle.plist", {}, "Facial_TomJuice2.png", 2, false, 0.3, "Facial_TomJuice3.png",
         {605, 48}, true},
        {kCoconutOil, "Facial_PCoil.png", {1010, 90}, 400, 400, "Facial_PCoilU1.png", -65, {563, 455},
         "CoconutOil.plist", {}, "Facial_PCoilU2.png", 2, true, 0.5, "Facial_PCoilU1.png", {601, 102}, false},
    };
    return rows;
}

const SpoonIngredient* FindSpoonIngredient(int step) {
    for (const auto& row : SpoonIngredients()) {
        if (row.step == step) return &row;
    }
    return nullptr;
}

const PourIngredient* FindPourIngredient(int step) {
    for (const auto& row : PourIngredients()) {
        if (row.step == step) return &row;
    }
    return nullptr;
}

const std::vector<ChainEntry>& Chain(int recipe) {
    // step, spoonfuls, wait, armed after, sound on the spoon, landing override
    static const std::array<std::vector<ChainEntry>, kRecipeCount + 1> chains = {{
        {},
        {{kTomato, 0, 1, 1.51, false, 0, nullptr},
         {kSugar, 2, 1, 1.51, false, 0, nullptr},
         {kRoseWater, 0, 0.5, 1, false, 0, nullptr},
         {kMixer, 0, 0.5, 1, false, 0, nullptr}},
        {{kTomato, 0, 1, 1.51, false, 0, nullptr},
         {kTurmeric, 2, 1, 1.51, false, 0, nullptr},
         {kCoconutOil, 0, 0.5, 1, false, 0, nullptr},
         {kCurd, 1, 0, 0.51, true, 0, nullptr},
         {kMixer, 0, 0.5, 1, false, 0, nullptr}},
        {{kCoffee, 2, 1, 1.51, false, 0, nullptr},
         {kFennu, 2, 0.5, 1, false, 0, nullptr},
         {kRoseWater, 0, 0.5, 1, false, 0, nullptr},
         {kMixer, 0, 0.5, 1, false, 0, nullptr}},
        // Recipe 4's coffee has a picture of its own, and its turmeric only tints the coffee layer.
        {{kCoffee, 1, 1, 1.51, false, kCoffee, "Facial_CoffeIB4.png"},
         {kTurmeric, 1, 1, 1.51, false, kCoffee, "Facial_CoffeTrmIB4.png"},
         {kHoney, 1, 0.5, 1.1, true, 0, nullptr},
         {kRoseWater, 0, 0, 0.51, false, 0, nullptr},
         {kMixer, 0, 0.5, 1, false, 0, nullptr}},
    }};
    if (recipe < 1 || recipe > kRecipeCount) return chains[0];
    return chains[recipe];
}

const ChainEntry* FindInChain(int recipe, int step) {
    for (const auto& entry : Chain(recipe)) {
        if (entry.step == step) return &entry;
    }
    return nullptr;
}

const ChainEntry* NextInChain(int recipe, int step) {
    const auto& chain = Chain(recipe);
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        if (chain[i].step == step) return &chain[i + 1];
    }
    return nullptr;
}

const MixAnimation& Mix(int recipe) {
    static const std::array<MixAnimation, kRecipeCount + 1> mixes = {{
        {{}, 0, 0, nullptr},
        {{2, 3, 4, 5}, 0.3, 3, nullptr},
        {{1, 2}, 0.2, 5, "Facial_BowlMixerPack2_3.png"},
        {{2, 3, 4}, 0.2, 4, "Facial_BowlMixerPack3_5.png"},
        {{2, 3, 4}, 0.2, 4, "Facial_BowlMixerPack4_5.png"},
    }};
    if (recipe < 1 || recipe > kRecipeCount) return mixes[0];
    return mixes[recipe];
}

}  // namespace facepack
