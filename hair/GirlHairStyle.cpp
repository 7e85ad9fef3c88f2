/*
 * Runs the hair style activity as a chain of armed steps. ShowIndication places the target and
 * hint and arms a step, PickUp takes the tool, Move judges contact, and the finishing branch arms
 * the next step from a callback or timer. The comb and section steps are armed several times, and
 * combSubStep_ tells which round is running: frizz, sweep 2, first sections, sweeps 3 and 4,
 * second sections, sweep 5. Sections, curl pull and final comb share the counter workDone_, so the
 * first two set it back to zero when they end.
 */
#include "hair/GirlHairStyle.h"

#include <algorithm>
#include <utility>

#include "frame/MixingBowl.h"
#include "hair/GirlHairStyleTable.h"
#include "shell/GameState.h"

using namespace eng;
using namespace girlhairstyle;
using namespace girlhair;

namespace {

constexpr Vec2 kHairAt{213, 336};  // hair, back hair, extra back hair and frizz, in the girl's space
// Where the three head sections sit, in the girl's space. MakeGirl starts them on the first
// series, and sweep 3 moves the same three sprites to the second.
constexpr std::array<Vec2, 3> kFirstSeries{{{306, 407}, {320, 403}, {325, 401}}};
constexpr std::array<Vec2, 3> kSecondSeries{{{103, 388}, {86, 392}, {78, 389}}};
constexpr std::array<Vec2, 3> kPiecePoints{{{175, 101}, {171, 71}, {169, 43}}};
// The tray waits at x -337; the travel of 500 brings it to 163, and the same travel back returns
// it after the first series.
constexpr Vec2 kSideTrayAt{-337, 444};
constexpr Vec2 kSideTrayRight{1100, 395};  // where it waits before the second series
constexpr float kSideTrayTravel = 500;

// Tray slots; pages 2 (curler) and 3 (final comb) are made 500 below theirs.
constexpr Vec2 kSpraySlot{134, 252}, kDryerSlot{392, 203}, kCombSlot{654, 201};
constexpr Vec2 kCurlerSlot{388, 193}, kFinalCombSlot{388, 200};

constexpr Vec2 kSprayTarget{388, 746};
constexpr Vec2 kFirstSeriesTarget{515, 624};
constexpr Vec2 kSecondSeriesTarget{248, 635};
constexpr Vec2 kCurlerTarget{470, 574};
constexpr Vec2 kCurlerRight{590, 590}, kCurlerLeft{140, 590};
// The height range SetCurlerY allows: a finger at y 700 leaves the curler at 598, one at 300
// leaves it at 323.
constexpr float kPullLow = 323, kPullHigh = 598;
// Both sides run on one total, so the right side ends at 100 and the left at 200.
constexpr int kPullPerSide = 100;
constexpr int kFinalCombMoves = 100;
constexpr Vec2 kRightCurlBurst{475, 532}, kLeftCurlBurst{280, 517}, kFinalBurst{380, 616};

constexpr int kOpacityPerContact = 4;  // wetting, drying and the frizz comb, per contact
constexpr int kFrizzThreshold = 10;    // the frizz comb works while the overlay is above this
constexpr float kBarPerHit = 1.6f;

// Lets StopSprayFrames end the endless animation by tag, without stopping other actions on the
// hand.
constexpr int kTagFrames = 7101;  // the spray's frame animation

const char* const kCombPicture = "HStyle_Utool4.png";
const char* const kCombSweeping = "HStyle_Utool4_1.png";
const char* const kSprayPicture = "Beard_Utool1.png";

}  // namespace

eng::ScenePtr GirlHairStyle::createScene() {
    return MakeScene<GirlHairStyle>("GirlHairStyle");
}

std::unique_ptr<GirlHairStyle> GirlHairStyle::create() {
    return MakeLayer<GirlHairStyle>();
}

