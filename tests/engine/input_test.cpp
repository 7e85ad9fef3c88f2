/*
 * Checks which listener hears a touch or key, in what order, and how a fade, a push or a pop cuts
 * input off. The fixture gives the layer a listener that claims whatever reaches it, and puts a 40
 * x 20 widget on top that claims only touches inside its box. Both write to one Recorder, so a
 * test drives the host and then compares a single log that keeps the order between listeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action.h"
#include "tests/engine/engine_fixture.h"

namespace {

using eng::Vec2;
using enginetest::EngineTest;

// Records every call a listener gets, as "name:phase".
struct Recorder {
    std::vector<std::string> calls;
    // The callbacks keep a pointer to this Recorder, so it must stay in place for as long as they
    // can be called.
    eng::TouchListener listener(const std::string& name, std::function<bool(eng::Touch&)> claim) {
        eng::TouchListener l;
        // The entry is logged before the claim is decided, so a listener that refuses a touch
        // still shows up as "began".
        l.onBegan = [this, name, claim](eng::Touch& t) {
            calls.push_back(name + ":began");
            return claim(t);
        };
        l.onMoved = [this, name](eng::Touch&) { calls.push_back(name + ":moved"); };
        l.onEnded = [this, name](eng::Touch&) { calls.push_back(name + ":ended"); };
        return l;
    }
};

// A stand-in widget: claims a touch only inside its own box.
eng::TouchListener hitTested(Recorder& rec, const std::string& name, eng::Node* n) {
    // The touch is taken into the node's own space, where the box starts at (0, 0) whatever the
    // anchor: a tap on the widget's position (384, 512) becomes (20, 10).
    return rec.listener(name, [n](eng::Touch& t) {
        const eng::Size s = n->contentSize();
        return eng::Rect(0, 0, s.width, s.height).contains(n->convertTouchToNodeSpace(t));
    });
}

class Input : public EngineTest {
  protected:
    Recorder rec;
    eng::Sprite* widget = nullptr;
    void SetUp() override {
        main.layer->addTouchListener(rec.listener("layer", [](eng::Touch&) { return true; }));
        widget = sprite("widget");
        widget->setPosition(384, 512);  // 40 x 20 about its centre
        widget->addTouchListener(hitTested(rec, "widget", widget));
    }
};

// The widget spans x 364 to 404. The drag begins at 300, so the widget is asked once and refuses,
// and it is not asked again when the finger reaches 384.
TEST_F(Input, WidgetsComeBeforeTheLayerAndAClaimedTouchStaysWithItsListener) {
    host.tap({384, 512});
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"widget:began", "widget:ended"}));
    rec.calls.clear();
    // A rub that starts beside the widget and crosses it keeps feeding the layer.
    host.drag({{300, 512}, {384, 512}, {384, 512}, {450, 512}});
    EXPECT_EQ(rec.calls,
              (std::vector<std::string>{"widget:began", "layer:began", "layer:moved", "layer:moved",
                                        "layer:moved", "layer:moved", "layer:ended"}));
}

// Listeners are asked in the reverse of the drawing order. The three sprites refuse (0, 0), so the
// question gets down to the layer, and only the layer, having claimed, hears the end.
TEST_F(Input, NegativeZChildrenComeAfterTheirParent) {
    auto* back = sprite("behind", widget, -1);
    back->addTouchListener(rec.listener("behind", [](eng::Touch&) { return false; }));
    auto* front = sprite("front", widget, 1);
    front->addTouchListener(rec.listener("front", [](eng::Touch&) { return false; }));
    host.tap({0, 0});
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"front:began", "widget:began", "behind:began",
                                                   "layer:began", "layer:ended"}));
}

TEST_F(Input, OneMovedCallPerMoveEvenWithoutDistance) {
    host.down({100, 100});
    for (int i = 0; i < 5; ++i) host.move({100, 100});
    host.up({100, 100});
    EXPECT_EQ(std::count(rec.calls.begin(), rec.calls.end(), "layer:moved"), 5);
}

TEST_F(Input, ASecondFingerIsIgnoredAndACancelArrivesAsAnEnd) {
    host.down({100, 100});
    // A press while another finger is held adds no "began" entry.
    host.down({200, 200});
    host.cancel({100, 100});
    host.up({200, 200});  // no finger is down any more
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"widget:began", "layer:began", "layer:ended"}));
    EXPECT_FALSE(host.stage().touchHeld());
}

TEST_F(Input, NoTouchOrKeyReachesAnySceneDuringAFade) {
    int keys = 0;
    main.layer->addKeyListener({[&](int code) { keys += code; }});
    eng::ScenePtr next;
    auto world = enginetest::makeScene(next);
    Recorder incoming;
    world.layer->addTouchListener(incoming.listener("next", [](eng::Touch&) { return true; }));
    // The incoming scene counts a hundredfold into the same total, so the final 600 is a key code
    // of 6 heard there and nothing heard by the outgoing scene.
    world.layer->addKeyListener({[&](int code) { keys += 100 * code; }});
    host.stage().replaceScene(std::move(next), 0.5f);
    host.step();
    host.tap({100, 100});
    host.back();
    host.advance(0.3);
    host.tap({100, 100});
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_TRUE(incoming.calls.empty());
    EXPECT_EQ(keys, 0);
    // The two waits add up to the fade's 0.5 s and the earlier step comes on top, so input is open
    // again.
    host.advance(0.2);
    host.tap({100, 100});
    host.back();
    EXPECT_EQ(incoming.calls, (std::vector<std::string>{"next:began", "next:ended"}));
    EXPECT_EQ(keys, 600);
}

TEST_F(Input, APushEndsTheHeldTouchFirstAndTheCoveredSceneHearsNothing) {
    int keys = 0;
    main.layer->addKeyListener({[&](int) { ++keys; }});
    host.down({100, 100});
    host.move({110, 100});
    eng::ScenePtr popup;
    auto world = enginetest::makeScene(popup);
    int popupKeys = 0;
    world.layer->addKeyListener({[&](int code) {
        if (code == eng::kKeyBack) ++popupKeys;
    }});
    host.stage().pushScene(std::move(popup));
    host.step();
    EXPECT_EQ(rec.calls.back(), "layer:ended");
    // Whatever follows must leave this count unchanged, including the rest of the gesture that
    // began before the push.
    const auto seen = rec.calls.size();
    host.move({120, 100});
    host.up({120, 100});
    host.tap({100, 100});
    host.back();
    // A key other than back goes through too: the covered scene must not count it, and the
    // pop-up's handler filters it out.
    host.stage().keyReleased(3);
    EXPECT_EQ(rec.calls.size(), seen);
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(popupKeys, 1);
}

TEST_F(Input, ABackKeyThatPopsDoesNotReachTheSceneBeneathInTheSameDispatch) {
    int beneath = 0;
    main.layer->addKeyListener({[&](int) { ++beneath; }});
    eng::ScenePtr popup;
    auto world = enginetest::makeScene(popup);
    world.layer->addKeyListener({[&](int) { host.stage().popScene(); }});
    host.stage().pushScene(std::move(popup));
    host.step();
    host.back();
    EXPECT_EQ(beneath, 0);
    EXPECT_EQ(host.stage().runningScene(), main.scene);
    // The second press shows that the scene beneath does listen once it runs again, so the zero
    // above was not just a deaf listener.
    host.back();
    EXPECT_EQ(beneath, 1);
}

TEST_F(Input, RemovingTheClaimingNodeDuringTheTouchIsSafe) {
    host.down({384, 512});
    // The touch is not handed on to the layer when its claimer goes: neither the move nor the
    // release is logged.
    widget->removeFromParent();
    host.move({384, 520});
    host.up({384, 520});
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"widget:began"}));
}

TEST_F(Input, TouchesInAnyNodesSpaceLandOnThatNode) {
    main.layer->setScaleY(0.8f);
    main.layer->setAnchorPoint({0.5f, 0});
    main.layer->setPositionY(100);
    widget->setPosition(500, 1070);  // above 1024 in the layer, on screen after the squeeze
    host.tapIn(*widget, {20, 10});
    EXPECT_EQ(rec.calls.front(), "widget:began");
    EXPECT_NEAR(testkit::TestHost::design(*main.layer, {500, 1070}).y, 956, 1e-3);
}

}  // namespace
