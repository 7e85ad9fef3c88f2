#include "hair/GirlHairCut.h"

#include <algorithm>
#include <utility>

#include "hair/GirlHairCutTable.h"

using namespace eng;
using namespace haircut;
using namespace girlhair;

namespace {

constexpr int kTagFrames = 7111;  // the spray's and the scissors' frame animations

static_assert(kToolCount == GirlHairCut::kTools, "the tool table has one row per tool");

}  // namespace

eng::ScenePtr GirlHairCut::createScene() {
    return MakeScene<GirlHairCut>("GirlHairCut");
}

std::unique_ptr<GirlHairCut> GirlHairCut::create() {
    return MakeLayer<GirlHairCut>();
}

GirlHairCut::GirlHairCut() : GirlHairScene("GirlHairCut") {}

// ---- layout ---------------------------------------------------------------------------------------

void GirlHairCut::Build() {
    PlaceHairMarkers();
    MakeBackground();
    MakeWallClock();
    MakeChairAndTable();
    MakeGirl();
    cutLine_ = Pic(this, "GHairCut_HLine.png", kCutLineAt, 0);
    cutLine_->setVisible(false);
    MakeTools();
    MakeProgressPanel();

    DoEyeblink();
    StartBreathing();

    SetPickUpOrder({kSpray, kDryer, kComb, kTrimmer, kSlide, kSecondComb, kScissors, kGelTube, kGelBlob});
    SetMoveOrder({kSpray, kDryer, kComb, kTrimmer, kSlide, kSecondComb, kScissors});
    SetFingerSteps({kGelRub});

    PanelInThenArm(kSpray);
}

void GirlHairCut::MakeGirl() {
    Sprite* g = MakeBodyAndFace(Who::Girl, kCharacterAt);
    ch_.hair = Pic(g, "Cmn_GirlHair0.png", kHairAt);
    ch_.backHair = Pic(g, "Cmn_GirlHairBck0.png", kHairAt, -2);
    MakeOverlayAndPatches(g, kFrizz, kHairAt);
    for (int i = 1; i <= kGelBlobCount; ++i) blobs_[i] = Pic(g, "HSpa_HGelOn.png", kGelBlobs[i - 1], 0, 0);
}

void GirlHairCut::MakeTools() {
    for (int k = 1; k <= kToolCount; ++k) {
        const ToolRow& row = ToolAt(k);
        Tool& t = tools_[k];
        t.tray = Pic(this, row.tray, row.page == 1 ? row.slot : Below(row.slot), 1);
        t.home = row.slot;
        if (*row.hand == '\0') continue;  // the gel tube is only tapped
        t.hand = Pic(this, row.hand, kParked, 1);
        t.hand->setAnchorPoint(row.anchor);
        t.hand->setFlippedX(row.mirrored);
        t.hand->setRotation(row.rotation);
        t.probeOffset = row.probeOffset;
        t.closesEyes = row.closesEyes;
        t.loopSound = row.loopSound;
    }
    spray_ = tools_[kSpray].hand->addChild(ParticleEffect::create("WaterSpray.plist"), -1);
    spray_->setPosition(kSprayParticlesAt);
    spray_->stopSystem();
    tools_[kSpray].particles = spray_;
}

// ---- arming ---------------------------------------------------------------------------------------