GirlHairStyle::GirlHairStyle() : GirlHairScene("GirlHairStyle") {}

// ---- layout ---------------------------------------------------------------------------------------

void GirlHairStyle::Build() {
    PlaceHairMarkers();
    MakeBackground();
    MakeWallClock();
    MakeChairAndTable();
    MakeGirl();
    MakeDimBackdrop();
    MakeStylePopup();
    // The same stage 4 picture that sweep 5 leaves on the hair. At z 2 it lies between the
    // curler's hand at 1 and the cover at 3, so the hair seems wound into the curler. Its place is
    // read from ch_.hair, so MakeGirl must have run.
    curlCopy_ = Pic(this, StepHair(HairColorNo, 4), ScenePoint(ch_.hair), 2);
    curlCopy_->setVisible(false);
    MakeSideTray();
    MakeTools();
    MakeProgressPanel();

    DoEyeblink();
    StartBreathing();

    SetPickUpOrder({kStylePick, kSpray, kDryer, kComb, kSection, kCurler, kCurlPull, kFinalComb});
    // The style pick is absent here because PickStyle completes it on the touch itself, leaving
    // nothing to drag.
    SetMoveOrder({kSpray, kDryer, kComb, kSection, kCurler, kCurlPull, kFinalComb});

    After(1, [this] { choice_.Open(kStylePick, popup::kStyleGrid); });
}

void GirlHairStyle::MakeGirl() {
    Sprite* g = MakeBodyAndFace(Who::Girl, kCharacterAt);
    for (int i = 1; i <= 3; ++i) {
        sections_[i] = Pic(g, "GHStyle_UseHair.png", kFirstSeries[i - 1]);
        // Pinned near the upper edge, so the section hangs from its point. The hand section has
        // the same anchor and picture, which lets it be swapped for this one on landing without a
        // jump.
        sections_[i]->setAnchorPoint({0.5f, 0.95f});
        sections_[i]->setFlippedX(true);
        sections_[i]->setVisible(false);
    }
    ch_.hair = Pic(g, StartHair(HairColorNo), kHairAt);  // over the head sections
    ch_.backHair = Pic(g, "Cmn_GirlHairBck0.png", kHairAt, -2);
    // The picture is a placeholder until a sweep that has extra back hair gives it another and
    // shows it.
    extraBack_ = Pic(g, "Cmn_GirlHairBck0.png", kHairAt, -2);
    extraBack_->setVisible(false);
    MakeOverlayAndPatches(g, FrizzHair(HairColorNo), kHairAt);
}

void GirlHairStyle::MakeStylePopup() {
    choice_.Make(popup::StyleGrid(kStyleCount), popup::kStyleBoxScale);
    for (int i = 1; i <= kStyleCount; ++i) icons_[i] = Pic(popupBox(i), StyleIcon(i), kIconAt, 0, kIconScale);
}

void GirlHairStyle::MakeSideTray() {
    sideTray_ = Pic(this, "Cmn_SideTray.png", kSideTrayAt, 0);
    // Children of the tray, so they slide with it; PieceInScene turns their place into scene
    // coordinates.
    for (int i = 1; i <= 3; ++i) pieces_[i] = Pic(sideTray_, "GHStyle_SideTrayH.png", kPiecePoints[i - 1]);
}

