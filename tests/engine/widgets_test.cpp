// Buttons, scroll views and page views on the headless stage: event sequences, take-over by a drag,
// disabled containers passing touches on, clipping of hit tests and drawing, paging and the indicator.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/layer.h"
#include "engine/layout.h"
#include "engine/page_view.h"
#include "engine/renderer.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"
#include "engine/strf.h"
#include "tests/support/test_host.h"
#include "tests/support/test_names.h"

namespace {

using eng::TouchEventType;
using eng::Vec2;
using Events = std::vector<TouchEventType>;

// One-letter names keep the expected sequences readable as lists, so {B, M, C} reads as pressed,
// moved, taken away.
constexpr TouchEventType B = TouchEventType::Began;
constexpr TouchEventType M = TouchEventType::Moved;
constexpr TouchEventType E = TouchEventType::Ended;
constexpr TouchEventType C = TouchEventType::Cancelled;

// The tolerance absorbs float rounding from the layer, panel and scroll transforms. A failure is
// reported at these lines, not at the calling test.
void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

void expectNear(const eng::Rect& a, const eng::Rect& b) {
    expectNear(a.origin, b.origin);
    expectNear({a.size.width, a.size.height}, {b.size.width, b.size.height});
}

// A running scene with one layer whose own listener (served after its widgets) claims every touch.
class WidgetStage : public ::testing::Test {
  protected:
    // Pictures are defined before any button is created, because a button takes its content size
    // from its picture (see the 100 x 50 check in ButtonDrawsItsPictureForItsState).
    void SetUp() override {
        auto& textures = host.stage().textures();
        textures.define("btn.png", 100, 50);
        textures.define("btn_off.png", 100, 50);
        textures.define("LS_LPop.png", 500, 600);
        for (int k = 1; k <= 8; ++k) textures.define(eng::strf("item%d.png", k), 120, 120);

        auto scene = eng::Scene::create();
        auto layer = std::make_unique<eng::Layer>();
        layer->init();
        eng::TouchListener listener;
        // Claiming the touch and counting it turns layerTouches into a measure of fall-through: 0
        // means a widget took the touch, 1 means one touch reached the layer.
        listener.onBegan = [this](eng::Touch&) {
            ++layerTouches;
            return true;
        };
        layer->addTouchListener(listener);
        // addChild hands back a plain pointer, kept here because ownership moves into the scene
        // and then, on the next line, into the stage.
        layer_ = scene->addChild(std::move(layer));
        host.stage().runWithScene(std::move(scene));
        host.step();
    }

    // The fitted portrait layer: content y drawn at 100 + 0.8 y, x unchanged.
    void squeezeLayer() {
        // With the anchor's y at 0 the bottom edge is the fixed point of the scaling, so content y
        // 0 lands on 100 and content y 450 on 100 + 0.8 * 450 = 460.
        layer_->setAnchorPoint({0.5f, 0});
        layer_->setPosition(0, 100);
        layer_->setScaleY(0.8f);
    }

    // The listener holds a reference to the log, so the log must outlive every touch sent to the
    // button. The parent owns the button and the returned pointer is just for looking at it.
    eng::Button* addButton(eng::Node& parent, const std::string& picture, Vec2 at, Events& log) {
        auto button = eng::Button::create(picture);
        button->setPosition(at);
        button->addTouchEventListener([&log](eng::Node*, TouchEventType t) { log.push_back(t); });
        return parent.addChild(std::move(button));
    }

    // Down at the first point, a move to each further point, up at the last.
    void gesture(const std::vector<Vec2>& path) {
        // The path must not be empty. The last point is used for a move and again for the release,
        // so {a, a} gives down, move, up and logs B, M, E, while host.tap logs just B, E.
        host.down(path.front());
        for (std::size_t i = 1; i < path.size(); ++i) host.move(path[i]);
        host.up(path.back());
    }

