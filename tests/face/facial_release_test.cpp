// Letting go of a facial tool before its step is done: it flies to its home point, its resting
// picture comes back, the same step is armed again with its hint, and the progress made is kept.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/face/facial_support.h"

namespace {

using facialtest::FacialRun;
using facialtest::PictureOf;

// Plays the recipe's chain up to `step` (taking `spoonfuls` of it first when it is a spoon step).
void ReachMixingStep(FacialRun& run, int recipe, int step, int spoonfuls = 0) {
    // The pop-up is opened here but no hair cap is put on, so a girl's case has to call PutCapOn
    // first.
    run.OpenPopupAndPick(recipe);
    // The bowl step comes before the chain and is armed by picking the recipe, so there is nothing
    // to play for it.
    if (step == 3) return;
    run.Deliver(3);
    run.Up();
    for (const auto& entry : facepack::Chain(recipe)) {
        // Earlier entries are played in full, and at least once, since those without spoonfuls
        // still need one delivery. The target gets just the rounds asked for: recipe 3 with
        // kCoffee and 1 uses one of two coffee spoonfuls and leaves the second to be taken.
        const int rounds = entry.step == step ? spoonfuls : std::max(1, entry.spoonfuls);
        for (int k = 0; k < rounds; ++k) {
            run.Deliver(entry.step);
            run.Up();
        }
        // Leaves the target step unfinished; going on would play the entries after it.
        if (entry.step == step) return;
    }
}

// Mixes recipe 1, then plays the treatment in its fixed order, 31, 32, 33, and returns before the
// step asked for. Step 34 has no test of its own: it is what remains after the other three. Each
// tool is rubbed until its step is done before the finger lifts, as an earlier lift would send it
// home and arm the same step again.
void ReachTreatmentStep(FacialRun& run, int step) {
    run.OpenPopupAndPick(1);
    run.MixRecipe(1);
    if (step == 31) return;
    run.Deliver(31);
    run.RubUntilDone(31);
    run.Up();
    if (step == 32) return;
    run.Deliver(32);
    run.RubUntilDone(32);
    run.Up();
    if (step == 33) return;
    run.Deliver(33);
    run.RubUntilDone(33);
    run.Up();
}

struct ReleaseCase {
    // Also becomes the gtest name of the case, so it must be unique and made of letters and
    // digits.
    const char* name;
    bool girl;
    int step;
    // Brings a new run to the point where the step is about to be armed; the test itself then
    // waits for the arming.
    std::function<void(FacialRun&)> reach;
    // Where the flight ends. A parked tool is moved away on arrival, so for those the point can't
    // be read afterwards and is worked out from the flight.
    eng::Vec2 home;
    bool parked;  // the hand tool is parked on arrival (the spoon stays on the tray)
};

void PrintTo(const ReleaseCase& c, std::ostream* os) {
    *os << c.name;
}

class FacialReleaseTest : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(FacialReleaseTest, FliesHomeAndArmsTheSameStepAgain) {
    const ReleaseCase& c = GetParam();
    FacialRun run(c.girl);
    c.reach(run);
    ASSERT_TRUE(run.WaitArmed(c.step));
    eng::Sprite* tray = run.scene->trayTool(c.step);
    eng::Sprite* hand = run.scene->handTool(c.step);
    // The Coffee case arrives here with one spoonful used, so a release that reset the count would
    // show as 0 against 1.
    const int spoonfuls = run.scene->spoonfulCount();