void GirlHairStyle::MakeTools() {
    Tool& spray = tools_[kSpray];
    Tool& dryer = tools_[kDryer];
    Tool& comb = tools_[kComb];
    Tool& curler = tools_[kCurler];
    Tool& finalComb = tools_[kFinalComb];
    spray.tray = Pic(this, "Beard_Ptool1.png", kSpraySlot, 1);
    dryer.tray = Pic(this, "HSpa_Ptool5.png", kDryerSlot, 1);
    comb.tray = Pic(this, "HStyle_Ptool3.png", kCombSlot, 1);
    // Made a page lower, while home below holds the slot itself: by the time the tool flies home,
    // its tray has risen by kBelow.
    curler.tray = Pic(this, "HStyle_Ptool4.png", Below(kCurlerSlot), 1);
    finalComb.tray = Pic(this, "HStyle_Ptool3.png", Below(kFinalCombSlot), 1);

    spray.hand = Pic(this, kSprayPicture, kParked, 1);
    spray.home = kSpraySlot;
    // Contact is tested at this offset, at the nozzle, and not under the finger.
    spray.probeOffset = {70, 100};
    spray.closesEyes = true;
    spray.loopSound = "SpraySfx.mp3";
    spray_ = spray.hand->addChild(ParticleEffect::create("WaterSpray.plist"), -1);
    spray_->setPosition({113, 206});
    spray_->stopSystem();
    spray.particles = spray_;

    dryer.hand = Pic(this, "HSpa_Utool5.png", kParked, 1);
    dryer.hand->setAnchorPoint({0.4f, 0.85f});
    dryer.home = kDryerSlot;
    dryer.probeOffset = {-150, 150};
    dryer.closesEyes = true;
    dryer.loopSound = "HairDryerSfx.mp3";

    // Both combs start mirrored at -25 degrees. TakeTrayTool later changes the first comb's pose
    // by sub-step; the final comb keeps this one.
    for (Tool* t : {&comb, &finalComb}) {
        t->hand = Pic(this, kCombPicture, kParked, 1);
        t->hand->setAnchorPoint({0.5f, 0.2f});
        t->hand->setFlippedX(true);
        t->hand->setRotation(-25);
    }
    comb.home = kCombSlot;
    finalComb.home = kFinalCombSlot;

    curler.hand = Pic(this, "GGHStyle_Utool4.png", kParked, 1);
    curler.hand->setAnchorPoint({0.5f, 0.98f});
    curler.home = kCurlerSlot;
    curler.probeOffset = {-150, 0};
    // The cover is a sprite of its own and no part of the curler's Tool, so each place that moves
    // the curler has to move the cover too. The anchors match, so one position lines both up.
    cover_ = Pic(this, "GGHStyle_Utool4C.png", kParked, 3);
    cover_->setAnchorPoint({0.5f, 0.98f});

    // Its tray and home are left unset here, because TakeSection fills them in for each piece.
    section_.hand = Pic(this, "GHStyle_UseHair.png", kParked, 1);
    section_.hand->setAnchorPoint({0.5f, 0.95f});
    section_.hand->setFlippedX(true);
}

// ---- arming ---------------------------------------------------------------------------------------

void GirlHairStyle::ShowIndication(int n) {
    switch (n) {
        case kSpray:
        case kDryer:
            ArmDragTo(kSprayTarget, tools_[n]);
            break;
        case kComb: {
            const CombSubStep& c = CombSubStepAt(combSubStep_);
            // Sub-step 5 does not move the target, so the comb is dropped where the second series
            // left it, at {248, 635}.
            if (c.movesTarget) PlaceTarget(c.target);
            DragHint(tools_[kComb].tray->position(), target_->position());
            break;
        }
        case kSection:
            // combSubStep_ stays at 2 or 4 while a series is being placed; SectionPlaced advances
            // it after the third section.
            PlaceTarget(combSubStep_ == 4 ? kSecondSeriesTarget : kFirstSeriesTarget);
            for (int i = 1; i <= 3; ++i) {
                // The hint starts from the first piece whose head section is not yet placed: with
                // section 1 tagged, it starts at piece 2, the one TakeSection will accept.
                if (sections_[i]->tag() == kPlacedTag) continue;
                DragHint(PieceInScene(i), target_->position());
                break;
            }
            break;
        case kCurler:
            ArmDragTo(kCurlerTarget, tools_[kCurler]);
            break;
        case kCurlPull: {
            // The hint starts from wherever the curler now stands, since a released pull leaves it
            // there.
            const Vec2 at = tools_[kCurler].hand->position();
            DragHint(at, {at.x, at.y - 30});
            break;
        }
        case kFinalComb:
            PlaceTarget(kCurlerTarget);
            DragHint(tools_[kFinalComb].tray->position(), rubMarker(1)->position());
            break;
        default:
            break;
    }
    Arm(n);
}