    // Touches are sent in design coordinates, so a point given in a node's own space is converted
    // first. The result is a snapshot: after a scroll it has to be asked for again.
    Vec2 at(const eng::Node& n, Vec2 local) const { return testkit::TestHost::design(n, local); }
    Vec2 centre(const eng::Node& n) const { return testkit::TestHost::centreOf(n); }

    // Each call draws into a fresh renderer, so the list holds one frame and nothing from earlier
    // calls. It is returned by value and outlives the local renderer.
    std::vector<eng::RecordingRenderer::Item> drawItems() {
        eng::RecordingRenderer renderer;
        renderer.begin({768, 1024});
        host.stage().draw(renderer);
        renderer.end();
        return renderer.items();
    }

    testkit::TestHost host;
    // Not owned: valid as long as the scene given to the stage keeps the layer.
    eng::Layer* layer_ = nullptr;
    int layerTouches = 0;
};

// ---- buttons ------------------------------------------------------------------------------------

struct ButtonCase {
    // Serves as failure text and, run through Camel, as the test's name, so two cases must not
    // share it.
    const char* what;
    // May be left empty with nullptr; the test checks before calling it, as calling an empty
    // std::function throws.
    std::function<void(eng::Button&)> prepare;
    std::vector<Vec2> path;  // down at the first point, moves, up at the last; offsets from the centre
    Events expected;
    int layerTouches;
};

// WidgetStage already derives from testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ButtonEvents : public WidgetStage, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonEvents, FollowTheTouch) {
    const ButtonCase& c = GetParam();
    Events log;
    eng::Button* button = addButton(*layer_, "btn.png", {300, 400}, log);
    if (c.prepare) c.prepare(*button);
    // Read after prepare, so the path is laid round the button as it stands once its state or
    // scale has changed.
    const Vec2 mid = centre(*button);
    std::vector<Vec2> path;
    for (Vec2 p : c.path) path.push_back(mid + p);
    gesture(path);
    EXPECT_EQ(log, c.expected) << c.what;
    EXPECT_EQ(layerTouches, c.layerTouches) << c.what;
    // However the gesture ended, by release, cancel or never having started, the pressed state
    // must not stick.
    EXPECT_FALSE(button->isPressed()) << c.what;
}

// The 100 x 50 box reaches 50 and 25 from its centre, so {49, 24} is just inside and {80, 0} is
// outside. Leaving the box still logs Moved; the place of the release alone decides between Ended
// and Cancelled, which is why coming back to {10, 5} ends in E. In the cases where the button
// takes nothing, the layer counts the touch instead.
INSTANTIATE_TEST_SUITE_P(
    Button, ButtonEvents,
    ::testing::Values(
        ButtonCase{"tap", nullptr, {{0, 0}, {0, 0}}, {B, M, E}, 0},
        ButtonCase{"released off the button", nullptr, {{0, 0}, {80, 0}, {80, 0}}, {B, M, M, C}, 0},
        ButtonCase{"off and back on", nullptr, {{0, 0}, {80, 0}, {10, 5}, {10, 5}}, {B, M, M, M, E}, 0},
        ButtonCase{"edge of the box", nullptr, {{49, 24}, {49, 24}}, {B, M, E}, 0},
        ButtonCase{"disabled", [](eng::Button& b) { b.setEnabled(false); }, {{0, 0}, {0, 0}}, {}, 1},
        ButtonCase{
            "not touch-enabled", [](eng::Button& b) { b.setTouchEnabled(false); }, {{0, 0}, {0, 0}}, {}, 1},
        ButtonCase{"hidden", [](eng::Button& b) { b.setVisible(false); }, {{0, 0}, {0, 0}}, {}, 1},
        ButtonCase{"scaled to 0", [](eng::Button& b) { b.setScale(0); }, {{0, 0}, {0, 0}}, {}, 1},
        // The layer claimed the touch, so crossing the button later gives it nothing.
        ButtonCase{"begun beside it", nullptr, {{0, 100}, {0, 0}, {0, 0}}, {}, 1}),
    [](const auto& info) { return testnames::Camel(info.param.what); });