    run.Take(c.step);
    ASSERT_EQ(run.State(c.step), kStepInHand);
    EXPECT_EQ(run.gh.findByTag(kHintTag, run.scene), nullptr) << "taking the tool clears the hint";
    // Read after the take and before the release, since this is where the flight home begins.
    const eng::Vec2 start = hand->position();
    run.Up();
    EXPECT_EQ(run.State(c.step), kStepReleased);
    // Half-way through the 0.5 s flight the tool is half-way home.
    run.gh.advance(0.25 - 1.0 / 60);
    const eng::Vec2 mid = hand->position();
    // At constant speed the half-way point is the mean of start and home, so home is twice the
    // middle less the start. A spoon let go at (400, 400) with its home at (455, 150) passes
    // (427.5, 275), which gives (455, 150) back.
    const eng::Vec2 home{2 * mid.x - start.x, 2 * mid.y - start.y};
    EXPECT_NEAR(home.x, c.home.x, 0.5);
    EXPECT_NEAR(home.y, c.home.y, 0.5);

    // Completes the half second: the frame taken off the first advance is added to this one.
    run.gh.advance(0.25 + 1.0 / 60);
    EXPECT_EQ(run.State(c.step), kStepArmed);
    EXPECT_NE(run.gh.findByTag(kHintTag, run.scene), nullptr) << "the hint shows again";
    EXPECT_TRUE(tray->isVisible());
    EXPECT_EQ(hand->position(), c.parked ? kParked : c.home);
    EXPECT_EQ(run.scene->spoonfulCount(), spoonfuls);

