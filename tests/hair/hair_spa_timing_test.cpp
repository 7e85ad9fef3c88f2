// The hair spa of both characters played through both settings, with every chained wait, count,
// pour spot, target, probe and rest point written out as the numbers of the scene's design: the
// wash and its setting switch, the chair of the first visit, and the chair of the colour-wash visit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/progress_bar.h"
#include "hair/BoyHairSpa.h"
#include "hair/GirlHairSpa.h"
#include "shell/GameState.h"
#include "tests/support/game/Timeline.h"

namespace {

using eng::Node;
using eng::Sprite;
using eng::Vec2;

constexpr Vec2 kWashTarget{382, 704};
// Offset from the finger to the shower's probe. Rinse subtracts it to find the finger position, so
// wetting a spot at (300, 500) takes a finger at (360, 350).
constexpr Vec2 kShowerTip{-60, 150};
constexpr Vec2 kDryerTip{-150, 150};

using gametest::PictureOf;

// What the wash of each character is made of.
struct WashRow {
    const char* name;
    bool girl;
    // Kept in the order of HairSpa::bubble, which counts from 1, so spots[0] is bubble(1). The
    // values are in the body's own space and go through OnBody before they serve as touch points.
    std::vector<Vec2> spots;  // the bubble spots, on the character
    std::vector<Vec2> shampooPours;
    // Where each pour's blob sits under the character's body. PlayBottle looks a blob up by exact
    // position, so a value that is off by a fraction finds no node and stops the helper.
    std::vector<Vec2> shampooBlobs;
    std::vector<Vec2> conditionerPours;
    std::vector<Vec2> conditionerBlobs;
    // Opacity gained at 8 a rinsed spot and capped at 255: the boy's 31 spots give 248, while the
    // girl's 50 would give 400 and stop at 255.
    int basinAfterFirstRinse;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. Without
// it a failing case would show the raw bytes of the struct instead of the character's name.
void PrintTo(const WashRow& row, std::ostream* os) {
    *os << row.name;
}

const WashRow kWashRows[] = {
    {"Boy",
     false,
     {{122, 369}, {116, 408}, {110, 432}, {119, 467}, {134, 502}, {160, 523}, {197, 538}, {230, 544},
      {266, 537}, {295, 527}, {319, 505}, {339, 471}, {339, 436}, {351, 406}, {337, 377}, {319, 426},
      {302, 459}, {284, 489}, {253, 505}, {220, 508}, {182, 501}, {161, 473}, {149, 439}, {139, 406},
      {184, 439}, {213, 437}, {248, 430}, {287, 431}, {268, 458}, {241, 473}, {197, 477}},
     {{428, 687}, {532, 738}, {620, 672}},
     {{137, 464}, {235, 512}, {323, 446}},
     {{204, 723}, {298, 711}},
     {{181, 491}, {280, 476}},
     248},
    {"Girl",
     true,
     {{131, 333}, {105, 353}, {86, 382},  {75, 409},  {104, 421}, {79, 448},  {71, 480},  {75, 510},
      {92, 544},  {117, 569}, {151, 580}, {176, 590}, {207, 584}, {240, 586}, {265, 576}, {295, 570},
      {317, 551}, {335, 531}, {356, 506}, {357, 490}, {345, 459}, {359, 427}, {345, 398}, {341, 375},
      {325, 349}, {299, 336}, {321, 421}, {311, 456}, {314, 493}, {278, 484}, {243, 489}, {210, 494},
      {177, 491}, {153, 478}, {128, 452}, {103, 475}, {104, 511}, {123, 533}, {146, 549}, {179, 552},
      {217, 552}, {253, 544}, {282, 529}, {297, 520}, {259, 514}, {222, 524}, {164, 522}, {195, 523},
      {138, 499}, {127, 584}},
     {{442, 704}, {544, 754}, {636, 689}},
     {{137, 494}, {235, 542}, {323, 476}},
     {{197, 740}, {322, 735}},
     {{161, 531}, {280, 516}},
     255},
};

// Plays a step and leaves the timeline's mark at the touch that ended it, or at the last pour's
// tap. The waits a test checks next count from that mark, so a helper that moved it later would
// shift the numbers that follow.
class HairSpaChain : public chaintest::ChainFixture {
  protected:
    // The globals outlive a test, so each of them is written on every call, IsHairWash included.
    // They are set before OpenScene so that the scene is created with them already in place.
    HairSpa* Open(bool girl, int setting, bool colourWash = false) {
        CHARNO = girl ? 2 : 1;
        CSCENENO = setting;
        IsHairWash = colourWash;
        HairStyleNo = 3;
        HairColorNo = 2;
        spa = OpenScene<HairSpa>(girl ? &GirlHairSpa::createScene : &BoyHairSpa::createScene);
        return spa;
    }
    // Needed after the game has switched settings by itself, when spa still points at the wash
    // instance. Attach has to come first because spa is then taken from layer.
    void Reattach() {
        Attach();
        spa = dynamic_cast<HairSpa*>(layer);
    }
    Vec2 Tray(const Tool& t) const { return t.tray->position(); }