// ---- pick-up --------------------------------------------------------------------------------------

bool GirlHairStyle::PickUp(int n, Vec2 p) {
    switch (n) {
        case kStylePick: {
            const int box = choice_.BoxAt(p);  // the first box hit wins
            if (box == 0) return false;
            PickStyle(box);
            return true;
        }
        case kSpray:
        case kDryer:
        case kComb:
        case kCurler:
        case kFinalComb:
            return TakeTrayTool(n, p);
        case kSection:
            return TakeSection(p);
        case kCurlPull:
            return TakePull(p);
        default:
            return false;
    }
}

// The pick only remembers the style; the hair shows it after the final comb.
void GirlHairStyle::PickStyle(int box) {
    HairStyleNo = box;
    choice_.Pick(kStylePick, box, popup::kStyleGrid, [this] { PanelInThenArm(kSpray); });
}

bool GirlHairStyle::TakeTrayTool(int k, Vec2 p) {
    Tool& t = tools_[k];
    if (!TakeFromTray(k, t, p)) return false;
    if (k == kSpray)
        t.hand->runAction(
            Tagged(Animate({"Beard_Utool1_1.png", kSprayPicture}, 0.2, kRepeatEndless), kTagFrames));
    // A pose changes just the parts it sets, and the rest carries over. Sub-step 4 leaves the pose
    // unchanged and so keeps the mirroring of sub-step 3; sub-step 5 turns the comb to -35 and
    // keeps it as well.
    if (k == kComb) {
        const CombPose& pose = CombSubStepAt(combSubStep_).pose;
        if (pose.setMirror) t.hand->setFlippedX(pose.mirrored);
        if (pose.setRotation) t.hand->setRotation(pose.rotation);
    }
    if (k == kCurler) {
        // After an early release the cover may still be flying home. Without this, that flight
        // would pull it off the finger and then park it.
        cover_->stopAllActions();
        cover_->setPosition(p);
    }
    return true;
}

// Only the tray piece of the running count can be taken.
bool GirlHairStyle::TakeSection(Vec2 p) {
    // Keeps the index within 1 to 3: a count of 3 would read pieces_[4], past the end of the
    // array.
    if (workDone_ < 0 || workDone_ > 2) return false;
    const int i = workDone_ + 1;
    if (!Hit(pieces_[i], p)) return false;
    // One Tool serves all the pieces, so its tray and home are renewed at each pick-up; an early
    // release then returns the hand to the right piece.
    section_.tray = pieces_[i];
    section_.home = PieceInScene(i);
    TakeTool(kSection, section_, p);
    if (combSubStep_ == 4) section_.hand->setFlippedX(false);  // the second series, and it stays so
    return true;
}

// The curler is already out of its tray, so this skips TakeTool and sets the in-hand state itself.
// The curler jumps to the finger's height at once, but the touch does not count as a pull.
bool GirlHairStyle::TakePull(Vec2 p) {
    if (!Hit(tools_[kCurler].hand, p)) return false;
    Play("TapButton.mp3");
    ClearHint();
    SetState(kCurlPull, kStepInHand);
    SetCurlerY(p.y);
    return true;
}

// ---- moves ----------------------------------------------------------------------------------------

void GirlHairStyle::Move(int n, Vec2 p) {
    switch (n) {
        case kSpray:
            MoveSpray(p);
            break;
        case kDryer:
            MoveDryer(p);
            break;
        case kComb:
            MoveComb(p);
            break;
        case kSection:
            MoveSection(p);
            break;
        case kCurler:
            MoveCurler(p);
            break;
        case kCurlPull:
            MovePull(p);
            break;
        case kFinalComb:
            MoveFinalComb(p);
            break;
        default:
            break;
    }
}