void GirlHairCut::ShowIndication(int n) {
    const Side& side = SideOf(cutSide_);
    switch (n) {
        case kSpray:
        case kDryer:
        case kComb:
            ArmDragTo(kHairTarget, tools_[n]);
            break;
        case kTrimmer:
            ArmDragTo(side.cutLine, tools_[n]);
            break;
        case kSlide: {
            PlaceTarget(kSlideTarget);
            const Vec2 at = tools_[kTrimmer].hand->position();
            DragHint(at, {at.x + kSlideHintLength, at.y});
            break;
        }
        case kSecondComb:
            ArmDragTo(side.combTarget, 1, 1, tools_[n]);
            break;
        case kScissors:
            target_->setScale(3);
            PlaceMarker(1, kSides[0].scissorsPoint, kMarkerScale);
            PlaceMarker(2, kSides[1].scissorsPoint, kMarkerScale);
            DragHint(tools_[n].tray->position(), rubMarker(1)->position());
            break;
        case kGelTube:
            PlaceTarget(kGelTubeTarget);
            TapHint(target_->position());
            break;
        case kGelBlob:
            // Count c (0 to 3) names blob c + 1.
            PlaceTarget(ScenePoint(blobs_[std::clamp(workDone_, 0, kGelBlobCount - 1) + 1]));
            TapHint(target_->position());
            break;
        case kGelRub: {
            for (int i = 1; i <= kGelBlobCount; ++i) PlaceMarker(i, ScenePoint(blobs_[i]), kMarkerScale);
            if (const int k = FirstBlobLeft()) RubHint(rubMarker(k)->position(), kGelHintHalf);
            break;
        }
        default:
            break;
    }
    Arm(n);
}

// ---- pick-up --------------------------------------------------------------------------------------

bool GirlHairCut::PickUp(int n, Vec2 p) {
    switch (n) {
        case kSpray:
        case kDryer:
        case kComb:
        case kTrimmer:
        case kSecondComb:
        case kScissors:
            return TakeTrayTool(n, p);
        case kSlide:
            return StartSlide(p);
        case kGelTube:
        case kGelBlob:
            return TapTarget(n, p);
        default:
            return false;
    }
}

bool GirlHairCut::TakeTrayTool(int k, Vec2 p) {
    Tool& t = tools_[k];
    if (!TakeFromTray(k, t, p)) return false;
    if (k == kSpray)
        t.hand->runAction(
            Tagged(Animate({kSprayFrame, ToolAt(k).hand}, kSprayFrameDelay, kRepeatEndless), kTagFrames));
    if (k == kScissors)
        t.hand->runAction(Tagged(
            Animate({kScissorsFrame, ToolAt(k).hand}, kScissorsFrameDelay, kRepeatEndless), kTagFrames));
    return true;
}

// The slide: only a touch on the trimmer itself starts the slide, always from x0.
bool GirlHairCut::StartSlide(Vec2 p) {
    Sprite* trimmer = tools_[kTrimmer].hand;
    if (!Hit(trimmer, p)) return false;
    Play("TapButton.mp3");
    SetState(kSlide, kStepInHand);
    ClearHint();
    trimmer->setPosition({SideOf(cutSide_).trimmerStart.x, trimmer->position().y});
    StartLoop("TrimmerSfx.mp3");
    return true;
}

// Taps on the target area: the gel tube, then the spot of the next blob.
bool GirlHairCut::TapTarget(int n, Vec2 p) {
    if (!TapStep(n, target_, p)) return false;
    if (n == kGelTube)
        TubeTapped();
    else
        BlobTapped();
    return true;
}

// ---- moves ----------------------------------------------------------------------------------------

void GirlHairCut::Move(int n, Vec2 p) {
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
        case kTrimmer:
            MoveTrimmer(p);
            break;
        case kSlide:
            MoveSlide(p);
            break;
        case kSecondComb:
            MoveSecondComb(p);
            break;
        case kScissors:
            MoveScissors(p);
            break;
        case kGelRub:
            MoveGelRub(p);
            break;
        default:
            break;
    }
}

// The spray: each hair marker the nozzle meets wets all six patches a little; once patch 1 is wet
// enough, the next contact ends the step and tests no further marker.
void GirlHairCut::MoveSpray(Vec2 p) {
    Tool& spray = tools_[kSpray];
    FollowFinger(spray, p);
    if (!WetHair(kWetPerContact, kBarPerContact)) return;
    FinishTool(kSpray, spray);
    Burst(target_->position());
    StopFrames(kSpray);  // parked, the spray rests on its own picture
    PanelOut();
    GoHome(spray, [this] { PanelInThenArm(kDryer); });
}

