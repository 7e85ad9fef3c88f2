/*
 * Exercises the toolkit object Gen, whose methods build sprites, hints, progress bars, particle
 * bursts and skeletons and add them to the layer they are given. Each test works on a bare layer,
 * calls a method, advances the clock where something moves, and inspects the node that was added.
 * Hints are found again by their shared tag, and sounds and random draws through the host's logs.
 * The burst depends on the MUSIC global as well as on its arguments.
 */
#include <gtest/gtest.h>

#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "shell/GameState.h"
#include "shell/GeneratorClass2.h"
#include "tests/support/game/GameHost.h"

using gametest::GameHost;

namespace {

class Toolkit : public ::testing::Test {
  protected:
    void SetUp() override { layer = game.openBareLayer(); }
    // Gathers the hints among the layer's direct children by tag, so drag and tap hints both
    // count.
    std::vector<eng::Node*> hints() const {
        std::vector<eng::Node*> out;
        for (eng::Node* c : layer->children())
            if (c->tag() == kHintTag) out.push_back(c);
        return out;
    }
    GameHost game;
    eng::Layer* layer = nullptr;
};

}  // namespace

TEST_F(Toolkit, SpritesAreAddedScaledAndPlaced) {
    eng::Sprite* a = Gen.GetSprite(layer, 0.5f, "CloseNormal.png", {10, 20});
    // Scale 0 is accepted as given, and the last argument is the z order, which is 0 when left
    // out.
    eng::Sprite* b = Gen.GetSprite(layer, 0, "CloseNormal.png", {30, 40}, -200);
    EXPECT_EQ(a->parent(), layer);
    EXPECT_EQ(a->zOrder(), 0);
    EXPECT_EQ(a->scale(), 0.5f);
    EXPECT_EQ(a->position(), eng::Vec2(10, 20));
    EXPECT_EQ(b->zOrder(), -200);
    EXPECT_EQ(b->scaleY(), 0.0f);
    EXPECT_FALSE(game.drawn(*b)) << "scale 0 stays invisible until scaled up";
    // The picture is 40 by 40, so the result is (20, 20); the sprite's scale of 0.5 and its
    // position (10, 20) play no part.
    EXPECT_EQ(Gen.GetCenter(a), eng::Vec2(20, 20)) << "half the content size, whatever the scale";
}

TEST_F(Toolkit, DragHintWaitsParkedThenSlidesEndlessly) {
    Gen.SetMoveInstruction(layer, {100, 100}, {300, 100}, 1.0f);
    ASSERT_EQ(hints().size(), 1u);
    eng::Node* hint = hints()[0];
    EXPECT_EQ(hint->zOrder(), kHintZ);
    EXPECT_EQ(hint->anchorPoint(), eng::Vec2(0.2f, 0.9f));
    // Still inside the one-second delay, during which the hint waits at the parking point instead
    // of its start.
    game.advance(0.9);
    EXPECT_EQ(hint->position(), kParked);
    // Now at 1.4 s: a slide lasts 0.8 s, so 0.4 s after the delay the hint is midway between x 100
    // and 300.
    game.advance(0.1 + 0.4);  // half way along the first slide
    EXPECT_NEAR(hint->position().x, 200, 1);
    // The rest of the slide (0.4), the gap before the next (0.3) and half a slide (0.4) bring the
    // clock to 2.5 s.
    game.advance(0.4 + 0.3 + 0.4);  // half way along the second slide
    EXPECT_NEAR(hint->position().x, 200, 1);
    EXPECT_EQ(hint->position().y, 100);
}

TEST_F(Toolkit, TapHintWithoutDelayStartsAtItsPointAtOnce) {
    Gen.SetScaleInstruction(layer, {50, 60}, 0);
    // Even with no delay, the hint is checked only after one frame has run its actions.
    game.step();
    eng::Node* hint = hints().at(0);
    EXPECT_EQ(hint->anchorPoint(), eng::Vec2(0.1f, 0.9f));
    EXPECT_EQ(hint->position(), eng::Vec2(50, 60));
    // One frame has already run, so this completes 0.3 s, the peak of the pulse at 1.1; another
    // 0.3 s brings it back to 1.
    game.advance(0.3 - 1.0 / 60);
    EXPECT_NEAR(hint->scaleX(), 1.1f, 1e-3);
    game.advance(0.3);
    EXPECT_NEAR(hint->scaleY(), 1.0f, 1e-3);
}