// The button itself stays enabled and visible throughout, so a refused touch can come from its
// container's state alone.
TEST_F(WidgetStage, ButtonUnderAHiddenOrDisabledContainerIgnoresTouches) {
    Events log;
    auto box = eng::Layout::create();
    box->setContentSize({768, 600});
    eng::Layout* container = layer_->addChild(std::move(box));
    eng::Button* button = addButton(*container, "btn.png", {300, 300}, log);

    container->setEnabled(false);
    host.tap(centre(*button));
    // Enabled again before it is hidden, so the second tap tests visibility by itself.
    container->setEnabled(true);
    container->setVisible(false);
    host.tap(centre(*button));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(layerTouches, 2);

    // With both states restored the same button works again, which shows that the container's
    // flags were not copied into it for good.
    container->setVisible(true);
    host.tap(centre(*button));
    EXPECT_EQ(log, (Events{B, E}));
}

TEST_F(WidgetStage, ButtonHitTestFollowsTheSqueezedLayer) {
    squeezeLayer();
    Events log;
    addButton(*layer_, "btn.png", {300, 400}, log);
    // Layer (300, 420) is 20 above the centre, inside the 50-high box; on screen that is 100 + 0.8 * 420.
    host.tap({300, 100 + 0.8f * 420});
    EXPECT_EQ(log, (Events{B, E}));
    log.clear();
    // On screen this is y 444, just 24 above the drawn centre at 420. A hit test that forgot to
    // scale the box would still accept it, since 24 is less than the unscaled half height of 25.
    host.tap({300, 100 + 0.8f * 430});  // 30 above the centre: outside the box
    EXPECT_TRUE(log.empty());
}

TEST_F(WidgetStage, ButtonDrawsItsPictureForItsState) {
    Events log;
    auto made = eng::Button::create("btn.png", "", "btn_off.png");
    // The size is known from the picture before the button has a parent or has been drawn.
    EXPECT_EQ(made->contentSize(), (eng::Size{100, 50}));
    made->setPosition(300, 400);
    eng::Button* button = layer_->addChild(std::move(made));
    auto plain = eng::Button::create("btn.png", "", "");
    plain->setPosition(600, 400);
    plain->setEnabled(false);
    layer_->addChild(std::move(plain));

    // Names come in drawing order, and button was added before plain, so entry 0 belongs to button
    // and entry 1 to plain. Every call draws anew and sees the current state.
    auto pictures = [&] {
        std::vector<std::string> names;
        for (const auto& item : drawItems())
            if (item.kind == eng::RecordingRenderer::Item::QuadItem) names.push_back(item.picture);
        return names;
    };
    EXPECT_EQ(pictures(), (std::vector<std::string>{"btn.png", "btn.png"}));  // "" stays the normal one
    button->setEnabled(false);
    EXPECT_EQ(pictures(), (std::vector<std::string>{"btn_off.png", "btn.png"}));
}

TEST_F(WidgetStage, PressZoomScalesTheDrawingNotTheBox) {
    Events log;
    eng::Button* zoomed = addButton(*layer_, "btn.png", {300, 400}, log);
    // A different picture from the other button's, so that quadWidth can tell the two quads apart
    // by name.
    eng::Button* flat = addButton(*layer_, "btn_off.png", {600, 400}, log);
    flat->setPressZoom(false);
    // Taken before the press, to be compared exactly while the button is held.
    const eng::Rect box = zoomed->boundingBox();

    // Corners 0 and 1 are the two ends of a horizontal edge, so their x difference is the width as
    // drawn, zoom included. The -1 for a picture that was not drawn fails every check below.
    auto quadWidth = [&](const std::string& picture) {
        for (const auto& item : drawItems())
            if (item.picture == picture)
                return item.quad.corner[1].position.x - item.quad.corner[0].position.x;
        return -1.0f;
    };
    host.down(centre(*zoomed));
    EXPECT_TRUE(zoomed->isPressed());
    EXPECT_GT(quadWidth("btn.png"), 100.0f);
    // The zoom must stay out of the node's geometry, or layout and anything else reading the box
    // would change during a press.
    EXPECT_EQ(zoomed->boundingBox(), box);
    host.up(centre(*zoomed));
    EXPECT_FLOAT_EQ(quadWidth("btn.png"), 100.0f);

    host.down(centre(*flat));
    EXPECT_FLOAT_EQ(quadWidth("btn_off.png"), 100.0f);
    host.up(centre(*flat));
}