// Each marker the dryer meets brings the frizz up and dries the patches.
void GirlHairCut::MoveDryer(Vec2 p) {
    Tool& dryer = tools_[kDryer];
    FollowFinger(dryer, p);
    if (!DryHair(kWetPerContact, kBarPerContact)) return;
    FinishTool(kDryer, dryer);
    Burst(target_->position());
    PanelOut();
    GoHome(dryer, [this] { PanelInThenArm(kComb); });
}

// A move in which the comb itself meets the hair combs the frizz out a little.
void GirlHairCut::MoveComb(Vec2 p) {
    Tool& comb = tools_[kComb];
    FollowFinger(comb, p);
    if (!MeetsAnyMarker(comb.hand, 6)) return;
    StartRubSound("CombHair.mp3");
    if (overlay_->opacity() >= kFrizzThreshold) {
        AddOpacity(overlay_, -kCombPerContact);
        AddProgress(kBarPerContact);
        return;
    }
    overlay_->setOpacity(0);
    FinishTool(kComb, comb);
    Burst(target_->position());
    PanelOut();
    GoHome(comb, [this] {
        // Page 1 makes way for the cutting tools; the cut line shows once the scissors are up.
        SinkPage({tools_[kSpray].tray, tools_[kDryer].tray, tools_[kComb].tray}, 1);
        RisePage({tools_[kTrimmer].tray, tools_[kSecondComb].tray, tools_[kScissors].tray}, 1.5, 0, [this] {
            cutLine_->setVisible(true);
            After(0.2, [this] { ShowIndication(kTrimmer); });
        });
    });
}

// The trimmer's blade on the cut line; the trimmer then glides to the start of the slide by itself.
void GirlHairCut::MoveTrimmer(Vec2 p) {
    Tool& trimmer = tools_[kTrimmer];
    FollowFinger(trimmer, p);
    if (!Meets(probe_, target_)) return;
    SetState(kTrimmer, kStepDone);
    trimmer.hand->runAction(MoveTo(0.5, SideOf(cutSide_).trimmerStart));
    After(0.51, [this] { ShowIndication(kSlide); });
}

// In the slide the trimmer moves only to the right of x0, along its line; past x0 + 60 the side is cut.
void GirlHairCut::MoveSlide(Vec2 p) {
    Sprite* trimmer = tools_[kTrimmer].hand;
    const float x0 = SideOf(cutSide_).trimmerStart.x;
    const float y = trimmer->position().y;
    const float x = std::max(p.x, x0);
    if (x > x0 + kSlideLength) {
        trimmer->setPosition({x0 + kSlideLength, y});
        SlideDone();
        return;
    }
    trimmer->setPosition({x, y});
}

void GirlHairCut::SlideDone() {
    SetState(kSlide, kStepDone);
    ch_.hair->setTexture(SideOf(cutSide_).slideHair);
    Park(cutLine_);
    StopLoop();
    Burst(target_->position());
    GoHome(tools_[kTrimmer], [this] {
        if (cutSide_ == 1) {
            cutLine_->setPosition(kSides[1].cutLine);
            cutSide_ = 2;
            After(0.51, [this] { ShowIndication(kTrimmer); });
            return;
        }
        cutSide_ = 1;
        overlay_->setTexture(kSides[0].combHair);
        overlay_->setOpacity(0);
        PanelInThenArm(kSecondComb);
    });
}

// The second comb: each move on the target combs the side's new look in; 100 moves a side.
void GirlHairCut::MoveSecondComb(Vec2 p) {
    Tool& comb = tools_[kSecondComb];
    FollowFinger(comb, p);
    if (!Meets(probe_, target_)) return;
    ++workDone_;
    SetProgress(float(workDone_));
    AddOpacity(overlay_, kSecondCombPerMove);
    StartRubSound("CombHair.mp3");
    if (workDone_ >= kSecondCombMoves) SecondCombDone();
}

void GirlHairCut::SecondCombDone() {
    Tool& comb = tools_[kSecondComb];
    Burst(target_->position());
    FinishTool(kSecondComb, comb);
    overlay_->setOpacity(0);
    ch_.hair->setTexture(SideOf(cutSide_).combHair);
    PanelOut();
    GoHome(comb, [this] {
        if (cutSide_ == 1) {
            cutSide_ = 2;
            overlay_->setTexture(kSides[1].combHair);
            PanelInThenArm(kSecondComb);
            return;
        }
        cutSide_ = 1;
        PanelInThenArm(kScissors);
    });
}