// Every marker the spray's nozzle meets wets all six patches a little; a completed step tests no
// further marker in that move.
void GirlHairStyle::MoveSpray(Vec2 p) {
    Tool& spray = tools_[kSpray];
    FollowFinger(spray, p);
    if (!WetHair(kOpacityPerContact, kBarPerHit)) return;
    FinishTool(kSpray, spray);
    Burst(target_->position());
    // The animation ends before the flight, so the spray goes home with its plain picture. The
    // dryer is armed from the flight's callback, not while the spray is still on its way.
    StopSprayFrames();
    PanelOut();
    GoHome(spray, [this] { PanelInThenArm(kDryer); });
}

// Every marker the dryer meets brings the frizz up and dries the patches.
void GirlHairStyle::MoveDryer(Vec2 p) {
    Tool& dryer = tools_[kDryer];
    FollowFinger(dryer, p);
    if (!DryHair(kOpacityPerContact, kBarPerHit)) return;
    FinishTool(kDryer, dryer);
    Burst(target_->position());
    PanelOut();
    // combSubStep_ is still 1 here, so this arms the frizz comb. The panel stays out until the
    // curler, as the comb and section steps show no progress.
    GoHome(dryer, [this] { After(0.5, [this] { ShowIndication(kComb); }); });
}

void GirlHairStyle::MoveComb(Vec2 p) {
    FollowFinger(tools_[kComb], p);
    if (combSubStep_ == 1) {
        RubFrizz();
        return;
    }
    // In the later sub-steps one touch of the probe on the target is enough, and the comb does the
    // rest by itself.
    if (Meets(probe_, target_)) DropComb();
}

// Comb sub-step 1: where the comb itself meets the hair, the frizz fades 4 a move.
void GirlHairStyle::RubFrizz() {
    Tool& comb = tools_[kComb];
    if (!MeetsAnyMarker(comb.hand, 6)) return;
    StartRubSound("CombHair.mp3");
    // From an opacity of 255, for example, 62 moves in contact bring the overlay to 7, and the
    // 63rd clears it and ends the sub-step. A move counts once, however many markers the comb
    // meets.
    if (overlay_->opacity() > kFrizzThreshold) {
        AddOpacity(overlay_, -kOpacityPerContact);
        return;
    }
    overlay_->setOpacity(0);
    FinishTool(kComb, comb);
    Burst(target_->position());
    GoHome(comb, [this] {
        // Advanced once the comb is home, just before the next arming, which reads the new target
        // from the table.
        combSubStep_ = 2;
        After(0.5, [this] { ShowIndication(kComb); });
    });
}

// Comb sub-steps 2 to 5: the comb dropped on the target sweeps the hair into its next stage alone.
void GirlHairStyle::DropComb() {
    SetState(kComb, kStepDone);
    Sweep();
}

