// Each face-pack recipe: the steps it arms, in order, and what the bowl, the mask bowl, the face mask
// and the brush show once the pop-up has closed.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/face/facial_support.h"

namespace {

using facialtest::FacialRun;
using facialtest::PictureOf;

// How a bowl layer ends: hidden, or shown with a picture (and, for the faded ones, fully opaque).
struct LayerEnd {
    int step;
    bool shown;
    // Null means the row makes no claim about the picture. A hidden layer can still name one, as
    // the turmeric of recipe 4 does.
    const char* picture;
};

struct RecipeCase {
    int recipe;
    std::vector<int> armed;  // every arming from the bowl step to the mixer, a second spoonful again
    std::vector<LayerEnd> layers;
    // Percentage of the tomato level after mixing: 100 in the two recipes that arm step 9, 0 in
    // the two that don't.
    float tomatoLevel;
    const char* mixPicture;
};

// Steps polled while mixing. A step left out of this list would never be played: the wait would
// run out and the recorded order would end there.
const std::vector<int> kMixingSteps = {3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14};

// Plays whatever mixing step comes up, recording the order, until the mixer is done.
std::vector<int> PlayArmedSteps(FacialRun& run) {
    std::vector<int> order;
    // Step 7 is the mixer and comes last in each expected list, so its done state ends the loop.
    while (run.State(7) != kStepDone) {
        // Reset on each pass, because the wait below takes any value other than 0 as a step found.
        int armed = 0;
        const bool found = run.gh.runUntil(
            [&] {
                for (int n : kMixingSteps)
                    if (run.State(n) == kStepArmed) armed = n;
                return armed != 0;
            },
            15);
        // Nothing was armed within 15 seconds. The order so far is returned, so the comparison in
        // the test shows after which step the chain stopped.
        if (!found) break;
        order.push_back(armed);
        run.Deliver(armed);
        run.Up();
        // A delivery that did not count would leave the same step to be armed and tried again
        // without end. The first of two spoonfuls also reads done here before its step is armed
        // again, which is how recipe 3 records 4, 4.
        if (run.State(armed) != kStepDone) break;
    }
    return order;
}

// gtest finds this by its argument type and prints the recipe number in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const RecipeCase& c, std::ostream* os) {
    *os << "recipe " << c.recipe;
}

class FacialRecipeTest : public ::testing::TestWithParam<RecipeCase> {};

// Plays the recipe by following whatever the scene arms, not the chain table, so the recorded
// order is a check of its own. The end pictures are read once the brush step is armed.
TEST_P(FacialRecipeTest, ArmsItsStepsAndLeavesItsPictures) {
    const RecipeCase c = GetParam();
    FacialRun run(false);
    run.OpenPopupAndPick(c.recipe);
    EXPECT_EQ(PlayArmedSteps(run), c.armed);

    // Step 31, the brush, is armed after the pop-up has closed. Reading the layers earlier could
    // catch a fade or the closing move half done.
    ASSERT_TRUE(run.WaitArmed(31, 20));
    for (const LayerEnd& end : c.layers) {
        const eng::Sprite* layer = run.scene->layerOf(end.step);
        SCOPED_TRACE("layer of step " + std::to_string(end.step));
        // A layer can be visible and yet fully transparent, so both are needed to call it shown.
        // Visible with opacity 0 counts as hidden.
        const bool shown = layer->isVisible() && layer->opacity() > 0;
        EXPECT_EQ(shown, end.shown);
        if (end.picture) {
            EXPECT_EQ(PictureOf(layer), end.picture);
        }
        // The test above accepts any opacity over 0; a shown layer must also have finished its
        // fade.
        if (end.shown) {
            EXPECT_EQ(layer->opacity(), 255);
        }
    }
    EXPECT_FLOAT_EQ(run.scene->tomatoLevel()->percentage(), c.tomatoLevel);
    EXPECT_EQ(PictureOf(run.scene->mixAnimation()), c.mixPicture);
    EXPECT_EQ(run.scene->mixAnimation()->opacity(), 255);

    // The recipe number is part of the picture names: recipe 3 expects Facial_BtmPTool1_3.png in
    // the bowl, Facial_FaceMask3.png on the face and Facial_BtmUTool1_3.png in the hand.
    const std::string r = std::to_string(c.recipe);
    EXPECT_EQ(PictureOf(run.scene->maskBowl()), "Facial_BtmPTool1_" + r + ".png");
    EXPECT_EQ(PictureOf(run.scene->faceMask()), "Facial_FaceMask" + r + ".png");
    EXPECT_EQ(PictureOf(run.scene->handTool(31)), "Facial_BtmUTool1_" + r + ".png");
    // The pack page stands where the table bowl stood; the table bowl and brush are out of play.
    EXPECT_EQ(run.scene->maskBowl()->position(), eng::Vec2(384, 230));
    EXPECT_EQ(run.scene->trayTool(31)->position(), eng::Vec2(437, 306));
    EXPECT_EQ(run.scene->tableBowl()->position(), kParked);
    EXPECT_EQ(run.scene->tableBrush()->position(), kParked);
    // The pop-up's frame is scaled down to nothing when closed, so its scale tells that the
    // closing has finished.
    EXPECT_EQ(run.scene->popupFrame()->scale(), 0);
}