    // Bottle to the head, then one tap per pour; checks each pour's spot, tilt, drop and blob.
    void PlayBottle(int drag, int tap, const Tool& bottle, const std::vector<Vec2>& pours,
                    const std::vector<Vec2>& blobs, float tilt, const char* drop, Vec2 dropOffset,
                    bool tapSound, Vec2 target) {
        // The drag has its own target, passed in by the caller, and it is checked before the
        // bottle is lifted from the tray.
        EXPECT_POINT(Target(), target.x, target.y);
        Down(Tray(bottle));
        // Marked before the move because the move itself completes the drag. The 0.51 s to the
        // first pour therefore counts from the arrival and not from the lift.
        tl.Mark();
        Move(target);  // the bottle's own picture onto the target
        EXPECT_EQ(State(drag), kStepDone);
        Up(target);
        EXPECT_WAIT(Armed(tap), 0.51, "the first pour");
        for (std::size_t k = 1; k <= pours.size(); ++k) {
            SCOPED_TRACE("pour " + std::to_string(k));
            const Vec2 spot = pours[k - 1];
            EXPECT_POINT(bottle.hand->position(), spot.x, spot.y);
            // While a bottle pours, the target is the wash's point even for the serum in the
            // chair, whose drag went to a different target.
            EXPECT_POINT(Target(), kWashTarget.x, kWashTarget.y);
            // The blob is identified by its parent as well as its position. The cast yields null
            // both when nothing matches and when the match is no sprite, and the assertion below
            // then leaves this helper.
            Sprite* blob = dynamic_cast<Sprite*>(gh.find(
                [&](Node& n) { return n.parent() == spa->character().body && n.position() == blobs[k - 1]; },
                spa->character().body));
            ASSERT_NE(blob, nullptr);
            tl.Mark();
            Tap(spot);
            EXPECT_EQ(State(tap), kStepDone);
            // The mark was set just before the tap, so the count covers this tap alone. The wash
            // bottles expect silence and the serum expects one click.
            EXPECT_EQ(tl.SoundCount("TapButton.mp3"), tapSound ? 1 : 0);
            RunTo(0.5);
            EXPECT_NEAR(bottle.hand->rotation(), tilt, 0.01);
            if (*drop) {
                Node* d = gh.findByPicture(drop, spa);
                ASSERT_NE(d, nullptr);
                // The offset is added to the pour spot: the boy's first shampoo drop starts at
                // (428 - 132, 687 + 16) = (296, 703).
                EXPECT_POINT(d->position(), spot.x + dropOffset.x, spot.y + dropOffset.y);
                EXPECT_WAIT(tl.Sound("Drop.mp3"), 0.5, "the drop's sound");
            }
            // The blob grows for 0.2 s, from nothing at 0.9 s through half size at 1.0 s to full
            // size at 1.1 s. Sampling the three moments checks the start, the speed and the end.
            RunTo(0.9);
            EXPECT_NEAR(blob->scaleX(), 0, 1e-6);
            RunTo(1.0);
            EXPECT_NEAR(blob->scaleX(), 0.5, 0.01);
            RunTo(1.1);
            EXPECT_NEAR(blob->scaleX(), 1, 0.001);
            RunTo(1.5);
            EXPECT_NEAR(bottle.hand->rotation(), 0, 0.01);
            // The last pour is left out because a different step follows it. Its caller checks
            // that wait, still counted from the last tap's mark.
            if (k < pours.size()) {
                EXPECT_WAIT(Armed(tap), 2.01, "the next pour, 0.51 s after the bottle sets off");
                EXPECT_POINT(bottle.hand->position(), pours[k].x, pours[k].y);
            }
        }
        ExpectBurst(1.5, kWashTarget, "the last pour's burst");
    }
    // The finger over each spot in order, the mark kept at the move that ends the step.
    void Lather(const WashRow& row) {
        EXPECT_POINT(Target(), kWashTarget.x, kWashTarget.y);
        Down(OnBody(row.spots[0]));
        // Step 32 stays armed while the finger rubs, so leaving that state is the sign that it is
        // finished. The loop then stops, which keeps the mark on the move that ended the step even
        // if spots are left in the list.
        for (std::size_t i = 0; i < row.spots.size() && State(32) == kStepArmed; ++i) {
            const Vec2 finger = OnBody(row.spots[i]);
            tl.Mark();
            Move(finger);
            // The bare finger has no offset, so the probe has to lie exactly under it, unlike the
            // shower's.
            EXPECT_POINT(Probe(), finger.x, finger.y);
        }
        EXPECT_EQ(State(32), kStepDone);
        EXPECT_EQ(spa->foamCover()->opacity(), 255);
        Up(OnBody(row.spots.back()));
        ExpectBurst(0, kWashTarget, "the lather's burst");
        EXPECT_WAIT(Armed(2), 0.5, "the rinse");
    }
    void Rinse(const WashRow& row) {
        Down(Tray(spa->shower()));
        // The shower is a tool taken from the tray, so the running state here is kStepInHand,
        // where the lather's is kStepArmed.
        for (std::size_t i = 0; i < row.spots.size() && State(2) == kStepInHand; ++i) {
            tl.Mark();
            Move(OnBody(row.spots[i]) - kShowerTip);
        }
        EXPECT_EQ(State(2), kStepDone);
        Up(OnBody(row.spots.back()) - kShowerTip);
        ExpectBurst(0, kWashTarget, "the rinse's burst");
    }

