// The dress-up against the clock and against its own numbers, for both characters: the layout points,
// the idle variety's 1 s and 3 s waits, the panels' slides, the pick guard, the Next button's entry,
// and per category the item slots a pick shows and hides and the point its burst plays at. The slot
// names and points are written out by hand, not read back from the scene's tables, so a wrong table
// entry fails here.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/particles.h"
#include "engine/skeleton.h"
#include "engine/stage.h"
#include "face/DressupView.h"
#include "shell/GameState.h"
#include "tests/support/game/GameHost.h"
#include "tests/support/game/Timeline.h"

namespace {

using eng::Vec2;

struct Category {
    std::vector<const char*> slots;  // formats filled with the item number
    bool defaultPiece;               // slot 0 is worn at first and goes with the first pick
    Vec2 burst;
};
const std::vector<Category> kBoy = {
    {{"Pent_%d"}, true, {318, 347}},
    {{"Tisart_%d", "L_s_t_%d", "R_s_t_%d"}, true, {316, 604}},
    {{"Shose_%d"}, false, {311, 167}},
    {{"G_%d"}, false, {319, 798}},
};
const std::vector<Category> kGirl = {
    {{"Dress_%d"}, true, {316, 565}},
    {{"breslet_%d"}, false, {419, 517}},
    {{"L_s_%d", "R_s_%d"}, false, {312, 201}},
    {{"goggle_%d"}, false, {324, 784}},
};

constexpr float kIconX[] = {110, 290, 470, 650};

std::string Slot(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

struct Run {
    int charNo;
    int fps;
};
void PrintTo(const Run& r, std::ostream* os) {
    *os << (r.charNo == 1 ? "boy" : "girl") << ", " << r.fps << " fps";
}

class DressupTiming : public ::testing::TestWithParam<Run>, public clocktest::FrameClock {
  protected:
    DressupTiming() : FrameClock(gh) {}
    void SetUp() override {
        gh.host().frameStep = 1.0 / GetParam().fps;
        CHARNO = GetParam().charNo;
        gh.launch();
        gh.stage().random().script({2, 3});  // the idle variety's first two animations
        opened = gh.now();
        gh.stage().replaceAllScenes(DressupView::createScene(), 0);
        Frame();
        view = dynamic_cast<DressupView*>(gh.layer());
        ASSERT_NE(view, nullptr);
    }
    bool Boy() const { return GetParam().charNo == 1; }
    const std::vector<Category>& Table() const { return Boy() ? kBoy : kGirl; }
    const ItemPanels& panels() const { return view->panels(); }
    float Alpha(const std::string& slot) const {
        const eng::SkeletonSlot* s = view->skeleton()->findSlot(slot);
        return s ? s->color.a : -1;
    }
    std::string Animation() const {
        const auto* e = view->skeleton()->current(1);
        return e ? e->animation : "";
    }
    eng::Node* LastBurst() const {
        eng::Node* last = nullptr;
        for (eng::Node* child : view->children())
            if (child->zOrder() == 50 && dynamic_cast<eng::ParticleEffect*>(child)) last = child;
        return last;
    }

    gametest::GameHost gh;
    DressupView* view = nullptr;
    double opened = 0;
};

TEST_P(DressupTiming, LayoutAndTheIdleVarietysWaits) {
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(view->categoryIcon(k)->position(), Vec2(kIconX[k - 1], -10)) << k;
        EXPECT_EQ(view->categoryIcon(k)->file(),
                  std::string(Boy() ? "Dress_BtmIconB" : "Dress_BtmIconG") + std::to_string(k) + ".png");
    }
    EXPECT_EQ(view->carpet()->position(), Vec2(323, 133));
    EXPECT_EQ(view->skeleton()->position(), Vec2(312, 127));
    // Wait 1 s, an animation, wait 3 s, and again: the next one 4 s after the first.
    HoldsAfter([&] { return Animation() == "Random_2"; }, opened, 1, "first random animation");
    HoldsAfter([&] { return Animation() == "Random_3"; }, opened, 1 + 3 + 1, "second random animation");
}

TEST_P(DressupTiming, PanelsSlideOnTheirWaitsAndEachPickDressesItsCategory) {
    double tap = gh.now();
    gh.tapL(kIconX[0], -10);
    HoldsAfter([&] { return !panels().sliding(); }, tap, 0.5 + 0.5, "first panel in");
    EXPECT_FLOAT_EQ(panels().panel(1)->position().x, 685);
    bool nextIn = false;
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE("category " + std::to_string(c));
        const Category& cat = Table()[c - 1];
        if (c > 1) {
            tap = gh.now();
            gh.tapL(kIconX[c - 1], -10);
            // The open panel leaves at once in 0.5 s; the new one waits 0.5 s and comes in 0.5 s.
            gh.advance(0.5 + Dt());
            EXPECT_FLOAT_EQ(panels().panel(c - 1)->position().x, 985);
            HoldsAfter([&] { return !panels().sliding(); }, tap, 0.5 + 0.5, "panel in");
            EXPECT_FLOAT_EQ(panels().panel(c)->position().x, 685);
        }
        for (int k : {2, 1}) {
            const double pickAt = gh.now() + Dt();  // the lift of the tap
            gh.tapNode(*panels().button(c, k));
            for (int n = 0; n <= 8; ++n)
                for (const char* format : cat.slots) {
                    const std::string slot = Slot(format, n);
                    if (n == 0 && !cat.defaultPiece) continue;
                    EXPECT_EQ(Alpha(slot), n == k ? 1 : 0) << slot;
                }
            ASSERT_NE(LastBurst(), nullptr);
            EXPECT_EQ(LastBurst()->position(), cat.burst);
            if (!nextIn) {
                // Next comes from x 850 to 700 at the top row in 0.3 s.
                gh.advance(pickAt + 0.3 + Dt() - gh.now());
                EXPECT_NEAR(view->nextButton()->position().x, 700, 0.01);
                EXPECT_NEAR(view->nextButton()->position().y, 950 + BtnPosI5, 0.01);
                nextIn = true;
            }
            // The pick guard holds the category's items for 0.5 s.
            gh.advance(pickAt + 0.5 - 2 * Dt() - gh.now());
            gh.tapNode(*panels().button(c, 3 - k));
            EXPECT_EQ(Alpha(Slot(cat.slots[0], k)), 1) << "a tap under the guard picks nothing";
            gh.advance(pickAt + 0.5 + Dt() - gh.now());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Characters, DressupTiming, ::testing::Values(Run{1, 60}, Run{2, 60}, Run{1, 240}),
                         [](const auto& info) {
                             return std::string(info.param.charNo == 1 ? "Boy" : "Girl") + "At" +
                                    std::to_string(info.param.fps) + "fps";
                         });

}  // namespace