// ---- scroll view: an item list ------------------------------------------------------------------

class ItemList : public WidgetStage {
  protected:
    // The base SetUp must run first, since it creates layer_ and defines the item pictures used
    // here.
    void SetUp() override {
        WidgetStage::SetUp();
        auto panel = eng::Layout::create();
        panel->setContentSize({200, 600});
        panel->setPosition(500, 200);
        eng::Layout* holder = layer_->addChild(std::move(panel));
        auto view = eng::ScrollView::create();
        view->setContentSize({150, 450});
        view->setPosition(12, 30);
        // The view shows 450 of 1200, so the offset can run from 0 to 750. At offset 0 the visible
        // part is inner y 750 to 1200.
        view->setInnerContainerSize({150, 1200});
        view->setScrollBarEnabled(false);
        list = holder->addChild(std::move(view));
        // Rows are 150 apart from the top down: row 1 is centred at y 1125, row 4 at 675 and row 8
        // at 75. The 120-high pictures leave gaps of 30 between them. Each listener refers to its
        // own slot in the fixed logs array, which never moves.
        for (int k = 1; k <= 8; ++k)
            items.push_back(
                addButton(*list, eng::strf("item%d.png", k), {75, 1125.0f - 150 * (k - 1)}, logs[k - 1]));
    }

    // Design point of a row's centre, wherever the list is scrolled.
    Vec2 row(int k) const { return centre(*items[k - 1]); }

    eng::ScrollView* list = nullptr;
    std::vector<eng::Button*> items;
    Events logs[8];
};

TEST_F(ItemList, StartsAtTheTopWithItsButtonsInTheInnerContainer) {
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0);
    // The button was added to the view itself, which passes the child on to its inner container;
    // that is what makes it scroll.
    EXPECT_EQ(items[0]->parent(), list->innerContainer());
    // Row 1 (inner y 1125) sits 75 below the view's top edge.
    expectNear(at(*items[0], {60, 60}), at(*list, {75, 375}));
    host.tap(row(1));
    EXPECT_EQ(logs[0], (Events{B, E}));
}

TEST_F(ItemList, ClippedOutButtonIsNeitherHitNorDrawn) {
    // Row 4 lies below the view (inner y 675, 75 below its bottom edge) until the list scrolls.
    host.tap(row(4));
    EXPECT_TRUE(logs[3].empty());
    // The view does not claim a touch outside its box either, so the layer gets it.
    EXPECT_EQ(layerTouches, 1);

    const eng::Rect view = host.worldBox(*list);
    for (const auto& item : drawItems()) {
        if (item.kind != eng::RecordingRenderer::Item::QuadItem) continue;
        ASSERT_TRUE(item.clipped) << item.picture;
        expectNear(item.rect, view);
        // Corners 0 and 2 are opposite ones. Testing two corners is enough here because no row
        // straddles the view's edge: row 3 covers inner y 765 to 885 and row 4 covers 615 to 735,
        // either side of the limit at 750. Hidden rows may be recorded as long as they lie outside
        // the clip rectangle.
        const bool shows = item.rect.contains(item.quad.corner[0].position) ||
                           item.rect.contains(item.quad.corner[2].position);
        const bool visibleRow =
            item.picture == "item1.png" || item.picture == "item2.png" || item.picture == "item3.png";
        EXPECT_EQ(shows, visibleRow) << item.picture;
    }
}