    // The instance on screen. It is stale once the game replaces the layer, until Reattach is
    // called.
    HairSpa* spa = nullptr;
};

class HairSpaWash : public HairSpaChain, public ::testing::WithParamInterface<WashRow> {};

INSTANTIATE_TEST_SUITE_P(BothCharacters, HairSpaWash, ::testing::ValuesIn(kWashRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(HairSpaWash, EveryPourSpotCountAndWaitOfTheWashUpToTheSettingSwitch) {
    const WashRow& row = GetParam();
    ASSERT_NE(Open(row.girl, 1), nullptr);
    ASSERT_EQ(spa->bubbleCount(), int(row.spots.size()));
    for (std::size_t i = 0; i < row.spots.size(); ++i)
        EXPECT_POINT(spa->bubble(int(i) + 1)->position(), row.spots[i].x, row.spots[i].y);
    // The two samples bracket the moment: still busy at 0.495 s and free at 0.5 s, so input opens
    // half a second before the first step arms.
    RunTo(0.495);
    EXPECT_TRUE(spa->busy());
    RunTo(0.5);
    EXPECT_FALSE(spa->busy());
    EXPECT_WAIT(Armed(1), 1.0, "the shampoo");
    EXPECT_POINT(Tray(spa->shampoo()), 164, 90);
    EXPECT_POINT(Tray(spa->shower()), 384, 90);
    EXPECT_POINT(Tray(spa->conditioner()), 604, 90);

    PlayBottle(1, 31, spa->shampoo(), row.shampooPours, row.shampooBlobs, -65, "HSpa_HSmpDrop.png",
               {-132, 16}, false, kWashTarget);
    EXPECT_WAIT(Armed(32), 1.5 + 0.51, "the lather, 0.51 s after the last pour");
    Lather(row);
    Rinse(row);
    EXPECT_EQ(spa->basinWater()->opacity(), row.basinAfterFirstRinse);
    // Counted from the rinse's last move: 0.5 s for the shower to get home and 0.5 s more.
    EXPECT_WAIT(Armed(3), 1.0, "the conditioner, 0.5 s after the shower is home");
    EXPECT_EQ(spa->washPass(), 2);

    PlayBottle(3, 33, spa->conditioner(), row.conditionerPours, row.conditionerBlobs, 65, "HSpa_CondDrop.png",
               {125, 12}, false, kWashTarget);
    EXPECT_WAIT(Armed(32), 1.5 + 0.51, "the second lather");
    Lather(row);
    Rinse(row);
    // The same figure as after the first rinse, so the second pass must leave the water as it was.
    // For the boy at 248 a further spot would show up here.
    EXPECT_EQ(spa->basinWater()->opacity(), row.basinAfterFirstRinse);

    // The shower home at 0.5 s; the tray sinks 1 s later; the switch 2 s after the shower is home.
    HairSpa* wash = spa;
    // The switch is due at 0.5 + 2 = 2.5 s after the last move. Stopping 5 ms short shows that the
    // old layer is still there and is already refusing input.
    RunTo(2.495);
    EXPECT_EQ(gh.layer(), wash);
    EXPECT_TRUE(wash->busy());
    EXPECT_WAIT(tl.Sound("exit_sfx.mp3"), 1.5, "the wash tray sinking");
    // A limit of 0.1 s keeps the switch close to 2.5 s. A late switch fails here instead of being
    // waited for.
    ASSERT_TRUE(gh.runUntil([&] { return gh.layer() != wash; }, 0.1));
    Reattach();
    ASSERT_NE(spa, nullptr);
    EXPECT_TRUE(spa->inChair());
    EXPECT_EQ(CSCENENO, 2);
    // The switch is asked for inside a frame; the new instance's clock starts at 2.5 s all the same.
    const double towel = Armed(4);
    EXPECT_NEAR(towel, 2.5 + 1.1, chaintest::kTimeTolerance);
    const double panel = tl.Sound("entry_sfx.mp3");
    // The difference of the two times, 1.1 - 0.5 = 0.6 s, does not depend on when the new
    // instance's clock started, so it checks the set-up by itself.
    EXPECT_NEAR(towel - panel, 0.6, chaintest::kTimeTolerance)
        << "the panel 0.5 s, the towel 1.1 s after set-up";
    EXPECT_POINT(Target(), 386, 698);
}

// ---- the chair, first visit and colour-wash visit ---------------------------------------------------

class HairSpaChairChain : public HairSpaChain {
  protected:
    // Towel and dryer; the mark is left at the dryer's last move.
    void TowelAndDryer(bool girl) {
        EXPECT_WAIT(Armed(4), 1.1, "the towel");
        // By now the towel is armed at 1.1 s and the panel has already sounded. The check reads
        // the recorded time, so it may come after a later event.
        EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 0.5, "the panel");
        EXPECT_POINT(Target(), 386, 698);
        EXPECT_POINT(Tray(spa->towel()), 133, 212);
        EXPECT_POINT(Tray(spa->dryer()), 392, 203);
        const Vec2 girlMarkers[] = {{341, 682}, {302, 591}, {304, 453}, {456, 690}, {473, 560}, {466, 438}};
        if (girl) {
            for (int i = 1; i <= 6; ++i) {
                EXPECT_POINT(Marker(i), girlMarkers[i - 1].x, girlMarkers[i - 1].y);
                EXPECT_EQ(spa->rubMarker(i)->scaleX(), 1.5f);
            }
        }
        // The girl is rubbed at her first marker and the boy at the target point itself. The same
        // choice is made again for the dryer.
        const Vec2 towelAt = girl ? girlMarkers[0] : Vec2{386, 698};
        ChainFixture::Finish(4, Tray(spa->towel()), towelAt, 124);  // 123 bring spot 1 to 9
        EXPECT_EQ(spa->wetSpot(1)->opacity(), 0);
        ExpectBurst(0, {386, 698}, "the towel's burst");
        // The sum is 0.5 s for the towel to get home plus the 1.1 s named in the message.
        EXPECT_WAIT(Armed(5), 1.6, "the dryer, 1.1 s after the towel is home");
        EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 1.0, "the panel in");
        EXPECT_POINT(Target(), 386, 698);
        EXPECT_EQ(layer->targetArea()->scaleX(), 5);
        EXPECT_EQ(layer->targetArea()->scaleY(), 4);
        const Vec2 dryerAt = girl ? girlMarkers[0] : Vec2{386, 698};
        // The finger stands off from the hair by the dryer's tip: for the boy (386, 698) - (-150,
        // 150) = (536, 548), and for the girl (491, 532). The probe check below confirms that the
        // tip lands on the intended point.
        ChainFixture::Finish(5, Tray(spa->dryer()), dryerAt - kDryerTip, girl ? 124 : 100);
        EXPECT_POINT(Probe(), dryerAt.x, dryerAt.y);
        ExpectBurst(0, {386, 698}, "the dryer's burst");
    }
    // The hot cap: in 1 s after the dryer is home, on at the first tap, off at the second.
    void HotCap(double armedAt, int next) {
        // armedAt counts from the mark the caller's last step left, the dryer's last move for the
        // boy and the sixth roller's for the girl.
        EXPECT_WAIT(Armed(34), armedAt, "the hot cap, 0.5 s after it has come down");
        EXPECT_POINT(spa->hotCapFront()->position(), 266, 709);
        EXPECT_POINT(spa->hotCapBack()->position(), 266, 709);
        EXPECT_POINT(Target(), 384, 753);
        tl.Mark();
        Tap(Target());
        EXPECT_EQ(PictureOf(spa->hotCapSwitch()), "HSpa_HotCapOn.png");
        // Both taps belong to step 34, which arms a second time. A new mark is set before each tap
        // so that the two waits are measured separately.
        EXPECT_WAIT(Armed(34), 6.2, "the second tap, 0.5 s after the clock is out");
        EXPECT_WAIT(tl.Sound("Cmn_ClockSFX.mp3"), 0.7, "the clock's tick");
        tl.Mark();
        Tap(Target());
        // The step that follows differs by character: 6, the serum, for the boy and 39, the curls,
        // for the girl.
        EXPECT_WAIT(Armed(next), 2.2, "0.2 s after the cap is back off-screen");
        EXPECT_POINT(spa->hotCapFront()->position(), -284, 909);
    }
    // The finger rubs the serum in at (384,698); the mark is left at the rub's last move.
    void SerumRub(int moves, double celebrationAt) {
        EXPECT_POINT(Target(), 384, 698);
        Down({384, 698});
        // Down does not count as a rubbing move. One move fewer than the total must leave the step
        // armed, which proves that the count is exact and not just sufficient.
        MoveTimes({384, 698}, moves - 1);
        EXPECT_EQ(State(36), kStepArmed);
        tl.Mark();
        Move({384, 698});
        EXPECT_EQ(State(36), kStepDone);
        Up({384, 698});
        ExpectBurst(0, {384, 698}, "the rub's burst");
        // Time runs 0.1 s past the celebration first, so that both sounds are on record when the
        // two waits are compared.
        RunTo(celebrationAt + 0.1);
        EXPECT_WAIT(tl.Sound("exit_sfx.mp3", 2), 1.0, "the tray sinking");
        EXPECT_WAIT(tl.Sound("Level Complete particle.mp3"), celebrationAt, "the celebration");
    }
};

TEST_F(HairSpaChairChain, BoysFirstVisitFromTheTowelToTheCelebration) {
    ASSERT_NE(Open(false, 2), nullptr);
    EXPECT_POINT(Tray(spa->serum()), 650, 244);
    TowelAndDryer(false);
    EXPECT_EQ(layer->targetArea()->scaleX(), 3);
    // The parts add up to 3.5 s from the dryer's last move. Step 6 is the boy's serum, although
    // the same number is the girl's comb.
    HotCap(0.5 + 1 + 0.5 + 0.2 + 0.8 + 0.5, 6);

    EXPECT_POINT(Target(), 384, 700);
    PlayBottle(6, 35, spa->serum(), {{437, 683}, {529, 681}}, {{173, 486}, {269, 484}}, -65, "", {}, true,
               {384, 700});
    EXPECT_WAIT(Armed(36), 1.5 + 0.5 + 1.1, "the rub, 1.1 s after the bottle is home");
    EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 1.5 + 0.5 + 0.5, "the panel");
    SerumRub(124, 2.0);
}

TEST_F(HairSpaChairChain, GirlsFirstVisitFromTheTowelToTheCelebration) {
    ASSERT_NE(Open(true, 2), nullptr);
    EXPECT_POINT(Tray(spa->comb()), 654, 201);
    TowelAndDryer(true);
    EXPECT_EQ(PictureOf(spa->character().hair), "Cmn_GirlHair0.png");
    EXPECT_WAIT(Armed(6), 1.6, "the comb, 1.1 s after the dryer is home");

    // The comb's own picture on a marker: 246 down to 10 in 118 moves, the 119th ends it.
    EXPECT_POINT(Target(), 384, 700);
    // Each move takes 2 off the 246: 118 moves take 236 and leave 10, so a change to the amount
    // per move or to the starting value changes the count of 119.
    ChainFixture::Finish(6, Tray(spa->comb()), {341, 682}, 119);
    ExpectBurst(0, {384, 700}, "the comb's burst");
    // The parts add up to 2.7 s from the comb's last move: page 1 sinks at 1.5 s, the next page
    // starts to rise at 2.0 s and is up at 2.5 s.
    EXPECT_WAIT(Armed(7), 0.5 + 1.5 + 0.5 + 0.2, "the first roller, 0.2 s after the serum tray has risen");
    EXPECT_WAIT(tl.Sound("exit_sfx.mp3", 2), 1.5, "page 1 sinking");
    EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 2.0, "the rollers rising");
    EXPECT_POINT(Tray(spa->rollerTool()), 210, 206);
    EXPECT_POINT(Tray(spa->serum()), 596, 243);

