/*
 * Checks the order and lifetime rules of the node tree: what is drawn and in which sequence, which
 * node a tag finds, and what removal does to nodes, actions and schedules. The drawing tests
 * record one pass over the stage and compare picture names. The removal tests let the host's clock
 * run and read counters that callbacks raise, so a callback that should have been stopped shows up
 * as a wrong count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/renderer.h"
#include "tests/engine/engine_fixture.h"

namespace {

using enginetest::EngineTest;

// Names come out in the order the quads were submitted, so the first is furthest back. Other kinds
// of item are dropped, and each call records into a new renderer, so lists never mix.
std::vector<std::string> drawList(eng::Stage& stage) {
    eng::RecordingRenderer r;
    stage.draw(r);
    std::vector<std::string> out;
    for (const auto& item : r.items())
        if (item.kind == eng::RecordingRenderer::Item::QuadItem) out.push_back(item.picture);
    return out;
}

class DrawOrder : public EngineTest {};

// Children with negative z come before the parent, the others after it, sorted by z and then by
// arrival. Reordering counts as a new arrival even when z stays the same: with three children at z
// 1, moving c1 to 1 gives c0, c2, c1.
TEST_F(DrawOrder, NegativeZBehindTheParentEqualZByArrivalAndReorderGoesLast) {
    struct Case {
        const char* what;
        std::vector<int> zs;                       // children "c0", "c1", ... of picture "parent"
        std::vector<std::pair<int, int>> reorder;  // (child index, new z), applied in order
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"equal z draws in order of arrival", {0, 0, 0}, {}, {"parent", "c0", "c1", "c2"}},
        {"negative z goes behind the parent", {0, -1, -2}, {}, {"c2", "c1", "parent", "c0"}},
        {"z sorts before arrival", {5, 1, 3}, {}, {"parent", "c1", "c2", "c0"}},
        {"reorder to a new z", {0, 0, 0}, {{0, 2}}, {"parent", "c1", "c2", "c0"}},
        {"reorder to the same z becomes the last of it", {1, 1, 1}, {{1, 1}}, {"parent", "c0", "c2", "c1"}},
        {"reorder behind the parent", {0, 0}, {{1, -1}}, {"c1", "parent", "c0"}},
    };
    for (const Case& c : cases) {
        // The cases share one layer and reuse the same names, so pictures left from the case
        // before would appear in the list.
        main.layer->removeAllChildren();
        auto* parent = sprite("parent");
        std::vector<eng::Node*> kids;
        for (std::size_t i = 0; i < c.zs.size(); ++i)
            kids.push_back(sprite(std::string("c").append(std::to_string(i)), parent, c.zs[i]));
        // The index refers to the order of creation, which this separate list keeps while the
        // parent's own order changes.
        for (auto [i, z] : c.reorder) parent->reorderChild(kids[std::size_t(i)], z);
        EXPECT_EQ(drawList(host.stage()), c.expected) << c.what;
    }
}

TEST_F(DrawOrder, HiddenNodesHideTheirSubtreeAndCollapsedOnesDrawNothing) {
    auto* a = sprite("a");
    sprite("a-child", a);
    auto* b = sprite("b");
    a->setVisible(false);
    b->setScale(0);
    EXPECT_TRUE(drawList(host.stage()).empty());
    EXPECT_FALSE(host.drawn(*a->children().front()));
    a->setVisible(true);
    // The list lacks b because its scale is still 0; only a was shown again, and its child came
    // back without being touched.
    EXPECT_EQ(drawList(host.stage()), (std::vector<std::string>{"a", "a-child"}));
}

// The second sprite, in mid-stage, shows that drawing took place and that only the far one was
// left out.
TEST_F(DrawOrder, ParkedPicturesAreCulled) {
    auto* parked = sprite("parked");
    parked->setPosition(100000, 100000);
    sprite("seen")->setPosition(384, 512);
    EXPECT_EQ(drawList(host.stage()), (std::vector<std::string>{"seen"}));
}

TEST_F(DrawOrder, FlipMirrorsThePictureOnly) {
    auto* s = sprite("flipped");
    s->setPosition(100, 100);
    const eng::Rect before = s->boundingBox();
    s->setFlippedX(true);
    EXPECT_EQ(s->boundingBox(), before);
    eng::RecordingRenderer r;
    host.stage().draw(r);
    ASSERT_EQ(r.items().size(), 1u);
    const auto& q = r.items()[0].quad;
    // The flip swaps the texture's u values while the corners keep their places: the left edge is
    // still at 100 - 20 = 80.
    EXPECT_EQ(q.corner[0].u, 1);  // lower-left shows the picture's right edge
    EXPECT_EQ(q.corner[1].u, 0);
    EXPECT_NEAR(q.corner[0].position.x, 80, 1e-4);
    // Picture rows run top down while design space runs up: the bottom edge shows the last row.
    EXPECT_EQ(q.corner[0].v, 1);
    EXPECT_EQ(q.corner[3].v, 0);
}

class Tags : public EngineTest {};

TEST_F(Tags, TheOldestMatchIsFoundAndRemovedFirst) {
    auto* first = sprite("hint1", nullptr, 100);
    first->setTag(101);
    auto* second = sprite("hint2", nullptr, 100);
    second->setTag(101);
    second->runAction(eng::RepeatForever(eng::MoveBy(1, {10, 0})));
    EXPECT_EQ(main.layer->getChildByTag(101), first);
    // Both sprites carry tag 101, and one call takes away just one of them.
    main.layer->removeChildByTag(101);
    EXPECT_EQ(main.layer->getChildByTag(101), second);
    host.advance(0.5);
    EXPECT_NEAR(second->position().x, 5, 1e-3);  // the newer one keeps running
    EXPECT_EQ(main.layer->getChildByTag(7), nullptr);
}

TEST(NodeProperties, OpacitySaturatesAndStaysPerNode) {
    auto parent = eng::Node::create();
    auto* child = parent->addChild(eng::Node::create());
    // 258 must stop at 255, where a plain byte would wrap to 2; in the same way -3 becomes 0 and
    // not 253.
    parent->setOpacity(250 + 8);
    EXPECT_EQ(parent->opacity(), 255);
    parent->setOpacity(-3);
    EXPECT_EQ(parent->opacity(), 0);
    EXPECT_EQ(child->opacity(), 255);
}

class Removal : public EngineTest {};

TEST_F(Removal, ANodeRemovedDuringTheUpdateStaysAliveUntilTheFrameEnds) {
    auto* a = sprite("a");
    auto* b = sprite("b");
    int bSeen = 0;
    // a's callback removes b while b's action is still to be updated in the same frame.
    a->runAction(eng::Sequence({eng::Delay(0.1), eng::Call([&] {
                                    // The parent has let go of b here, so something else must keep
                                    // it alive for the rest of the frame, or this read and the
                                    // update still under way would use a dead node.
                                    b->removeFromParent();
                                    EXPECT_EQ(b->opacity(), 255);  // still a valid object
                                })}));
    // Left alone, this would count about ten times in the 0.5 s below.
    b->runAction(eng::RepeatForever(eng::Sequence({eng::Delay(0.05), eng::Call([&] { ++bSeen; })})));
    host.advance(0.5);
    EXPECT_EQ(main.layer->childCount(), 1u);
    EXPECT_EQ(bSeen, 1);  // at 0.05; at 0.1 a, run first, has already removed it
}

TEST_F(Removal, RemoveSelfEndsItsOwnSequenceSafely) {
    auto* drop = sprite("drop");
    bool after = false;
    // The node is removed from within the very action that is running on it, so the sequence has
    // to survive that step and then not go on to the call.
    drop->runAction(
        eng::Sequence({eng::MoveBy(0.4f, {0, -30}), eng::RemoveSelf(), eng::Call([&] { after = true; })}));
    host.advance(1);
    EXPECT_EQ(main.layer->childCount(), 0u);
    EXPECT_FALSE(after);  // removal with cleanup stopped the rest of the sequence
}

TEST_F(Removal, RemovingWithCleanupStopsTheSubtreesActionsAndSchedules) {
    auto* parent = sprite("parent");
    auto* child = sprite("child", parent);
    int fired = 0;
    // The action and the schedule are both due at 0.5 s and sit on the child, while the removal at
    // 0.2 s is made on the parent. Cleanup must therefore reach down the subtree and cover both
    // kinds, since either one left running would raise the count.
    child->runAction(eng::Sequence({eng::Delay(0.5), eng::Call([&] { ++fired; })}));
    child->scheduleOnce([&](float) { ++fired; }, 0.5f, "later");
    host.advance(0.2);
    parent->removeFromParent();
    host.advance(1);
    EXPECT_EQ(fired, 0);
}

}  // namespace
