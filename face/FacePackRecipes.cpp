/*
 * Keeps the recipe data in constant tables and finds rows in them by linear search. The step
 * number is the link: Chain gives the order and timing of a recipe's steps, and the spoon or pour
 * lookup then gives the pictures and positions of a step. The mixer has a chain entry but no row
 * in either ingredient table; its animation comes from Mix. The tables are function-local statics,
 * built on first use and unchanged afterwards, so the references and pointers handed out stay
 * valid while the program runs.
 */
#include "face/FacePackRecipes.h"

namespace facepack {

using namespace facial;

// A bowl moves left from bowlRest by comesIn: the coffee bowl goes from x 910 by 300 to 610, the
// sugar bowl from 1000 by 400 to 600. Curd and honey have no second layer and repeat their drop
// point, which fits the single spoonful the chains ask of them; a recipe wanting two would need a
// second picture here first.
const std::vector<SpoonIngredient>& SpoonIngredients() {
    static const std::vector<SpoonIngredient> rows = {
        {.step = kCoffee,
         .bowlFull = "Facial_CoffeeBwl1.png",
         .bowlScooped = "Facial_CoffeeBwl2.png",
         .bowlRest = {910, 50},
         .bowlScale = 1,
         .comesIn = 300,
         .goesOut = 300,
         .spoonful = nullptr,  // the load picture made at set-up
         .dropPoints = {{{115, 548}, {180, 520}}},
         .layer = "Facial_PCoffeeIB1.png",
         .secondLayer = "Facial_PCoffeeIB2.png"},
        {.step = kFennu,
         .bowlFull = "Facial_FennuBwl1.png",
         .bowlScooped = "Facial_FennuBwl2.png",
         .bowlRest = {910, 50},
         .bowlScale = 1,
         .comesIn = 300,
         .goesOut = 300,
         .spoonful = nullptr,  // set when the coffee is complete
         .dropPoints = {{{247, 576}, {300, 560}}},
         .layer = "Facial_PfennuIB1.png",
         .secondLayer = "Facial_PfennuIB2.png"},
        {.step = kSugar,
         .bowlFull = "Facial_USugerBwl1.png",
         .bowlScooped = "Facial_USugerBwl2.png",
         .bowlRest = {1000, 30},
         .bowlScale = 0.9f,
         .comesIn = 400,
         .goesOut = 300,
         .spoonful = "Facial_SpoonS.png",
         .dropPoints = {{{190, 570}, {190, 570}}},
         .layer = "Facial_FPBwlISuger1.png",
         .secondLayer = "Facial_FPBwlISuger2.png"},
        {.step = kTurmeric,
         .bowlFull = "Facial_PTurmericB1.png",
         .bowlScooped = "Facial_PTurmericB2.png",
         .bowlRest = {1000, 40},
         .bowlScale = 0.9f,
         .comesIn = 400,
         .goesOut = 400,
         .spoonful = "Facial_SpoonT.png",
         .dropPoints = {{{150, 600}, {150, 600}}},
         .layer = "Facial_PTrmericB1.png",
         .secondLayer = "Facial_PTrmericB2.png"},
        {.step = kCurd,
         .bowlFull = "Facial_CurdBwl1.png",
         .bowlScooped = "Facial_CurdBwl2.png",
         .bowlRest = {1000, 35},
         .bowlScale = 0.9f,
         .comesIn = 400,
         .goesOut = 400,
         .spoonful = "Facial_SpoonCRD.png",
         .dropPoints = {{{200, 650}, {200, 650}}},
         .layer = "Facial_IBCurd.png",
         .secondLayer = nullptr},
        {.step = kHoney,
         .bowlFull = "Facial_HoneyBowl1.png",
         .bowlScooped = "Facial_HoneyBowl2.png",
         .bowlRest = {1000, 35},
         .bowlScale = 0.95f,
         .comesIn = 400,
         .goesOut = 400,
         .spoonful = "Facial_SpoonH.png",
         .dropPoints = {{{300, 550}, {300, 550}}},
         .layer = "Facial_HoneyIB.png",
         .secondLayer = nullptr},
    };
    return rows;
}

// Rose water animates its pour with two hand frames, 0.2 s in all, while tomato and coconut oil
// switch to a pouring picture instead. The coconut oil's bob of 1 s up and 1 s down fills its 2 s
// pour exactly, so changing pourSeconds there puts the two out of step.
const std::vector<PourIngredient>& PourIngredients() {
    static const std::vector<PourIngredient> rows = {
        {.step = kRoseWater,
         .trayTool = "Facial_PRwater.png",
         .rest = {920, 96},
         .comesIn = 300,
         .goesOut = 300,
         .handTool = "Facial_URWanim1.png",
         .tilt = -115,
         .pourSpot = {482, 606},
         .particles = "RoseWaterParticle.plist",
         .handFrames = {"Facial_URWanim3.png", "Facial_URWanim4.png"},
         .pouringPicture = nullptr,
         .pourSeconds = 3,
         .bobs = false,
         .turnBackSeconds = 0.5,
         .pictureAfter = "Facial_URWanim1.png",
         .home = {610, 80},
         .nextAtParking = false},
        {.step = kTomato,
         .trayTool = "Facial_TomtBowl1.png",
         .rest = {1000, 21},
         .comesIn = 400,
         .goesOut = 400,
         .handTool = "Facial_TomJuice1.png",
         .tilt = -65,
         .pourSpot = {468, 628},
         .particles = "TomatoParticle.plist",
         .handFrames = {},
         .pouringPicture = "Facial_TomJuice2.png",
         .pourSeconds = 2,
         .bobs = false,
         .turnBackSeconds = 0.3,
         .pictureAfter = "Facial_TomJuice3.png",
         .home = {605, 48},
         .nextAtParking = true},
        {.step = kCoconutOil,
         .trayTool = "Facial_PCoil.png",
         .rest = {1010, 90},
         .comesIn = 400,
         .goesOut = 400,
         .handTool = "Facial_PCoilU1.png",
         .tilt = -65,
         .pourSpot = {563, 455},
         .particles = "CoconutOil.plist",
         .handFrames = {},
         .pouringPicture = "Facial_PCoilU2.png",
         .pourSeconds = 2,
         .bobs = true,
         .turnBackSeconds = 0.5,
         .pictureAfter = "Facial_PCoilU1.png",
         .home = {601, 102},
         .nextAtParking = false},
    };
    return rows;
}

// A null result also tells the caller that the step is not taken with the spoon, as for the pours
// and the mixer.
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

// The index is the recipe number, with an empty chain at 0. A step occurs at most once within a
// chain, which the two searches below rely on because they stop at the first match. In each entry
// armAfter is at least 0.5 s longer than wait, which leaves time for the tray tool to slide in
// before the step can be used.
const std::vector<ChainEntry>& Chain(int recipe) {
    static const std::array<std::vector<ChainEntry>, kRecipeCount + 1> chains = {{
        {},
        {{.step = kTomato, .spoonfuls = 0, .wait = 1, .armAfter = 1.51},
         {.step = kSugar, .spoonfuls = 2, .wait = 1, .armAfter = 1.51},
         {.step = kRoseWater, .spoonfuls = 0, .wait = 0.5, .armAfter = 1},
         {.step = kMixer, .spoonfuls = 0, .wait = 0.5, .armAfter = 1}},
        {{.step = kTomato, .spoonfuls = 0, .wait = 1, .armAfter = 1.51},
         {.step = kTurmeric, .spoonfuls = 2, .wait = 1, .armAfter = 1.51},
         {.step = kCoconutOil, .spoonfuls = 0, .wait = 0.5, .armAfter = 1},
         {.step = kCurd, .spoonfuls = 1, .wait = 0, .armAfter = 0.51, .soundOnSpoon = true},
         {.step = kMixer, .spoonfuls = 0, .wait = 0.5, .armAfter = 1}},
        {{.step = kCoffee, .spoonfuls = 2, .wait = 1, .armAfter = 1.51},
         {.step = kFennu, .spoonfuls = 2, .wait = 0.5, .armAfter = 1},
         {.step = kRoseWater, .spoonfuls = 0, .wait = 0.5, .armAfter = 1},
         {.step = kMixer, .spoonfuls = 0, .wait = 0.5, .armAfter = 1}},
        // Recipe 4's coffee has a picture of its own, and its turmeric only tints the coffee layer.
        {{.step = kCoffee,
          .spoonfuls = 1,
          .wait = 1,
          .armAfter = 1.51,
          .landOn = kCoffee,
          .landPicture = "Facial_CoffeIB4.png"},
         {.step = kTurmeric,
          .spoonfuls = 1,
          .wait = 1,
          .armAfter = 1.51,
          .landOn = kCoffee,
          .landPicture = "Facial_CoffeTrmIB4.png"},
         {.step = kHoney, .spoonfuls = 1, .wait = 0.5, .armAfter = 1.1, .soundOnSpoon = true},
         {.step = kRoseWater, .spoonfuls = 0, .wait = 0, .armAfter = 0.51},
         {.step = kMixer, .spoonfuls = 0, .wait = 0.5, .armAfter = 1}},
    }};
    // Zero, negative and too large numbers share the empty chain, so loops over it do nothing and
    // the searches return null.
    if (recipe < 1 || recipe > kRecipeCount) return chains[0];
    return chains[recipe];
}

// The recipe is needed as well as the step, since the same ingredient differs between recipes:
// turmeric takes two spoonfuls in recipe 2 and one in recipe 4.
const ChainEntry* FindInChain(int recipe, int step) {
    for (const auto& entry : Chain(recipe)) {
        if (entry.step == step) return &entry;
    }
    return nullptr;
}

const ChainEntry* NextInChain(int recipe, int step) {
    const auto& chain = Chain(recipe);
    // The bound is written as i + 1 < size because size is unsigned, and size - 1 would wrap round
    // for the empty chain. In recipe 1, sugar is found at index 1 and gives rose water at index 2;
    // the mixer is last, is not looked at, and so gives null.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        if (chain[i].step == step) return &chain[i + 1];
    }
    return nullptr;
}