void GirlHairStyle::Sweep() {
    const CombSubStep& c = CombSubStepAt(combSubStep_);
    Sprite* comb = tools_[kComb].hand;
    // The change of hair that goes with a sweep. It holds its own copy of the table row, because
    // it may run later as an action, after Sweep has returned.
    auto look = [this, comb, c] {
        Play("CombHair.mp3");
        comb->setTexture(kCombSweeping);
        ch_.hair->setTexture(StepHair(HairColorNo, c.look.hairStage));
        ch_.backHair->setTexture(c.look.backHair);
        // An empty name means no extra back hair: the sprite is hidden and its picture left alone.
        // The first character is read directly, so the name must not be null.
        const bool extra = *c.look.extraBackHair != '\0';
        if (extra) extraBack_->setTexture(c.look.extraBackHair);
        extraBack_->setVisible(extra);
    };
    std::vector<ActionPtr> legs;
    // Sub-steps 2 and 4 jump the comb to its start and change the hair at once. Sub-steps 3 and 5
    // start from the drop point and change it after the first leg. With the 0.2 pause, the comb
    // heads home after 1.2 seconds in sub-step 2 and after 2.2 in sub-step 3.
    if (c.lookAtDrop) {
        comb->setPosition(c.jumpTo);
        look();
        legs = {MoveTo(0.5, c.leg1), MoveTo(c.leg2Seconds, c.leg2)};
    } else {
        legs = {MoveTo(0.5, c.leg1), Call(look), MoveTo(c.leg2Seconds, c.leg2)};
    }
    const int subStep = combSubStep_;
    legs.push_back(Call([this, subStep] {
        // Runs after the second leg. Sweep 3 hides the sections at their second places, sweep 5
        // parks them, and sweeps 2 and 4 leave them alone.
        for (int i = 1; i <= 3; ++i) {
            if (subStep == 3) {  // the first series makes way for the second
                sections_[i]->setPosition(kSecondSeries[i - 1]);
                sections_[i]->setFlippedX(false);
                sections_[i]->setVisible(false);
            }
            if (subStep == 5) Park(sections_[i]);
        }
    }));
    legs.push_back(Call([comb] { comb->setTexture(kCombPicture); }));
    legs.push_back(Delay(0.2));
    legs.push_back(Call([this] { GoHome(tools_[kComb], [this] { AfterSweep(); }); }));
    comb->runAction(Sequence(std::move(legs)));
}

// What each sweep leads to once the comb is back in the tray.
void GirlHairStyle::AfterSweep() {
    switch (combSubStep_) {
        case 2:
            sideTray_->runAction(MoveBy(0.5, {kSideTrayTravel, 0}));
            // Armed just after the 0.5 second slide, so that PieceInScene reads the pieces at
            // rest. combSubStep_ stays at 2 to mark the first series.
            After(0.51, [this] { ShowIndication(kSection); });
            break;
        case 3:
            combSubStep_ = 4;
            After(0.2, [this] { ShowIndication(kComb); });
            break;
        case 4:
            for (int i = 1; i <= 3; ++i) {
                pieces_[i]->setVisible(true);
                // The tags are still set from the first series. Uncleared, they would make
                // ShowIndication skip all three pieces and give no hint.
                sections_[i]->setTag(0);
            }
            sideTray_->setPosition(kSideTrayRight);
            sideTray_->runAction(mixing::SlideIn(kSideTrayTravel, true, 0.5));
            After(1.1, [this] { ShowIndication(kSection); });
            break;
        case 5:
            SinkPage({tools_[kSpray].tray, tools_[kDryer].tray, tools_[kComb].tray}, 1);
            // The tray has risen by 2.5 seconds, and the curler is armed at 2.6.
            tools_[kCurler].tray->runAction(Sequence({Delay(2), EaseBackOut(MoveBy(0.5, {0, kBelow}))}));
            After(2, [this] { PanelIn(); });
            After(2.6, [this] { ShowIndication(kCurler); });
            break;
        default:
            break;
    }
}

// The section and the probe at the finger; on the target the section flies to its place.
void GirlHairStyle::MoveSection(Vec2 p) {
    FollowFinger(section_, p);
    if (!Meets(probe_, target_)) return;
    SetState(kSection, kStepDone);
    // Counted at the drop and captured as k, so the landing half a second later shows the right
    // head section. The hand is parked at that moment and the section on the head takes its place.
    const int k = ++workDone_;
    Sprite* hand = section_.hand;
    hand->runAction(Sequence({MoveTo(0.5, ScenePoint(sections_[k])), Call([this, hand, k] {
                                  Park(hand);
                                  sections_[k]->setVisible(true);
                                  sections_[k]->setTag(kPlacedTag);
                                  SectionPlaced(k);
                              })}));
}