TEST_F(Toolkit, ClearRemovesOneHintAtATime) {
    Gen.ClearInstruction(layer);
    EXPECT_EQ(layer->childCount(), 0u) << "nothing to clear changes nothing";

    // Two hints of different kinds share the tag, and one call to clear must take just one of
    // them.
    Gen.SetMoveInstruction(layer, {0, 0}, {10, 10}, 0);
    Gen.SetScaleInstruction(layer, {5, 5}, 0);
    game.step();
    Gen.ClearInstruction(layer);
    game.step();
    auto left = hints();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_GT(left[0]->runningActionCount(), 0u) << "the other hint keeps running";
}

TEST_F(Toolkit, ProgressBarsStartEmptyOrFull) {
    eng::ProgressBar* h = Gen.GetHorizontalProgress(layer, 1, "Cmn_ProBar.png", {246, 52});
    eng::ProgressBar* v = Gen.GetVerticalProgress(layer, 0.5f, "Cmn_ProBar.png", {10, 10});
    EXPECT_EQ(h->type(), eng::ProgressBar::Type::Bar);
    EXPECT_EQ(h->percentage(), 0);
    // The midpoint at the left edge and a change rate along x only make this bar grow from left to
    // right. The vertical one is tied to the bottom edge and starts full.
    EXPECT_EQ(h->midpoint(), eng::Vec2(0, 0.5f));
    EXPECT_EQ(h->barChangeRate(), eng::Vec2(1, 0));
    EXPECT_EQ(h->position(), eng::Vec2(246, 52));
    EXPECT_EQ(v->percentage(), 100);
    EXPECT_EQ(v->midpoint(), eng::Vec2(0, 0));
    EXPECT_EQ(v->barChangeRate(), eng::Vec2(0, 1));
    EXPECT_EQ(v->scale(), 0.5f);
    EXPECT_EQ(h->zOrder(), 0);
}

TEST_F(Toolkit, CompletionBurstSoundsOnlyAtFullVolume) {
    struct Case {
        float music;
        bool cheer;
        std::vector<std::string> sounds;
        std::size_t draws;
    };
    // The draws are used in order: 3 picks the particle file, 5 the completion sound and 9 the
    // cheer. Without the cheer the third is not made, and at a volume below 1 only the first is,
    // so half volume is as silent as none.
    const Case cases[] = {
        {1.0f, true, {"EventCompleteSFX5.mp3", "vac_snd_9.mp3"}, 3},
        {1.0f, false, {"EventCompleteSFX5.mp3"}, 2},
        {0.5f, true, {}, 1},
        {0.0f, true, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "MUSIC " << c.music << " cheer " << c.cheer);
        MUSIC = c.music;
        game.clearAudio();
        // The log is emptied for each case, since its size is later compared with the draws of one
        // burst.
        game.stage().random().clearLog();
        // Only the draws the burst makes, so no scripted value is left over for the next case.
        std::vector<double> values = {3, 5, 9};
        values.resize(c.draws);
        game.stage().random().script(values);
        Gen.PlayCompPar(layer, {120, 130}, c.cheer);
        // The burst is expected as the layer's last child, which is why each case removes its own
        // at the end.
        eng::Node* last = layer->children().back();
        auto* burst = dynamic_cast<eng::ParticleEffect*>(last);
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->file(), "EventParticle3.plist");
        EXPECT_EQ(burst->zOrder(), 50);
        EXPECT_EQ(burst->position(), eng::Vec2(120, 130));
        EXPECT_EQ(game.played(), c.sounds);
        for (const auto& call : game.audio().calls())
            if (call.op == "play") {
                // Calls other than play are left out, as only a started sound has a volume to
                // check here.
                EXPECT_EQ(call.volume, 1.0f);
            }
        EXPECT_EQ(game.stage().random().log().size(), c.draws);
        burst->removeFromParent();
    }
}

TEST_F(Toolkit, SkeletonLoopsItsAnimationOnTrackOne) {
    eng::Skeleton* s = Gen.GetSkeletonAnimation(layer, 0.7f, "QX_190721_main", {384, -140}, "Random_1");
    ASSERT_NE(s->current(1), nullptr);
    EXPECT_EQ(s->current(1)->animation, "Random_1");
    // Track 1 gets the named animation directly as a loop, with no intro before it.
    EXPECT_TRUE(s->current(1)->loop);
    EXPECT_EQ(s->scale(), 0.7f);
    EXPECT_EQ(s->position(), eng::Vec2(384, -140));
    EXPECT_EQ(s->zOrder(), 0);
    EXPECT_TRUE(s->loaded());
}