TEST_F(ItemList, DragScrollsAndCancelsTheHeldButton) {
    const Vec2 start = row(1);
    // The button is followed at +5 and cancelled at +100, where the list takes over. From there to
    // +300 the finger moves 200, which becomes the offset; the first 100 are not made up.
    gesture({start, start + Vec2(0, 5), start + Vec2(0, 100), start + Vec2(0, 300), start + Vec2(0, 300)});
    // The first small move stays a tap; the drag past the threshold turns it into a cancel.
    EXPECT_EQ(logs[0], (Events{B, M, C}));
    // Scrolling follows the finger from where the drag took over (at +100).
    EXPECT_NEAR(list->scrollOffset(), 200, 0.01);
    // The touch stayed with the widgets when it passed from button to list, so the layer never saw
    // it.
    EXPECT_EQ(layerTouches, 0);

    // Row 4 has come into view and takes a tap.
    host.tap(row(4));
    EXPECT_EQ(logs[3], (Events{B, E}));

    // The jump is immediate: the offset is checked without advancing time.
    list->jumpToTop();
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0);
}

TEST_F(ItemList, ScrollingStopsAtBothEnds) {
    const Vec2 start = row(2);
    // The list takes over at -100, so the next move asks for an offset of -100 and is held at 0.
    gesture({start, start + Vec2(0, -100), start + Vec2(0, -200)});
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0);
    // The same start point still lies on row 2, as the list has not moved. Taking over at +200 and
    // ending at +2000 asks for 1800, which is held at the far end.
    gesture({start, start + Vec2(0, 200), start + Vec2(0, 2000)});
    EXPECT_FLOAT_EQ(list->scrollOffset(), 750);  // inner 1200 less the view's 450
}

TEST_F(ItemList, DragOnTheEmptyPartOfTheListScrollsItToo) {
    // The buttons cover x 15 to 135 of the view, so x 5 misses them.
    const Vec2 gap = at(*list, {5, 300});  // beside the buttons, inside the view
    gesture({gap, gap + Vec2(0, 50), gap + Vec2(0, 150)});
    // Taken over at +50 and dragged to +150, hence 100.
    EXPECT_NEAR(list->scrollOffset(), 100, 0.01);
    EXPECT_EQ(layerTouches, 0);
}

TEST_F(ItemList, DisabledListPassesTouchesToTheLayer) {
    list->setEnabled(false);
    host.tap(row(1));
    const Vec2 start = row(2);
    // Long enough to scroll an enabled list by 200, so an offset of 0 shows that the disabled one
    // ignored it.
    gesture({start, start + Vec2(0, 100), start + Vec2(0, 300)});
    EXPECT_TRUE(logs[0].empty());
    EXPECT_TRUE(logs[1].empty());
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0);
    // One for the tap and one for the whole gesture; moves do not add to the count.
    EXPECT_EQ(layerTouches, 2);

    list->setEnabled(true);
    host.tap(row(1));
    EXPECT_EQ(logs[0], (Events{B, E}));
}

// ---- page view: the level board -----------------------------------------------------------------

class LevelBoard : public WidgetStage {
  protected:
    // The squeeze is applied before the board exists, so every test here runs with touches and
    // drawing in a scaled layer.
    void SetUp() override {
        WidgetStage::SetUp();
        squeezeLayer();
        auto view = eng::PageView::create();
        view->setContentSize({768, 920});
        view->setPosition(0, 0);
        view->setIndicatorEnabled(true);
        view->setIndicatorOffset({0, -85});
        view->setIndicatorColors({0, 0, 0}, {255, 255, 255});
        for (int i = 1; i <= 4; ++i) {
            auto page = eng::Layout::create();
            // As wide as the view, so one page is one step of 768 in the scroll offset.
            page->setContentSize({768, 920});
            auto button = eng::Button::create("LS_LPop.png", "", "LS_LPop.png");
            button->setPressZoom(false);
            button->setPosition(384, 450);
            button->setTag(i);
            // The four buttons share one log and are told apart by tag. Tags start at 1 and pages
            // at 0, so the button on page 3 reports 4.
            button->addTouchEventListener([this](eng::Node* sender, TouchEventType t) {
                picks.push_back({sender->tag(), t});
            });
            buttons.push_back(page->addChild(std::move(button)));
            view->addPage(std::move(page));
        }
        // Added last, with its pages in place. The pointers in buttons stay good, since moving a
        // unique_ptr does not move the object it owns.
        board = layer_->addChild(std::move(view));
    }