    // And the tool can be taken again.
    run.Take(c.step);
    EXPECT_EQ(run.State(c.step), kStepInHand);
}

using facial::kCoconutOil;
using facial::kCoffee;
using facial::kMixer;
using facial::kRoseWater;
using facial::kTomato;

// The Coffee row is the one with parked false, as the spoon rests on the tray. HairCap needs no
// reach because step 15 is armed when a girl's scene starts.
INSTANTIATE_TEST_SUITE_P(
    EveryTool, FacialReleaseTest,
    ::testing::Values(
        ReleaseCase{"Bowl", false, 3, [](FacialRun& r) { ReachMixingStep(r, 1, 3); }, {610, 37}, true},
        ReleaseCase{"Coffee",
                    false,
                    kCoffee,
                    [](FacialRun& r) { ReachMixingStep(r, 3, kCoffee, 1); },
                    {455, 150},
                    false},
        ReleaseCase{"RoseWater",
                    false,
                    kRoseWater,
                    [](FacialRun& r) { ReachMixingStep(r, 3, kRoseWater); },
                    {610, 80},
                    true},
        ReleaseCase{
            "Mixer", false, kMixer, [](FacialRun& r) { ReachMixingStep(r, 3, kMixer); }, {617, -12}, true},
        ReleaseCase{
            "Tomato", false, kTomato, [](FacialRun& r) { ReachMixingStep(r, 1, kTomato); }, {605, 48}, true},
        ReleaseCase{"CoconutOil",
                    true,
                    kCoconutOil,
                    [](FacialRun& r) {
                        // The cap step comes first in the girl's scene, so it has to be done
                        // before the pop-up is opened.
                        r.PutCapOn();
                        ReachMixingStep(r, 2, kCoconutOil);
                    },
                    {601, 102},
                    true},
        ReleaseCase{"HairCap", true, 15, [](FacialRun&) {}, {380, 202}, true},
        ReleaseCase{"Brush", false, 31, [](FacialRun& r) { ReachTreatmentStep(r, 31); }, {380, 190}, true},
        ReleaseCase{"Sponge", false, 32, [](FacialRun& r) { ReachTreatmentStep(r, 32); }, {128, 252}, true},
        ReleaseCase{"Shower", false, 33, [](FacialRun& r) { ReachTreatmentStep(r, 33); }, {377, 194}, true},
        ReleaseCase{"Towel", false, 34, [](FacialRun& r) { ReachTreatmentStep(r, 34); }, {646, 208}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FacialRelease, ASpoonLetGoRestoresItsPicturesAndKeepsTheSpoonfulCount) {
    FacialRun run(false);
    ReachMixingStep(run, 3, kCoffee, 1);
    ASSERT_TRUE(run.WaitArmed(kCoffee));
    run.Take(kCoffee);
    EXPECT_EQ(PictureOf(run.scene->ingredientBowl(kCoffee)), "Facial_CoffeeBwl2.png");
    EXPECT_TRUE(run.scene->spoonful()->isVisible());
    run.Up();
    // Just longer than the half-second flight, so the spoon has landed and its resting pictures
    // are back.
    run.gh.advance(0.6);
    EXPECT_EQ(PictureOf(run.scene->spoon()), "Facial_Spoon1.png");
    EXPECT_EQ(PictureOf(run.scene->ingredientBowl(kCoffee)), "Facial_CoffeeBwl1.png");
    EXPECT_FALSE(run.scene->spoonful()->isVisible());
    // The next spoonful is the second: it turns the coffee layer into its second picture.
    run.Deliver(kCoffee);
    run.Up();
    // The fennu is armed once both coffee spoonfuls are in. Had the release lost the first one,
    // the coffee would be armed again and this wait would run out.
    ASSERT_TRUE(run.WaitArmed(facial::kFennu, 10));
    EXPECT_EQ(PictureOf(run.scene->layerOf(kCoffee)), "Facial_PCoffeeIB2.png");
}

TEST(FacialRelease, TheSpongeLetGoTakesItsDirtHomeAndRestoresTheDish) {
    FacialRun run(false);
    ReachTreatmentStep(run, 32);
    run.Deliver(32);
    // The limit of 20 ends the rub before the step is done. A finished step would not be armed
    // again by the release.
    run.RubUntilDone(32, 20);  // part of the mask wiped off
    // Mask, dirt and progress bar are read while the sponge is still in hand, to be compared after
    // it has flown home.
    const int mask = run.scene->faceMask()->opacity();
    const int dirt = run.scene->dirtOverlay()->opacity();
    const float bar = run.scene->progressBar()->percentage();
    EXPECT_EQ(PictureOf(run.scene->spongeInDish()), "Facial_BtmPTool2_3.png");
    run.Up();
    run.gh.advance(0.6);
    EXPECT_EQ(run.scene->dirtOverlay()->position(), kParked);
    EXPECT_EQ(PictureOf(run.scene->spongeInDish()), "Facial_BtmPTool2_2.png");
    EXPECT_EQ(run.scene->faceMask()->opacity(), mask);
    EXPECT_EQ(run.scene->dirtOverlay()->opacity(), dirt);
    EXPECT_FLOAT_EQ(run.scene->progressBar()->percentage(), bar);
    EXPECT_EQ(run.State(32), kStepArmed);
}

TEST(FacialRelease, TheBrushTurnsBackAndKeepsTheMaskItLaid) {
    FacialRun run(false);
    ReachTreatmentStep(run, 31);
    run.Deliver(31);
    // Gives the brush time to turn to its working angle before the angle is read.
    run.gh.advance(0.3);
    EXPECT_FLOAT_EQ(run.scene->handTool(31)->rotation(), -15);
    run.RubUntilDone(31, 40);
    const int mask = run.scene->faceMask()->opacity();
    EXPECT_GT(mask, 0);
    run.Up();
    // The turn back is over by now but the flight is not; the second 0.3 seconds below takes the
    // total past the half second it needs.
    run.gh.advance(0.3);
    EXPECT_FLOAT_EQ(run.scene->handTool(31)->rotation(), 0);
    run.gh.advance(0.3);
    EXPECT_EQ(run.scene->faceMask()->opacity(), mask);
    EXPECT_TRUE(run.scene->trayTool(31)->isVisible());
    // The rub sound stopped with the release and starts again on the next contact.
    run.gh.clearAudio();
    run.Deliver(31);
    EXPECT_EQ(run.gh.playCount("CreamRubSnd.mp3"), 1);
    // The first contact adds 2 to the opacity kept from before the release, so rubbing resumes
    // from there and not from 0.
    EXPECT_EQ(run.scene->faceMask()->opacity(), mask + 2);
}

}  // namespace