// Counted from the section's arrival, so the next piece is armed only once this one has landed.
void GirlHairStyle::SectionPlaced(int k) {
    if (k < 3) {
        After(0.1, [this] { ShowIndication(kSection); });
        return;
    }
    // Clears the count for its next user, the second series or the curl pull.
    workDone_ = 0;
    Burst(target_->position());
    const bool firstSeries = combSubStep_ == 2;
    if (firstSeries)
        sideTray_->runAction(Sequence(
            {Call([this] { Play("exit_sfx.mp3"); }), EaseBackIn(MoveBy(0.5, {-kSideTrayTravel, 0}))}));
    else
        sideTray_->runAction(mixing::SlideOut(kSideTrayTravel, true));
    // Set before the delayed arming below, so ShowIndication and the comb's pose use the row of
    // the coming sweep.
    combSubStep_ = firstSeries ? 3 : 5;
    After(1.1, [this] { ShowIndication(kComb); });
}

// The curler and its cover follow the finger until the curler's probe meets the head.
void GirlHairStyle::MoveCurler(Vec2 p) {
    Tool& curler = tools_[kCurler];
    FollowFinger(curler, p);
    cover_->setPosition(p);
    if (!Meets(probe_, target_)) return;
    SetState(kCurler, kStepDone);
    // Hand and cover fly to the same point in the same time and stay together. The hair copy
    // appears on arrival, and then the pull is armed.
    cover_->runAction(MoveTo(0.5, kCurlerRight));
    curler.hand->runAction(Sequence({MoveTo(0.5, kCurlerRight), Call([this] {
                                         curlCopy_->setVisible(true);
                                         Burst(target_->position());
                                         After(0.1, [this] { ShowIndication(kCurlPull); });
                                     })}));
}

// Moves curler and cover up or down together; x is kept, so the pull stays on its side of the
// head.
void GirlHairStyle::SetCurlerY(float y) {
    const float clamped = std::clamp(y, kPullLow, kPullHigh);
    for (Node* n : {static_cast<Node*>(tools_[kCurler].hand), static_cast<Node*>(cover_)})
        n->setPosition({n->position().x, clamped});
}

// In the curl pull every move counts, whichever way it goes; 100 moves a side, the bar full from the 100th.
void GirlHairStyle::MovePull(Vec2 p) {
    SetCurlerY(p.y);
    ++workDone_;
    SetProgress(float(std::min(workDone_, 100)));
    // The count runs on through the second side: move 100 ends the right, moves 101 to 199 leave
    // the bar full, and move 200 ends the left. Testing for equality makes each side finish once.
    if (workDone_ == kPullPerSide || workDone_ == 2 * kPullPerSide) PullSideDone();
}

void GirlHairStyle::PullSideDone() {
    Tool& curler = tools_[kCurler];
    curlCopy_->setVisible(false);
    SetState(kCurlPull, kStepDone);
    // After the right side, curler and cover are mirrored and fly across, and the same step is
    // armed again with the count kept at 100. After the left, the hair turns curly and the curler
    // leaves.
    if (workDone_ == kPullPerSide) {
        Burst(kRightCurlBurst);
        curler.hand->setFlippedX(true);
        cover_->setFlippedX(true);
        cover_->runAction(MoveTo(0.5, kCurlerLeft));
        curler.hand->runAction(Sequence({MoveTo(0.5, kCurlerLeft), Call([this] {
                                             curlCopy_->setVisible(true);
                                             After(0.1, [this] { ShowIndication(kCurlPull); });
                                         })}));
        return;
    }
    workDone_ = 0;
    Burst(kLeftCurlBurst);
    ch_.hair->setTexture(CurlyHair(HairColorNo));
    PanelOut();
    CurlerHome([this] {
        Sprite* tray = tools_[kCurler].tray;
        tray->runAction(Sequence({Delay(1), Call([this] { Play("exit_sfx.mp3"); }),
                                  EaseBackIn(MoveBy(0.5, {0, -kBelow})), Call([this] {
                                      // The final comb's tray starts to rise once the curler's
                                      // tray has sunk, so the two do not cross.
                                      tools_[kFinalComb].tray->runAction(
                                          Sequence({Delay(0.5), EaseBackOut(MoveBy(0.5, {0, kBelow}))}));
                                      PanelInThenArm(kFinalComb);
                                  })}));
    });
}