    const Vec2 rollerSpots[] = {{298, 631}, {280, 546}, {271, 460}, {470, 636}, {488, 544}, {485, 461}};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE("roller " + std::to_string(k));
        // The first roller's wait was checked before the loop. The later ones count from the
        // previous roller's move: 0.5 s to be put on and 0.2 s more.
        if (k > 1) {
            EXPECT_WAIT(Armed(7), 0.7, "the next roller, 0.2 s after this one is on");
        }
        const Vec2 spot = rollerSpots[k - 1];
        EXPECT_POINT(Target(), spot.x, spot.y);
        Down(Tray(spa->rollerTool()));
        tl.Mark();
        Move(spot);
        EXPECT_EQ(State(7), kStepDone);
        Up(spot);
        RunTo(0.495);
        EXPECT_FALSE(spa->roller(k)->isVisible());
        RunTo(0.5);
        // The sixth roller is left out because the hair takes a new picture once the set is
        // complete, which is checked after the loop.
        if (k < 6) {
            EXPECT_TRUE(spa->roller(k)->isVisible());
        }
        ExpectBurst(0.5, spot, "the roller's burst");
    }
    EXPECT_EQ(PictureOf(spa->character().hair), "GHiarSpa_RollHairF.png");
    HotCap(0.5 + 1 + 0.5 + 0.2 + 0.8 + 0.5, 39);

    EXPECT_POINT(Target(), 488, 473);
    tl.Mark();
    Tap(Target());
    EXPECT_EQ(PictureOf(spa->character().hair), "GHairSpa_HairCurl1.png");
    EXPECT_WAIT(Armed(8), 0.5, "the serum, 0.5 s after the curls");
    // The girl's serum is step 8, since 6 and 7 are her comb and rollers. The pours share step 35
    // with the boy's, but the spots and the drag target are her own.
    PlayBottle(8, 35, spa->serum(), {{467, 728}, {562, 675}}, {{182, 520}, {285, 495}}, -65, "", {}, true,
               {400, 700});
    EXPECT_WAIT(Armed(36), 1.5 + 0.5 + 1.1, "the rub, 1.1 s after the bottle is home");
    EXPECT_EQ(PictureOf(spa->character().hair), "GHairSpa_HairCurl2.png");
    EXPECT_EQ(spa->hairOverlay()->opacity(), 255);
    SerumRub(63, 2.0);
}

