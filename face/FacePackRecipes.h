// The four face packs of the facial: the ingredients spooned or poured into the mixing bowl, in the
// order each recipe brings them in, and how the bowl's mix animation plays for each.
#pragma once

#include <array>
#include <vector>

#include "engine/geometry.h"
#include "face/FacialSteps.h"

namespace facepack {

constexpr int kRecipeCount = 4;

// Where the spoon waits on the side tray between spoonfuls, and where it rests off the edge.
constexpr eng::Vec2 kSpoonRest{855, 150};
constexpr eng::Vec2 kSpoonOnTray{455, 150};
constexpr float kSpoonTravel = 400;
// The mixer: its tray tool off the right edge, how far it comes in, and the end of its stirring.
constexpr eng::Vec2 kMixerRest{905, -6};
constexpr float kMixerComesIn = 300;
constexpr float kMixerGoesOut = 400;
constexpr eng::Vec2 kMixerStirSpot{355, 535};
constexpr eng::Vec2 kMixerHome{617, -12};

// An ingredient taken with the spoon.
struct SpoonIngredient {
    int step;                 // a facial::Step
    const char* bowlFull;     // tray tool picture, full
    const char* bowlScooped;  // while the spoon is loaded
    eng::Vec2 bowlRest;       // off the right edge
    float bowlScale;
    float comesIn, goesOut;  // side-tray travel of the bowl
    const char* spoonful;    // picture set on the load when the spoon is taken; null: keep the current one
    std::array<eng::Vec2, 2> dropPoints;  // the spoon's drop point for spoonful 1 and 2
    const char* layer;                    // the ingredient's layer in the bowl
    const char* secondLayer;  // the layer's picture after a second spoonful; null: one spoonful only
};

// An ingredient poured from its bottle or bowl.
struct PourIngredient {
    int step;
    const char* trayTool;
    eng::Vec2 rest;  // off the right edge
    float comesIn, goesOut;
    const char* handTool;
    float tilt;  // degrees
    eng::Vec2 pourSpot;
    const char* particles;
    std::vector<const char*> handFrames;  // played once at 0.1 s each as the pour starts
    const char* pouringPicture;           // the hand tool's picture while pouring; null: none
    double pourSeconds;
    bool bobs;  // moves 20 up in 1 s and back in 1 s while pouring
    double turnBackSeconds;
    const char* pictureAfter;  // the hand tool's picture once it has turned back
    eng::Vec2 home;            // where the hand tool flies back to (also its released-early home)
    bool nextAtParking;        // the next ingredient comes in once the hand tool is parked, not once
                               // the tray tool has gone out
};

// One ingredient's turn in a recipe: how it comes in after the one before it is out of the way.
struct ChainEntry {
    int step;
    int spoonfuls;              // spoon steps: how many spoonfuls this recipe takes; pours and mixer: 0
    double wait;                // its tray tool (and the spoon) wait before sliding in
    double armAfter;            // the step is armed this long after the one before is out of the way
    bool soundOnSpoon = false;  // the spoon, not the bowl, plays the entry sound
    // The layer picture shown when the spoonful lands, where this recipe differs: the landing changes
    // the layer of `landOn` into `landPicture` (0 and null: the ingredient's own layer is shown).
    int landOn = 0;
    const char* landPicture = nullptr;
};

// The mix animation's frames for a recipe, and the picture it ends on (null: the last frame stays).
struct MixAnimation {
    std::vector<int> frames;
    double frameSeconds;
    int plays;
    const char* lastPicture;
};

const std::vector<SpoonIngredient>& SpoonIngredients();
const std::vector<PourIngredient>& PourIngredients();
// The spoon or pour row of a step, or null.
const SpoonIngredient* FindSpoonIngredient(int step);
const PourIngredient* FindPourIngredient(int step);

// The recipe's ingredients in the order they come in, the mixer last; empty outside 1..4.
const std::vector<ChainEntry>& Chain(int recipe);
// The entry of a step in the recipe's chain, and the one after it (null when there is none).
const ChainEntry* FindInChain(int recipe, int step);
const ChainEntry* NextInChain(int recipe, int step);

// Recipes 1..4; an empty animation outside that range.
const MixAnimation& Mix(int recipe);

}  // namespace facepack