// Each of the two cut points the blades meet counts a cut; at 100 the hair is cut.
void GirlHairCut::MoveScissors(Vec2 p) {
    Tool& scissors = tools_[kScissors];
    FollowFinger(scissors, p);
    for (int i = 1; i <= 2; ++i) {
        if (!Meets(probe_, rubMarker(i))) continue;
        ++workDone_;
        SetProgress(float(workDone_));
        if (workDone_ < kScissorsCuts) continue;
        Burst(target_->position());
        FinishTool(kScissors, scissors);
        ch_.hair->setTexture(kScissorsHair);
        StopFrames(kScissors);
        PanelOut();
        GoHome(scissors, [this] {
            SinkPage({tools_[kTrimmer].tray, tools_[kSecondComb].tray, tools_[kScissors].tray}, 1);
            RisePage({tools_[kGelTube].tray}, 1.5, 0.2, [this] { ShowIndication(kGelTube); });
        });
        return;
    }
}

// The gel tube gives one blob; its spot is armed 0.2 s later.
void GirlHairCut::TubeTapped() {
    After(0.2, [this] { ShowIndication(kGelBlob); });
}

// A blob tap: the blob of the running count grows on the hair; after the fourth the rub comes.
void GirlHairCut::BlobTapped() {
    const int k = std::clamp(workDone_, 0, kGelBlobCount - 1) + 1;
    blobs_[k]->runAction(ScaleTo(0.2, 1));
    ++workDone_;
    if (workDone_ < kGelBlobCount) {
        After(0.2, [this] { ShowIndication(kGelTube); });
        return;
    }
    workDone_ = 0;
    ch_.hair->setTexture(kGelHair);
    overlay_->setTexture(kScissorsHair);  // the old look stays on top until the gel is rubbed in
    overlay_->setOpacity(255);
    PanelInThenArm(kGelRub);
}

// The finger rubs each blob it meets in turn; they can be done in any order.
void GirlHairCut::MoveGelRub(Vec2 p) {
    const std::vector<Sprite*> blobs(blobs_.begin() + 1, blobs_.end());
    if (RubGelBlobs(blobs, p, kGelRubPerContact, kBarPerContact,
                    [this] { AddOpacity(overlay_, -kGelOverlayPerContact); }))
        GelRubDone();
}

void GirlHairCut::GelRubDone() {
    overlay_->setOpacity(0);
    StopLoop();
    SetState(kGelRub, kStepDone);
    workDone_ = 0;
    PanelOut();
    SinkAndCelebrate({tools_[kGelTube].tray});
}

// ---- released early -------------------------------------------------------------------------------

void GirlHairCut::Release(int n) {
    switch (n) {
        case kSpray:
            StopFrames(kSpray);
            ReleaseTool(n, tools_[n], true);
            break;
        case kDryer:
            ReleaseTool(n, tools_[n], true);
            break;
        case kComb:
        case kTrimmer:
        case kSecondComb:
            ReleaseTool(n, tools_[n], false);
            break;
        case kScissors:
            StopFrames(kScissors);
            ReleaseTool(n, tools_[n], false);
            break;
        case kSlide:
            // The trimmer stays on the line; the next tap starts the slide from x0 again.
            StopLoop();
            SetState(kSlide, kStepReleased);
            After(0.1, [this] { ShowIndication(kSlide); });
            break;
        case kGelRub:
            RearmFinger(kGelRub, kStepReleased);
            break;
        default:
            break;
    }
}

void GirlHairCut::StopFrames(int k) {
    Sprite* hand = tools_[k].hand;
    hand->stopActionByTag(kTagFrames);
    hand->setTexture(ToolAt(k).hand);
}

int GirlHairCut::FirstBlobLeft() const {
    for (int i = 1; i <= kGelBlobCount; ++i)
        if (blobs_[i]->tag() != kTagRubbedIn) return i;
    return 0;
}