TEST_F(HairSpaChairChain, BoysColourWashEndsWithTheGel) {
    ASSERT_NE(Open(false, 2, true), nullptr);
    EXPECT_POINT(spa->gelJar()->position(), 653, 209);
    // On a colour-wash visit the gel jar takes part instead of the serum, whose tray must stay
    // parked off the panel.
    EXPECT_EQ(spa->serum().tray->position(), kParked);
    TowelAndDryer(false);
    EXPECT_WAIT(Armed(7), 1.0, "the gel jar, 0.5 s after the dryer is home");
    const Vec2 blobs[] = {{201, 473}, {275, 489}};
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE("gel " + std::to_string(k));
        EXPECT_POINT(Target(), 674, 252);
        tl.Mark();
        Tap(Target());
        EXPECT_WAIT(Armed(37), 0.2, "the gel spot");
        // The spot rides on the breathing body, so the target and this reading can differ
        // slightly. That is why a tolerance of 3 is used here and not the exact point check.
        const Vec2 spot = OnBody(blobs[k - 1]);
        EXPECT_NEAR(Target().x, spot.x, 3);
        EXPECT_NEAR(Target().y, spot.y, 3);
        tl.Mark();
        Tap(Target());
        RunTo(0.1);
        EXPECT_NEAR(spa->gelBlob(k)->scaleX(), 0.5, 0.01);
        RunTo(0.2);
        EXPECT_NEAR(spa->gelBlob(k)->scaleX(), 1, 0.001);
        // The first blob leads back to the jar, step 7. The second leads on to the rub, step 38,
        // whose wait is checked after the loop from the same mark.
        if (k == 1) {
            EXPECT_WAIT(Armed(7), 0.2, "the jar again");
        }
    }
    EXPECT_WAIT(Armed(38), 1.1, "the gel rub");
    EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 0.5, "the panel");
    EXPECT_POINT(Marker(1), 360, 680);
    EXPECT_POINT(Marker(2), 437, 697);
    for (int k = 1; k <= 2; ++k) {  // 62 moves take a blob to 7, the 63rd rubs it in
        Down(Marker(k));
        MoveTimes(Marker(k), 62);
        // The gel fades twice as fast as the comb's marker: 62 moves at 4 each take 248 from 255
        // and leave 7.
        EXPECT_EQ(spa->gelBlob(k)->opacity(), 7);
        tl.Mark();
        Move(Marker(k));
        Up(Marker(k));
        ExpectBurst(0, Marker(k), "the blob's burst");
        if (k == 1) {
            // The extra 1/60 s is one frame on top of the 0.1 s delay.
            EXPECT_WAIT(Armed(38), 0.1 + 1.0 / 60, "the rub again, 0.1 s after the lift");
        }
    }
    EXPECT_EQ(State(38), kStepDone);
    EXPECT_EQ(spa->character().hair->opacity(), 0);
    RunTo(2.1);
    EXPECT_WAIT(tl.Sound("Level Complete particle.mp3"), 2.0, "the celebration");
}

