// The autoplayer's eyes and hands on small scenes of their own: reading the toolkit's hints over
// time, scrubbing until the work counts (also with a tool whose working tip sits away from the finger),
// telling news on the screen from idle motion, and judging a run from its trace events.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "app/autoplay_hint.h"
#include "app/autoplay_monkey.h"
#include "app/autoplay_player.h"
#include "app/autoplay_progress.h"
#include "app/autoplay_scrub.h"
#include "app/autoplay_sight.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "shell/GeneratorClass2.h"
#include "tests/support/test_host.h"

namespace {

using autoplay::HintReading;
using autoplay::HintWatcher;
using autoplay::Player;
using autoplay::Sight;

// A scene with one tool, one spot and the toolkit's hint between them. Taking the tool and moving it so
// that its working tip (the finger plus `tip`) covers the spot counts once per move; `needed` counts
// finish the work. Letting go early shows the hint again, as the activities do.
struct Bench {
    eng::Vec2 tool{150, 200}, spot{420, 600}, tip;
    int needed = 10;
    eng::Layer* layer = nullptr;
    eng::Sprite* toolPicture = nullptr;
    eng::Sprite* spotPicture = nullptr;
    bool armed = false, inHand = false, done = false;
    int counted = 0;

    void build(testkit::TestHost& host) {
        host.stage().textures().define("Bench_Tool.png", 100, 100);
        host.stage().textures().define("Bench_Spot.png", 24, 24);
        auto scene = eng::Scene::create();
        auto made = std::make_unique<eng::Layer>();
        made->init();
        layer = scene->addChild(std::move(made));
        toolPicture = layer->addChild(eng::Sprite::create("Bench_Tool.png"));
        toolPicture->setPosition(tool);
        spotPicture = layer->addChild(eng::Sprite::create("Bench_Spot.png"));
        spotPicture->setPosition(spot);
        eng::TouchListener l;
        l.onBegan = [this](eng::Touch& t) { return began(t.location); };
        l.onMoved = [this](eng::Touch& t) { moved(t.location); };
        l.onEnded = [this](eng::Touch&) { ended(); };
        layer->addTouchListener(std::move(l));
        host.stage().runWithScene(std::move(scene));
        arm(0.5f);
    }
    void arm(float delay) {
        armed = true;
        Gen.SetMoveInstruction(layer, tool, spot, delay);
    }
    bool began(eng::Vec2 p) {
        if (armed && !done && toolPicture->boundingBox().contains(p)) {
            inHand = true;
            armed = false;
            Gen.ClearInstruction(layer);
        }
        return true;
    }
    void moved(eng::Vec2 p) {
        if (!inHand || done) return;
        const eng::Vec2 at = p + tip;
        if (std::abs(at.x - spot.x) > 14 || std::abs(at.y - spot.y) > 14) return;
        ++counted;
        spotPicture->setOpacity(255 - 20 * counted);  // the spot fades as the work goes on
        if (counted >= needed) {
            done = true;
            inHand = false;
            spotPicture->setVisible(false);
        }
    }
    void ended() {
        if (!inHand) return;
        inHand = false;
        arm(0);
    }
};

void apply(eng::Stage& stage, const autoplay::Touch& t) {
    if (t.kind == autoplay::Touch::Down) stage.touchDown(t.at);
    if (t.kind == autoplay::Touch::Move) stage.touchMove(t.at);
    if (t.kind == autoplay::Touch::Up) stage.touchUp(t.at);
}

// Plays the bench until its work is done or the time runs out; the simulated seconds it took.
double playBench(testkit::TestHost& host, Bench& bench, double limit) {
    Player player(1, 7);
    bool told = false;
    while (host.now() < limit && !(bench.done && told)) {
        apply(host.stage(), player.decide(Sight::of(host.stage()), host.now()));
        host.step();
        if (bench.done && !told) {
            player.stepChanged(1, 2);
            told = true;
        }
    }
    return host.now();
}

TEST(AutoplayHint, ReadsTheToolkitHintsOverTime) {
    struct Case {
        const char* name;
        bool drag;
        eng::Vec2 from, to;
        float delay;
    } cases[] = {
        {"drag from a tray tool to the face", true, {130, 208}, {469, 555}, 0},
        {"drag that starts late", true, {640, 206}, {333, 416}, 1.0f},
        {"short rub stroke", true, {312, 563}, {352, 563}, 0},
        {"tap", false, {407, 249}, {407, 249}, 0},
        {"tap that starts late", false, {125, 209}, {125, 209}, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TestHost host;
        auto scene = eng::Scene::create();
        eng::Node* layer = scene->addChild(std::make_unique<eng::Layer>());
        host.stage().runWithScene(std::move(scene));
        if (c.drag)
            Gen.SetMoveInstruction(layer, c.from, c.to, c.delay);
        else
            Gen.SetScaleInstruction(layer, c.from, c.delay);
        HintWatcher watcher;
        HintReading r;
        for (int frame = 0; frame < 240 && r.kind != HintReading::Drag && r.kind != HintReading::Tap;
             ++frame) {
            host.step();
            watcher.observe(Sight::of(host.stage()), host.now());
            r = watcher.reading();
        }
        ASSERT_EQ(r.kind, c.drag ? HintReading::Drag : HintReading::Tap);
        EXPECT_NEAR(r.from.x, c.from.x, 1.0);
        EXPECT_NEAR(r.from.y, c.from.y, 1.0);
        EXPECT_NEAR(r.to.x, c.to.x, 1.0);
        EXPECT_NEAR(r.to.y, c.to.y, 1.0);
    }
}

TEST(AutoplayHint, NoHintAndAHintJustSeenGiveNoReading) {
    testkit::TestHost host;
    auto scene = eng::Scene::create();
    eng::Node* layer = scene->addChild(std::make_unique<eng::Layer>());
    host.stage().runWithScene(std::move(scene));
    HintWatcher watcher;
    host.step();
    watcher.observe(Sight::of(host.stage()), host.now());
    EXPECT_EQ(watcher.reading().kind, HintReading::None);
    // Parked at (100000, 100000) during its delay, the hint is not on screen.
    Gen.SetMoveInstruction(layer, {100, 100}, {400, 400}, 2);
    host.advance(1);
    watcher.observe(Sight::of(host.stage()), host.now());
    EXPECT_FALSE(watcher.visible());
    host.advance(1.1);
    for (int i = 0; i < 10; ++i) {
        host.step();
        watcher.observe(Sight::of(host.stage()), host.now());
    }
    EXPECT_EQ(watcher.reading().kind, HintReading::Unsure);  // a part of the slide is not the whole path
    Gen.ClearInstruction(layer);
    host.step();
    watcher.observe(Sight::of(host.stage()), host.now());
    EXPECT_EQ(watcher.reading().kind, HintReading::None);
}

TEST(AutoplayScrub, FindsTheWorkWhereverTheToolTipSits) {
    // The tip offsets of real tools: none, the tweezer's, the extractor's and the shower's.
    const eng::Vec2 tips[] = {{0, 0}, {-70, 70}, {0, 150}, {0, 170}};
    for (eng::Vec2 tip : tips) {
        SCOPED_TRACE(testing::Message() << "tip " << tip.x << ", " << tip.y);
        testkit::TestHost host;
        Bench bench;
        bench.tip = tip;
        bench.build(host);
        playBench(host, bench, 40);
        EXPECT_TRUE(bench.done) << bench.counted << " of " << bench.needed << " counted";
    }
}

TEST(AutoplayScrub, ComesBackToTheSpotThatWorkedAfterLettingGo) {
    // The work needs more moves than one scrub gives after its last count: the finger lifts, the hint
    // shows again, and the next drag goes straight to the spot learned the first time.
    testkit::TestHost host;
    Bench bench;
    bench.tip = {0, 150};
    bench.needed = 12;
    bench.build(host);
    // Only every fourth move on the spot counts here, and the spot looks the same between counts.
    int moves = 0;
    eng::TouchListener l;
    l.onBegan = [&](eng::Touch& t) { return bench.began(t.location); };
    l.onMoved = [&](eng::Touch& t) {
        if (++moves % 4 == 0) bench.moved(t.location);
    };
    l.onEnded = [&](eng::Touch&) { bench.ended(); };
    bench.layer->removeAllListeners();
    bench.layer->addTouchListener(std::move(l));
    const double took = playBench(host, bench, 60);
    EXPECT_TRUE(bench.done);
    EXPECT_LT(took, 40);
}

TEST(AutoplayScrub, ScrubberWidensUntilSomethingCountsThenStaysThere) {
    autoplay::Scrubber s;
    s.begin({400, 400});
    float widest = 0;
    for (int i = 0; i < 400; ++i) {
        eng::Vec2 p = s.next();
        widest = std::max(widest, (p - eng::Vec2{400, 400}).length());
    }
    EXPECT_GT(widest, 60.f);
    s.counted({430, 380});
    EXPECT_EQ(s.centre(), (eng::Vec2{430, 380}));
    for (int i = 0; i < autoplay::Scrubber::kPatience; ++i)
        EXPECT_LT((s.next() - eng::Vec2{430, 380}).length(), autoplay::Scrubber::kSpacing);
    while (!s.exhausted()) s.next();
    EXPECT_GT(s.radius(), autoplay::Scrubber::kLargest);
}

// A draw list built by hand: pictures with an opacity and the drawn part of their width.
struct Frame {
    eng::RecordingRenderer recording;
    Frame() { recording.begin({768, 1024}); }
    Frame& picture(const std::string& name, eng::Vec2 at, int alpha = 255, float uSpan = 1) {
        eng::Texture t;
        t.name = name;
        eng::Quad q;
        const eng::Vec2 c[4] = {
            {at.x - 10, at.y - 10}, {at.x + 10, at.y - 10}, {at.x + 10, at.y + 10}, {at.x - 10, at.y + 10}};
        const float u[4] = {0, uSpan, uSpan, 0};
        for (int i = 0; i < 4; ++i) q.corner[i] = {c[i], u[i], 0, {255, 255, 255, (unsigned char)alpha}};
        recording.drawQuad(t, q);
        return *this;
    }
    Sight sight() const { return Sight(recording); }
};

TEST(AutoplayChanges, NewsOnTheScreenCountsIdleMotionDoesNot) {
    autoplay::ChangeWatch w;
    auto base = [](eng::Vec2 tool, bool blink) {
        Frame f;
        f.picture("Cmn_SalonBg.png", {384, 512}).picture("Tool.png", tool);
        f.picture(blink ? "Cmn_EyeClose.png" : "Cmn_Eyelash.png", {380, 600});
        return f;
    };
    EXPECT_TRUE(w.novel(base({100, 100}, false).sight()));   // the first look is news
    EXPECT_FALSE(w.novel(base({300, 420}, false).sight()));  // the tool followed the finger
    EXPECT_TRUE(w.novel(base({300, 420}, true).sight()));    // the first blink is new once
    EXPECT_FALSE(w.novel(base({310, 400}, false).sight()));
    EXPECT_FALSE(w.novel(base({320, 410}, true).sight()));  // blinking again is old news
    // A hint coming and going is not news either.
    Frame hinted = base({320, 410}, false);
    hinted.picture(HintWatcher::kPicture, {200, 200});
    EXPECT_FALSE(w.novel(hinted.sight()));
    // A bar that fills and a layer that fades are.
    Frame bar = base({320, 410}, false);
    bar.picture("Cmn_ProBar.png", {500, 1070}, 255, 0.3f);
    EXPECT_TRUE(w.novel(bar.sight()));
    Frame faded = base({320, 410}, false);
    faded.picture("Cmn_ProBar.png", {500, 1070}, 255, 0.3f).picture("FSpa_FaceMask1.png", {380, 600}, 150);
    EXPECT_TRUE(w.novel(faded.sight()));
}

TEST(AutoplayChanges, TwinklingDropsCountOnlyWhenTheirNumberChanges) {
    autoplay::ChangeWatch w;
    // Drops twinkle: each is seen for a moment, then drawn see-through again.
    auto drops = [](int shown, int phase) {
        Frame f;
        f.picture("Cmn_SalonBg.png", {384, 512});
        for (int i = 0; i < shown; ++i)
            f.picture("Facial_BtmUTool3_1.png", {300.f + 15 * i, 580}, (phase + i) % 3 == 0 ? 255 : 0);
        return f;
    };
    // Watched while nobody touches, they show that they flicker by themselves.
    for (int phase = 0; phase < 12; ++phase) w.idle(drops(3, phase).sight(), phase * 0.1);
    EXPECT_TRUE(w.novel(drops(3, 0).sight()));
    for (int phase = 1; phase < 40; ++phase) EXPECT_FALSE(w.novel(drops(3, phase).sight()));
    EXPECT_TRUE(w.novel(drops(2, 5).sight()));  // the towel dried one

    // Items that only come (foam popping in, a bubble washed away) count one by one, with their place.
    autoplay::ChangeWatch items;
    auto foam = [](int popped) {
        Frame f;
        for (int i = 0; i < 6; ++i) f.picture("Beard_Foam.png", {300.f + 30 * i, 400}, i < popped ? 255 : 0);
        return f;
    };
    EXPECT_TRUE(items.novel(foam(2).sight()));
    EXPECT_FALSE(items.novel(foam(2).sight()));
    EXPECT_TRUE(items.novel(foam(3).sight()));
    ASSERT_TRUE(items.where().has_value());
    EXPECT_NEAR(items.where()->x, 360, 1);
    EXPECT_NEAR(items.where()->y, 400, 1);
}

TEST(AutoplayRunWatch, JudgesTheRunFromItsTraceEvents) {
    autoplay::RunWatch w;
    w.note(0, "scene LoadingScreen");
    EXPECT_EQ(w.verdict(5, false), autoplay::RunWatch::Verdict::Going);
    w.note(5, "scene BoyFaceSpa");
    w.note(6, "step 9 0");
    w.note(7, "step 9 1");
    // Taking the tool and letting it go again and again is no progress.
    for (double t = 8; t < 70; t += 2) {
        w.note(t, "step 9 10");
        w.note(t + 0.5, "step 9 0");
        w.note(t + 1, "step 9 1");
    }
    // The last news was the first drop of the tool, at 8 s.
    EXPECT_EQ(w.verdict(67.5, false), autoplay::RunWatch::Verdict::Going);
    EXPECT_EQ(w.verdict(68.5, false), autoplay::RunWatch::Verdict::Stuck);
    const std::string why = w.why(68.5, "the boy", "scrubbing");
    EXPECT_NE(why.find("no progress for 60.5 simulated seconds in BoyFaceSpa"), std::string::npos) << why;
    EXPECT_NE(why.find("step 9 state 1"), std::string::npos) << why;
    w.note(69, "step 9 2");
    EXPECT_EQ(w.verdict(100, false), autoplay::RunWatch::Verdict::Going);
}

TEST(AutoplayRunWatch, ALoadingScreenThatStaysOrTheDressUpsNextEndsTheRun) {
    autoplay::RunWatch w;
    w.note(100, "state LEVEL=3");
    w.note(100.5, "scene LoadingScreen");
    EXPECT_EQ(w.verdict(107, false), autoplay::RunWatch::Verdict::Going);
    EXPECT_EQ(w.verdict(108, true), autoplay::RunWatch::Verdict::Going);
    EXPECT_EQ(w.verdict(108, false), autoplay::RunWatch::Verdict::Done);
    EXPECT_EQ(w.why(108, "the girl", ""), "played the girl's run up to level 3, which opens no scene");

    autoplay::RunWatch d;
    d.note(0, "scene DressupView");
    d.note(1, "scene AdPopup");  // the Level button's pop-up is not the end
    d.note(2, "scene DressupView");
    d.nextTapped();
    d.note(3, "scene LevelScreen");
    EXPECT_EQ(d.verdict(3, true), autoplay::RunWatch::Verdict::Done);
    EXPECT_EQ(d.why(3, "the boy", ""), "played the boy's run to the dress-up's Next");
}

TEST(AutoplayRunWatch, ARunThatGoesRoundInACircleFailsAtOnceNamingIt) {
    using V = autoplay::RunWatch::Verdict;
    // Levels that come back without the player starting over.
    autoplay::RunWatch w;
    w.note(0, "scene LoadingScreen");
    w.note(0, "state LEVEL=2");
    w.note(5, "scene GirlFaceSpa");
    w.note(100, "state LEVEL=3");
    w.note(101, "scene LoadingScreen");
    w.note(106, "scene GirlHairSpa");
    EXPECT_EQ(w.verdict(106, false), V::Going);
    w.note(200, "state LEVEL=2");
    EXPECT_EQ(w.verdict(200, false), V::Cycle);
    EXPECT_TRUE(w.cycles());
    EXPECT_EQ(w.why(200, "the girl", ""),
              "the girl's run goes round in a circle: the run comes back to level 2: levels 2 -> 3 -> 2");
    // The player chose the level board (the pop-up's Yes): the run starts over, no circle.
    w.restartRun(201);
    w.note(202, "scene LevelScreen");
    w.note(204, "state LEVEL=1");
    w.note(205, "scene GirlFacial");
    EXPECT_EQ(w.verdict(205, false), V::Going);

    // Scenes that change for ever on one level; the Level button's pop-up and the way back are no
    // change of scene.
    autoplay::RunWatch s;
    s.note(0, "state LEVEL=5");
    double t = 0;
    for (int i = 0; i < 200; ++i) {
        s.note(t += 1, "scene AdPopup");
        s.note(t += 1, "scene GirlHairColor");
    }
    EXPECT_EQ(s.verdict(t, false), V::Going);
    for (int i = 0; s.verdict(t, false) == V::Going && i < 1000; ++i)
        s.note(t += 1, i % 2 ? "scene GirlHairSpa" : "scene GirlHairColor");
    EXPECT_EQ(s.verdict(t, false), V::Cycle);
    EXPECT_LT(t, 400 + 2 * autoplay::RunWatch::kMostSceneChanges);
    const std::string why = s.why(t, "the girl", "");
    EXPECT_NE(why.find("101 scene changes in one run; the last: "), std::string::npos) << why;
    EXPECT_NE(why.find("GirlHairSpa -> GirlHairColor"), std::string::npos) << why;
}

TEST(AutoplayChanges, AnItemThatShrinksAwayAmongFlickeringOnesIsTold) {
    // Bubbles that count only by how many are drawn (their number went up and down while idle): one
    // shrinking away leaves those shown a few frames before it stops being drawn; the news then
    // still says which.
    autoplay::ChangeWatch w;
    auto bubbles = [](int drawn, float shrinking) {
        Frame f;
        for (int i = 0; i < drawn; ++i) f.picture("HSpa_Bubble.png", {300.f + 40 * i, 600});
        if (shrinking > 0) {
            eng::Texture t;
            t.name = "HSpa_Bubble.png";
            eng::Quad q;
            const eng::Vec2 c{300.f + 40 * drawn, 600}, h{10 * shrinking, 10 * shrinking};
            const eng::Vec2 corners[4] = {
                {c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, c + h, {c.x - h.x, c.y + h.y}};
            for (int i = 0; i < 4; ++i) q.corner[i] = {corners[i], 0, 0, {255, 255, 255, 254}};
            f.recording.drawQuad(t, q);
        }
        return f;
    };
    for (int i = 0; i < 8; ++i) w.idle(bubbles(i % 2 ? 5 : 6, 0).sight(), i * 0.2);
    EXPECT_TRUE(w.novel(bubbles(6, 0).sight()));
    EXPECT_FALSE(w.novel(bubbles(5, 0.7f).sight()));  // the sixth shrinks: drawn as before
    EXPECT_FALSE(w.novel(bubbles(5, 0.3f).sight()));
    EXPECT_TRUE(w.novel(bubbles(5, 0).sight()));  // gone
    ASSERT_TRUE(w.where().has_value());
    EXPECT_NEAR(w.where()->x, 500, 1);
    EXPECT_EQ(w.whereName(), "HSpa_Bubble.png");
    EXPECT_TRUE(w.whereGone());
}

TEST(AutoplayChanges, ABlinkIsNoNewsOnceSeenIdle) {
    autoplay::ChangeWatch w;
    auto face = [](bool closed, int drops) {
        Frame f;
        f.picture("Cmn_SalonBg.png", {384, 512})
            .picture(closed ? "Cmn_EyeClose.png" : "Cmn_Eyelash.png", {380, 600});
        for (int i = 0; i < drops; ++i) f.picture("Beard_Foam.png", {300.f + 30 * i, 450});
        return f;
    };
    // Idle: the eyes close for 0.4 s in every 2.2 s.
    for (double t = 0; t < 5; t += 0.1) w.idle(face(std::fmod(t, 2.2) < 0.4, 3).sight(), t);
    EXPECT_TRUE(w.novel(face(false, 3).sight()));
    EXPECT_FALSE(w.novel(face(true, 3).sight()));  // unseen before this reset, yet only a blink
    EXPECT_TRUE(w.novel(face(true, 4).sight()));   // a foam spot came
}

TEST(AutoplayMonkey, TheSameSeedPlaysTheSameCommandsAndNeverTheBackKeyOnTheMainScreen) {
    auto play = [](std::uint32_t seed, const std::string& scene) {
        autoplay::Monkey m(seed, 40, {768, 1024});
        std::string out;
        int backs = 0, downs = 0, ups = 0, offScreen = 0;
        for (int frame = 0; !m.done() && frame < 100000; ++frame) {
            const autoplay::Touch t = m.next(scene, false);
            out += char('0' + t.kind);
            backs += t.kind == autoplay::Touch::Back;
            downs += t.kind == autoplay::Touch::Down;
            ups += t.kind == autoplay::Touch::Up;
            offScreen += t.kind != autoplay::Touch::Back && t.kind != autoplay::Touch::None &&
                         (t.at.x < 0 || t.at.y < 0 || t.at.x > 768 || t.at.y > 1024);
        }
        EXPECT_TRUE(m.done());
        EXPECT_EQ(m.played(), 40);
        EXPECT_EQ(downs, ups);  // the finger is up when the autoplayer takes over
        return std::make_tuple(out, backs, offScreen);
    };
    const auto a = play(5, "BoyFaceSpa");
    EXPECT_EQ(a, play(5, "BoyFaceSpa"));
    EXPECT_NE(std::get<0>(a), std::get<0>(play(6, "BoyFaceSpa")));
    EXPECT_GT(std::get<1>(a), 0);
    EXPECT_GT(std::get<2>(a), 0);
    EXPECT_EQ(std::get<1>(play(5, "MainScreen")), 0);
}

}  // namespace
