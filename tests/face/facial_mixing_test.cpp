// Mixing in the face-pack pop-up: spoonfuls, which picture has to reach the bowl, and what a pour
// does to later touches.
#include <gtest/gtest.h>

#include <string>

#include "tests/face/facial_support.h"

namespace {

using facial::kCoffee;
using facial::kFennu;
using facial::kRoseWater;
using facial::kTurmeric;
using facialtest::FacialRun;
using facialtest::PictureOf;

// Brings the recipe up to the armed step `until` (the bowl already dropped).
void PlayUpTo(FacialRun& run, int recipe, int until) {
    run.OpenPopupAndPick(recipe);
    run.Deliver(3);
    run.Up();
    for (const auto& entry : facepack::Chain(recipe)) {
        if (entry.step == until) break;
        for (int k = 0; k < std::max(1, entry.spoonfuls); ++k) {
            run.Deliver(entry.step);
            run.Up();
        }
    }
    ASSERT_TRUE(run.WaitArmed(until));
}

TEST(FacialMixing, TwoSpoonfulsShowTheFirstPictureThenTheSecond) {
    FacialRun run(false);
    PlayUpTo(run, 3, kCoffee);
    eng::Sprite* coffee = run.scene->layerOf(kCoffee);
    EXPECT_FALSE(coffee->isVisible());

    // The coffee spoonful uses the load picture made at set-up.
    run.Take(kCoffee);
    EXPECT_EQ(PictureOf(run.scene->spoonful()), "Facial_SpoonC.png");
    EXPECT_EQ(PictureOf(run.scene->spoon()), "Facial_Spoon2.png");
    EXPECT_EQ(PictureOf(run.scene->ingredientBowl(kCoffee)), "Facial_CoffeeBwl2.png");
    run.Move(facialtest::kUpperTarget);
    run.Up();
    ASSERT_TRUE(run.WaitArmed(kCoffee, 5));
    EXPECT_TRUE(coffee->isVisible());
    EXPECT_EQ(PictureOf(coffee), "Facial_PCoffeeIB1.png");
    EXPECT_EQ(run.scene->spoonfulCount(), 1);
    EXPECT_EQ(PictureOf(run.scene->spoon()), "Facial_Spoon1.png");
    EXPECT_EQ(run.scene->spoon()->position(), eng::Vec2(455, 150));

    run.Deliver(kCoffee);
    run.Up();
    ASSERT_TRUE(run.WaitArmed(kFennu, 10));
    EXPECT_EQ(PictureOf(coffee), "Facial_PCoffeeIB2.png");
    EXPECT_EQ(run.scene->spoonfulCount(), 0);
    // The fennu's load is the picture the coffee's completion left on the spoon.
    run.Take(kFennu);
    EXPECT_EQ(PictureOf(run.scene->spoonful()), "Facial_SpoonF.png");
}

TEST(FacialMixing, OneSpoonfulIngredientsCompleteAtOnce) {
    FacialRun run(false);
    PlayUpTo(run, 4, kCoffee);
    run.Deliver(kCoffee);
    run.Up();
    // Recipe 4 goes on to the turmeric after a single coffee spoonful.
    ASSERT_TRUE(run.WaitArmed(kTurmeric, 10));
    EXPECT_EQ(run.State(kCoffee), kStepDone);
    EXPECT_EQ(PictureOf(run.scene->layerOf(kCoffee)), "Facial_CoffeIB4.png");
    run.Take(kTurmeric);
    EXPECT_EQ(PictureOf(run.scene->spoonful()), "Facial_SpoonT.png");
    EXPECT_EQ(PictureOf(run.scene->spoon()), "Facial_Spoon2.png");
}

TEST(FacialMixing, TheSpoonCountsByItsOwnPictureTheBowlByTheFingerPoint) {
    FacialRun run(false);
    run.OpenPopupAndPick(1);
    // Left of the target: the hand bowl's picture overlaps it, the finger point does not.
    const eng::Vec2 beside{220, 400};
    ASSERT_TRUE(run.WaitArmed(3));
    run.Take(3);
    run.Move(beside);
    EXPECT_EQ(run.State(3), kStepInHand);
    run.Move(facialtest::kBowlTarget);
    EXPECT_EQ(run.State(3), kStepDone);
    run.Up();

    run.Deliver(9);
    run.Up();
    ASSERT_TRUE(run.WaitArmed(10));
    run.Take(10);
    run.Move(beside);  // the spoon reaches over the target with the finger still beside it
    EXPECT_EQ(run.State(10), kStepDone);
}

TEST(FacialMixing, TheBottleCountsByItsOwnPicture) {
    FacialRun run(false);
    PlayUpTo(run, 3, kRoseWater);
    run.Take(kRoseWater);
    const eng::Vec2 aside = facialtest::kUpperTarget + eng::Vec2{-110, 0};
    run.Move(aside);
    EXPECT_EQ(run.State(kRoseWater), kStepDone);
}

TEST(FacialMixing, APourTakesNoFurtherTouches) {
    FacialRun run(false);
    PlayUpTo(run, 3, kRoseWater);
    run.Deliver(kRoseWater);
    eng::Sprite* hand = run.scene->handTool(kRoseWater);
    run.gh.advance(0.5);  // tilted over the bowl
    EXPECT_EQ(hand->position(), eng::Vec2(482, 606));
    run.Move({100, 100});
    run.Up();
    run.Take(kRoseWater);
    EXPECT_EQ(run.State(kRoseWater), kStepDone);
    EXPECT_EQ(hand->position(), eng::Vec2(482, 606));
    EXPECT_FLOAT_EQ(hand->rotation(), -115);
    // The layer fades in while the water runs; the bottle then flies home and is parked.
    run.gh.advance(3);
    EXPECT_GT(run.scene->layerOf(kRoseWater)->opacity(), 200);
    ASSERT_TRUE(run.WaitArmed(7, 10));
    EXPECT_EQ(hand->position(), kParked);
    EXPECT_EQ(PictureOf(hand), "Facial_URWanim1.png");
}

TEST(FacialMixing, ATouchOutsideTheBoxesPicksNothing) {
    FacialRun run(false);
    ASSERT_TRUE(run.WaitArmed(1));
    run.TapNode(*run.scene->tableBowl());
    ASSERT_TRUE(run.WaitArmed(2, 5));
    run.Down({380, 912});  // above the boxes, inside the frame
    run.Up();
    run.Down({380, 563});  // between the two upper boxes
    run.Up();
    EXPECT_EQ(run.State(2), kStepArmed);
    EXPECT_EQ(run.scene->recipe(), 0);
}

}  // namespace