// Frames, frame time and plays multiply to the mixing time: recipe 1 takes 4 x 0.3 x 3 = 3.6 s,
// recipe 2 takes 2 x 0.2 x 5 = 2 s, and recipes 3 and 4 take 3 x 0.2 x 4 = 2.4 s.
const MixAnimation& Mix(int recipe) {
    static const std::array<MixAnimation, kRecipeCount + 1> mixes = {{
        {.frames = {}, .frameSeconds = 0, .plays = 0, .lastPicture = nullptr},
        {.frames = {2, 3, 4, 5}, .frameSeconds = 0.3, .plays = 3, .lastPicture = nullptr},
        {.frames = {1, 2}, .frameSeconds = 0.2, .plays = 5, .lastPicture = "Facial_BowlMixerPack2_3.png"},
        {.frames = {2, 3, 4}, .frameSeconds = 0.2, .plays = 4, .lastPicture = "Facial_BowlMixerPack3_5.png"},
        {.frames = {2, 3, 4}, .frameSeconds = 0.2, .plays = 4, .lastPicture = "Facial_BowlMixerPack4_5.png"},
    }};
    // Entry 0 has no frames, no plays and a null last picture, so a caller can meet an empty
    // animation but not an index out of range.
    if (recipe < 1 || recipe > kRecipeCount) return mixes[0];
    return mixes[recipe];
}

}  // namespace facepack