using facial::kCoconutOil;
using facial::kCoffee;
using facial::kCurd;
using facial::kFennu;
using facial::kHoney;
using facial::kRoseWater;
using facial::kSugar;
using facial::kTurmeric;

// In the step lists a repeated number is an ingredient that takes two spoonfuls: recipe 1 arms 10
// twice, while recipe 4 arms the coffee, step 4, once. Each row also names some ingredients its
// recipe does not use, with false and a null picture, to check that their layers stay hidden.
INSTANTIATE_TEST_SUITE_P(FourRecipes, FacialRecipeTest,
                         ::testing::Values(RecipeCase{1,
                                                      {3, 9, 10, 10, 6, 7},
                                                      {{kSugar, true, "Facial_FPBwlISuger2.png"},
                                                       {kRoseWater, true, "Facial_PBwlRs.png"},
                                                       {kCoffee, false, nullptr},
                                                       {kTurmeric, false, nullptr},
                                                       {kCoconutOil, false, nullptr}},
                                                      100,
                                                      "Facial_BowlMixerPack1_5.png"},
                                           RecipeCase{2,
                                                      {3, 9, 11, 11, 12, 13, 7},
                                                      {{kTurmeric, true, "Facial_PTrmericB2.png"},
                                                       {kCoconutOil, true, "Facial_IBCO2.png"},
                                                       {kCurd, true, "Facial_IBCurd.png"},
                                                       {kSugar, false, nullptr},
                                                       {kRoseWater, false, nullptr}},
                                                      100,
                                                      "Facial_BowlMixerPack2_3.png"},
                                           RecipeCase{3,
                                                      {3, 4, 4, 5, 5, 6, 7},
                                                      {{kCoffee, true, "Facial_PCoffeeIB2.png"},
                                                       {kFennu, true, "Facial_PfennuIB2.png"},
                                                       {kRoseWater, true, "Facial_PBwlRs.png"},
                                                       {kHoney, false, nullptr}},
                                                      0,
                                                      "Facial_BowlMixerPack3_5.png"},
                                           // The turmeric only tints the coffee; its own layer never shows.
                                           RecipeCase{4,
                                                      {3, 4, 11, 14, 6, 7},
                                                      {{kCoffee, true, "Facial_CoffeTrmIB4.png"},
                                                       {kTurmeric, false, "Facial_PTrmericB1.png"},
                                                       {kHoney, true, "Facial_HoneyIB.png"},
                                                       {kRoseWater, true, "Facial_PBwlRs.png"},
                                                       {kFennu, false, nullptr}},
                                                      0,
                                                      "Facial_BowlMixerPack4_5.png"}),
                         [](const auto& info) { return "Recipe" + std::to_string(info.param.recipe); });

// Plays the same mixing with the girl, whose mask picture has a G in front of the name used for
// the boy.
TEST(FacialRecipe, GirlsMaskTakesHerOwnPicture) {
    FacialRun run(true);
    run.PutCapOn();
    run.OpenPopupAndPick(2);
    run.MixRecipe(2);
    ASSERT_TRUE(run.WaitArmed(31, 20));
    EXPECT_EQ(PictureOf(run.scene->faceMask()), "GFacial_FaceMask2.png");
    // Mixing only chooses the mask's picture. The mask stays transparent until the brush is rubbed
    // over the face in step 31.
    EXPECT_EQ(run.scene->faceMask()->opacity(), 0);
}

}  // namespace