    std::vector<std::pair<int, TouchEventType>> events(int tag) const {
        std::vector<std::pair<int, TouchEventType>> out;
        for (const auto& p : picks)
            if (p.first == tag) out.push_back(p);
        return out;
    }
    // Goes through the layer and not the board, so it stays at design (384, 460) however far the
    // pages are scrolled. It is the middle of the shown page's 500 x 600 button.
    Vec2 screenCentre() const { return at(*layer_, {384, 450}); }

    eng::PageView* board = nullptr;
    std::vector<eng::Button*> buttons;
    std::vector<std::pair<int, TouchEventType>> picks;
};

TEST_F(LevelBoard, PagesLieSideBySideAndOnlyTheShownOneIsHit) {
    ASSERT_EQ(board->pageCount(), 4u);
    EXPECT_EQ(board->page(2)->position(), Vec2(1536, 0));
    EXPECT_EQ(board->page(4), nullptr);

    board->setCurrentPage(3);
    EXPECT_EQ(board->currentPage(), 3u);
    // Page 3 lies at 3 * 768, and the jump is there at once, with no time advanced.
    EXPECT_FLOAT_EQ(board->scrollOffset(), -2304);
    host.tap(screenCentre());
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks.front().first, 4);
    EXPECT_EQ(picks.back().second, E);
}

TEST_F(LevelBoard, SwipeCancelsThePageButtonAndTurnsToTheNextPage) {
    const Vec2 start = screenCentre();
    // The finger covers 180, well under half a page (384), so it is the quick movement and not the
    // nearest page that turns it.
    gesture({start, start + Vec2(-60, 0), start + Vec2(-120, 0), start + Vec2(-180, 0)});
    // No Moved comes between: the first move of 60 is already a drag.
    EXPECT_EQ(events(1), (std::vector<std::pair<int, TouchEventType>>{{1, B}, {1, C}}));
    // The new page is reported from the release on, while the pages still have to slide there.
    EXPECT_EQ(board->currentPage(), 1u);
    host.advance(1);
    EXPECT_FLOAT_EQ(board->scrollOffset(), -768);

    // And back again with a swipe to the right.
    gesture({start, start + Vec2(60, 0), start + Vec2(120, 0), start + Vec2(180, 0)});
    host.advance(1);
    EXPECT_EQ(board->currentPage(), 0u);
    EXPECT_FLOAT_EQ(board->scrollOffset(), 0);
    for (const auto& p : picks) EXPECT_NE(p.second, E);
}

TEST_F(LevelBoard, SlowDragSnapsToTheNearestPage) {
    const Vec2 start = screenCentre();
    // The distance is cut into 120 small moves, about 1.7 each for 200 and 4.2 for 500, against 60
    // a move in the swipe test. Without a fast finger, the position at release picks the page.
    auto slowDrag = [&](float dx) {
        std::vector<Vec2> path{start};
        for (int i = 1; i <= 120; ++i) path.push_back(start + Vec2(dx * float(i) / 120, 0));
        gesture(path);  // two seconds of moves
        host.advance(1);
    };
    slowDrag(-200);  // a quarter page: back to page 0
    EXPECT_EQ(board->currentPage(), 0u);
    EXPECT_FLOAT_EQ(board->scrollOffset(), 0);
    slowDrag(-500);  // past half a page
    EXPECT_EQ(board->currentPage(), 1u);
    EXPECT_FLOAT_EQ(board->scrollOffset(), -768);
}

TEST_F(LevelBoard, ScrollToPageTakesItsTimeAndLandsExactly) {
    board->setCurrentPage(3);
    host.advance(0.4);
    board->scrollToPage(1, 1.0f);
    // The target is reported as soon as the scroll starts, not on arrival.
    EXPECT_EQ(board->currentPage(), 1u);
    host.advance(0.5);
    // Halfway in time the offset need only lie strictly between the two pages, so the test does
    // not fix the easing curve.
    EXPECT_LT(board->scrollOffset(), -768);
    EXPECT_GT(board->scrollOffset(), -2304);
    host.advance(0.5);
    EXPECT_FLOAT_EQ(board->scrollOffset(), -768);
    host.tap(screenCentre());
    ASSERT_FALSE(picks.empty());
    EXPECT_EQ(picks.back(), std::make_pair(2, E));
}