TEST_F(HairSpaChairChain, GirlsColourWashEndsAfterTheComb) {
    ASSERT_NE(Open(true, 2, true), nullptr);
    TowelAndDryer(true);
    EXPECT_EQ(PictureOf(spa->character().hair), "GHairCut_Hstep7.png");
    EXPECT_EQ(spa->dyeLayer()->opacity(), 255);
    EXPECT_WAIT(Armed(6), 1.6, "the comb");
    ChainFixture::Finish(6, Tray(spa->comb()), {341, 682}, 119);
    RunTo(2.6);
    EXPECT_WAIT(tl.Sound("exit_sfx.mp3", 2), 1.5, "the tray sinking, 1 s after the comb is home");
    EXPECT_WAIT(tl.Sound("Level Complete particle.mp3"), 2.5, "the celebration, 2 s after the comb is home");
    // Panels that rose earlier in this visit did sound, but the count starts at the comb's last
    // move. Zero means that no further page of tools comes up after it.
    EXPECT_EQ(tl.SoundCount("entry_sfx.mp3"), 0);
    // On a first visit the roller tray rises to y = 206. Here it is still 500 lower, at 206 - 500
    // = -294.
    EXPECT_EQ(spa->rollerTool().tray->position().y, -294);
}

}  // namespace