// The curler and its cover fly to the curler's slot together.
void GirlHairStyle::CurlerHome(std::function<void()> then) {
    cover_->runAction(Sequence({MoveTo(0.5, tools_[kCurler].home), Call([this] { Park(cover_); })}));
    GoHome(tools_[kCurler], std::move(then));
}

// Each move where the final comb meets the hair counts; at 100 the picked style shows.
void GirlHairStyle::MoveFinalComb(Vec2 p) {
    Tool& comb = tools_[kFinalComb];
    FollowFinger(comb, p);
    // Judged by the comb itself against the six markers, not by the target. A move adds one to the
    // count, even when it meets several markers.
    if (!MeetsAnyMarker(comb.hand, 6)) return;
    StartRubSound("CombHair.mp3");
    ++workDone_;
    SetProgress(float(workDone_));
    if (workDone_ < kFinalCombMoves) return;
    FinishTool(kFinalComb, comb);
    ch_.hair->setTexture(FinalHair(HairStyleNo, HairColorNo));
    Burst(kFinalBurst);
    const std::string back = FinalBackHair(HairStyleNo);
    // Style 2 gets its own back hair picture. Style 1 has none, so the back hair is hidden rather
    // than left showing the one from the last sweep.
    if (!back.empty()) ch_.backHair->setTexture(back);
    ch_.backHair->setVisible(!back.empty());
    PanelOut();
    GoHome(comb, [this] {
        tools_[kFinalComb].tray->runAction(Sequence(
            {Delay(1), Call([this] { Play("exit_sfx.mp3"); }), EaseBackOut(MoveBy(0.5, {0, -kBelow}))}));
        // The tray is down after 1.5 seconds, and the celebration follows at 2.
        After(2, [this] { Celebrate(); });
    });
}

// ---- early release --------------------------------------------------------------------------------

void GirlHairStyle::Release(int n) {
    switch (n) {
        case kSpray:
            StopSprayFrames();
            ReleaseTool(kSpray, tools_[kSpray], true);
            break;
        case kDryer:
            ReleaseTool(kDryer, tools_[kDryer], true);
            break;
        case kComb:
        case kFinalComb:
            ReleaseTool(n, tools_[n], false);  // the comb's sound stops and its flag is cleared
            break;
        case kCurler:
            // ReleaseTool knows nothing of the cover, which needs its own flight. Taking the
            // curler again stops it in TakeTrayTool.
            cover_->runAction(Sequence({MoveTo(0.5, tools_[kCurler].home), Call([this] { Park(cover_); })}));
            ReleaseTool(kCurler, tools_[kCurler], false);
            break;
        case kSection:
            ReleaseTool(kSection, section_, false);  // back to the piece of the running count
            break;
        case kCurlPull:
            // The curler stays where the finger left it.
            SetState(kCurlPull, kStepReleased);
            // workDone_ is kept, so a pull let go at 40 goes on from 40.
            After(0, [this] { ShowIndication(kCurlPull); });
            break;
        default:
            break;
    }
}

// The plain picture is set again because the animation may stop on its other frame.
void GirlHairStyle::StopSprayFrames() {
    Sprite* hand = tools_[kSpray].hand;
    hand->stopActionByTag(kTagFrames);
    hand->setTexture(kSprayPicture);
}

// Worked out at each call, as the answer changes while the tray slides.
Vec2 GirlHairStyle::PieceInScene(int i) const {
    return ScenePoint(pieces_[i]);
}