TEST_F(LevelBoard, TapWhileItScrollsStillPicks) {
    board->scrollToPage(1, 1.0f);
    host.advance(0.9);
    // Read after 0.9 s, because the button is still sliding and the tap has to land where it is
    // now.
    const Vec2 c = centre(*buttons[1]);
    host.tap(c);
    EXPECT_EQ(events(2).back(), std::make_pair(2, E));
}

TEST_F(LevelBoard, DisabledBoardBlocksItselfAndItsButtons) {
    board->setEnabled(false);
    const Vec2 start = screenCentre();
    host.tap(start);
    gesture({start, start + Vec2(-100, 0), start + Vec2(-300, 0)});
    // Gives a late snap or page turn time to show itself before the checks.
    host.advance(1);
    EXPECT_TRUE(picks.empty());
    EXPECT_EQ(board->currentPage(), 0u);
    EXPECT_FLOAT_EQ(board->scrollOffset(), 0);
    EXPECT_EQ(layerTouches, 2);
}

TEST_F(LevelBoard, IndicatorDotsSitCentredBelowInTheirColours) {
    board->setCurrentPage(2);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(board->indicatorDotPosition(i).y, board->indicatorDotPosition(0).y);
    // Half the view's width: the first and last dot are equally far from the middle.
    EXPECT_FLOAT_EQ((board->indicatorDotPosition(0).x + board->indicatorDotPosition(3).x) / 2, 384);
    board->setIndicatorOffset({0, 0});
    // The default height is measured instead of written down, so just the shift by the offset is
    // tested.
    const float defaultY = board->indicatorDotPosition(0).y;
    board->setIndicatorOffset({0, -85});
    EXPECT_FLOAT_EQ(board->indicatorDotPosition(0).y, defaultY - 85);

    std::vector<eng::RecordingRenderer::Item> dots;
    for (const auto& item : drawItems())
        if (item.kind == eng::RecordingRenderer::Item::FillItem) dots.push_back(item);
    ASSERT_EQ(dots.size(), 4u);
    // The colours were set without alpha and must be drawn opaque: white for the current page,
    // index 2, and black for the others.
    const eng::Color4B black{0, 0, 0, 255}, white{255, 255, 255, 255};
    EXPECT_EQ(dots[0].color, black);
    EXPECT_EQ(dots[1].color, black);
    EXPECT_EQ(dots[2].color, white);
    EXPECT_EQ(dots[3].color, black);
    // Drawn in the squeezed layer, below the view's bottom edge (layer y 0 is screen y 100).
    const float dotY = dots[2].rect.midY();
    EXPECT_NEAR(dotY, 100 + 0.8f * (defaultY - 85), 0.01);
    EXPECT_NEAR(dots[2].rect.midX(), board->indicatorDotPosition(2).x, 0.01);

    board->setIndicatorEnabled(false);
    for (const auto& item : drawItems()) EXPECT_NE(item.kind, eng::RecordingRenderer::Item::FillItem);
}

TEST_F(LevelBoard, PagesAreClippedToTheView) {
    board->setCurrentPage(1);
    // Neighbouring buttons may be recorded too, but sit 768 to either side. On page 1 the shown
    // button spans x 134 to 634, while page 0's ends at -134, outside the clip rectangle.
    int shown = 0;
    for (const auto& item : drawItems()) {
        if (item.picture != "LS_LPop.png") continue;
        ASSERT_TRUE(item.clipped);
        expectNear(item.rect, host.worldBox(*board));
        if (item.rect.contains(item.quad.corner[0].position)) ++shown;
    }
    EXPECT_EQ(shown, 1);
}

}  // namespace
