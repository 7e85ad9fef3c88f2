/*
 * Runs the face spa as a chain of steps, from plucking brow hairs to rubbing in gel.
 * ShowIndication places a step's target and hint and arms it, PickUp handles the touch that takes
 * a tool or taps a spot, and Move does the work until a count is reached, then schedules the next
 * ShowIndication. Release sends a tool back when the finger lifts too early. The steps share
 * workDone_ as their counter and as an index into the sprite arrays, so it has to be back at 0
 * when a new step begins. The look supplies what differs between characters.
 */
#include "face/FaceSpa.h"

#include "engine/strf.h"

using namespace eng;

namespace {

constexpr Vec2 kCharacterAt{377, 258};
constexpr Vec2 kBurstAt{382, 585};

// Tray slots.
constexpr Vec2 kTweezerSlot{130, 208}, kPatchBoxSlot{384, 204}, kExtractorSlot{640, 206};
constexpr Vec2 kPackBoxSlot{125, 209}, kPadPlateSlot{410, 201}, kSteamerSlot{655, 245};
constexpr Vec2 kSpongeBowlSlot{128, 226}, kShowerSlot{376, 208}, kTowelSlot{646, 208};
constexpr Vec2 kTubeSlot{384, 208};

constexpr Vec2 kSpongeParkFrom{128, 252};  // a released sponge flies here, not to the bowl centre
// The released shower also has a flight goal of its own, 14 below its tray slot.
constexpr Vec2 kShowerHome{377, 194};

// Scene points for the rub markers, whereas the look's gelBlobs are positions on the body sprite.
// The two are not derived from each other, so moving the character or the blobs means adjusting
// these by hand.
constexpr std::array<Vec2, 2> kGelMarkers{{{332, 563}, {428, 565}}};

}  // namespace

FaceSpa::FaceSpa(const char* className, const FaceSpaLook& look) : ActivityScene(className), look_(look) {}

// ---- layout ---------------------------------------------------------------------------------------

void FaceSpa::Build() {
    // The order matters: the cap needs the body and hair from MakeFace, MakeHandTools hangs the
    // pads and the sponge on trays made by MakeTrays, and the particle effects further down become
    // children of the hand tools.
    MakeBackground();
    MakeWallClock();
    MakeChairAndTable();
    MakeFace();
    MakeFaceDrops();
    if (look_.hairCap) {
        cap_ = Pic(ch_.body, "GFacial_Cap.png", {216, 464}, 1);
        ch_.hair->setVisible(false);
    }
    MakeTrays();
    MakeHandTools();
    MakeDimBackdrop();
    MakeTimerClock();
    MakePackPopup();
    // Water and steam are children of their hand tools and so travel with them. Both are stopped
    // at once, so that nothing sprays while the tools are parked.
    shower_.particles = shower_.hand->addChild(ParticleEffect::create("WaterShower.plist"), -1);
    shower_.particles->setPosition({21, 1268});
    shower_.particles->stopSystem();
    steamer_.particles = steamer_.hand->addChild(ParticleEffect::create("SpaSmokeParticle.plist"), -1);
    steamer_.particles->setPosition({54, 100});
    steamer_.particles->setPositionType(ParticleEffect::PositionType::Grouped);  // the steam moves with it
    steamer_.particles->stopSystem();
    MakeProgressPanel();

    DoEyeblink();
    StartBreathing();

    // The pick-up list also holds the steps that are finished by taps, such as the pack choice and
    // the gel spots; these have no entry in the move list. Rubbing the gel uses the bare finger
    // and is registered separately. A new step needs its place here as well as a case in the
    // switches below.
    SetPickUpOrder({kTweezer, kPatches, kPatchesOff, kExtractor, kPackBox, kPackChoice, kPads, kSteamer,
                    kSponge, kShower, kTowel, kGelTube, kGelSpot});
    SetMoveOrder({kTweezer, kPatches, kExtractor, kPads, kSteamer, kSponge, kShower, kTowel});
    SetFingerSteps({kGelRub});

    After(1, [this] { ShowIndication(kTweezer); });
}

void FaceSpa::MakeFace() {
    // The callback adds the dark circles while the character is still being put together, for
    // looks that want them under the closed eyes. For the others darkCircles_ is still null
    // afterwards, and the check further down adds them on top, so they are made once either way.
    MakeCharacter(look_.who, kCharacterAt, [this](Sprite* body) {
        if (look_.darkCirclesUnderClosedEyes)
            darkCircles_ = Pic(body, "FSpa_BDarkCircle.png", look_.darkCircles);
    });
    Sprite* body = ch_.body;
    for (int i = 1; i <= 5; ++i) pimples_[i] = Pic(body, "FSpa_CharPimple.png", look_.pimples[i - 1]);
    // Eight hairs share four pictures: hair 4 gives 3 % 4 + 1 = 4, and hair 5 starts again with 4
    // % 4 + 1 = 1.
    for (int i = 1; i <= 8; ++i)
        brows_[i] = Pic(body, strf("FSpa_CharEebrow%d.png", (i - 1) % 4 + 1), look_.browHairs[i - 1], 1);
    if (!darkCircles_) darkCircles_ = Pic(body, "FSpa_BDarkCircle.png", look_.darkCircles);
    noseDust_ = Pic(body, "FSpa_BNoseDust.png", look_.noseDust);
    // Picture 1 is a placeholder at opacity 0; PickPack sets the chosen one before the mask is
    // shown.
    mask_ = Pic(body, strf(look_.maskFormat, 1), look_.mask);
    mask_->setOpacity(0);
    // Patches and pads wait hidden at their final places. Their positions also serve as the goals
    // for the flying hand tools, and they are made visible when the tool lands.
    patches_[1] = Pic(body, "FSpa_EMarkTool1.png", look_.patches[0], 1);
    patches_[2] = Pic(body, "FSpa_EMarkTool2.png", look_.patches[1], 1);
    for (int i = 1; i <= 2; ++i) {
        patches_[i]->setVisible(false);
        pads_[i] = Pic(body, "FSpa_Utool4.png", look_.pads[i - 1]);
        pads_[i]->setVisible(false);
    }
    for (int i = 1; i <= 2; ++i) gel_[i] = Pic(body, "FSpa_gel.png", look_.gelBlobs[i - 1], 0, 0);
}

void FaceSpa::MakeTrays() {
    // Page 1 rests in the tray; pages 2 to 4 wait below.
    tweezer_.tray = Pic(this, "FSpa_Ptool1.png", kTweezerSlot, 1);
    patch_.tray = Pic(this, "FSpa_Ptool2.png", kPatchBoxSlot, 1);
    extractor_.tray = Pic(this, "FSpa_Ptool3.png", kExtractorSlot, 1);
    packBox_ = Pic(this, "FSpa_Ptool4.png", Below(kPackBoxSlot), 1);
    padPlate_ = Pic(this, "FSpa_Ptool5.png", Below(kPadPlateSlot), 1);
    steamer_.tray = Pic(this, "FSpa_Ptool6.png", Below(kSteamerSlot), 1);
    sponge_.tray = Pic(this, "Facial_BtmPTool2_1.png", Below(kSpongeBowlSlot), 1);
    shower_.tray = Pic(this, "Facial_BtmPTool3.png", Below(kShowerSlot), 1);
    towel_.tray = Pic(this, "Facial_BtmPTool4.png", Below(kTowelSlot), 1);
    tube_ = Pic(this, "FSpa_Ptool10.png", Below(kTubeSlot), 1);
}

void FaceSpa::MakeHandTools() {
    tweezer_.hand = Pic(this, "FSpa_Utool1.png", kParked, 10);
    tweezer_.hand->setAnchorPoint({0.8f, 0.5f});
    tweezer_.home = kTweezerSlot;
    // The probe is the box that does the touching. Moved up and to the left and halved in size, it
    // sits at the tweezer's tip instead of under the finger; the extractor and the shower have
    // offsets for the same reason.
    tweezer_.probeOffset = {-70, 70};
    tweezer_.probeScale = 0.5f;

    patch_.hand = Pic(this, "FSpa_EMarkTool1.png", kParked, 10);
    patch_.home = kPatchBoxSlot;
    patch_.hidesTray = false;  // the patch box stays

    extractor_.hand = Pic(this, "FSpa_Utool3.png", kParked, 10);
    extractor_.hand->setAnchorPoint({0.5f, 0.3f});
    extractor_.home = kExtractorSlot;
    extractor_.probeOffset = {0, 150};
    extractor_.probeScale = 0.3f;

    // This one tool serves both pads, so its tray and home are left open here and set in PickUp
    // from the pad being taken.
    pad_.hand = Pic(this, "FSpa_Utool4.png", kParked, 10);

    steamer_.hand = Pic(this, "FSpa_Utool6.png", kParked, 10);
    steamer_.home = kSteamerSlot;
    steamer_.handOffset = {0, 40};
    steamer_.loopSound = "SpaSteamSFX.mp3";

    sponge_.hand = Pic(this, "Facial_BtmUTool2.png", kParked, 1);
    sponge_.home = kSpongeParkFrom;
    sponge_.hidesTray = false;  // the bowl stays; its sponge changes picture

    shower_.hand = Pic(this, "Facial_BtmUTool3.png", kParked, 1);
    shower_.hand->setAnchorPoint({0.6f, 0.85f});
    shower_.home = kShowerHome;
    shower_.probeOffset = {0, 170};
    shower_.loopSound = "Common_ShowerSnd.mp3";

    towel_.hand = Pic(this, "Facial_BtmUTool4.png", kParked, 1);
    towel_.home = kTowelSlot;

    for (Tool* t : {&tweezer_, &patch_, &extractor_, &pad_, &steamer_, &sponge_, &shower_, &towel_})
        t->closesEyes = true;

    // As children of the plate the pads rise and sink with it, but their positions are relative to
    // it, so hints and flights have to convert them with ScenePoint.
    platePads_[1] = Pic(padPlate_, "FSpa_Ptool5_1.png", {76, 56}, 1);
    platePads_[2] = Pic(padPlate_, "FSpa_Ptool5_1.png", {170, 56}, 1);
    spongeInBowl_ = PicCentred(sponge_.tray, "Facial_BtmPTool2_2.png");
    // The dirt is a sprite apart from the sponge, so it can darken while wiping and later leave
    // the screen without it.
    dirt_ = Pic(this, "Facial_BtmUTool2E.png", kParked, 1);
    dirt_->setOpacity(0);
}

void FaceSpa::MakePackPopup() {
    choice_.Make({popup::kPackBoxes.begin(), popup::kPackBoxes.end()});
    // The box number is also the mask picture's number, so the order of these pictures has to
    // match the mask files.
    for (int i = 1; i <= 4; ++i) {
        Pic(popupBox(i), strf("FSpa_FPackSelect%d.png", i), {82, 82});
        Pic(popupBox(i), strf("FSpa_FPackSTxt%d.png", i), {82, 200});
    }
}

// ---- arming ------------------------------------------------------------------------------------------

void FaceSpa::ShowIndication(int n) {
    // A step made of several rounds comes through here again for each round, and workDone_ picks
    // the current target. An unknown step returns before Arm, so it changes nothing.
    switch (n) {
        case kTweezer:
            for (int i = 1; i <= 8; ++i) {
                // A plucked hair is at 254 or less, so the hint points to the first hair still in
                // place, also when the step is shown again after some are gone.
                if (brows_[i]->opacity() != 255) continue;
                DragHint(tweezer_.tray->position(), ScenePoint(brows_[i]));
                break;
            }
            break;
        case kPatches:
            ArmDragTo(look_.patchTargets[workDone_ == 0 ? 0 : 1], patch_);
            break;
        case kExtractor:
            // Markers go on all five pimples, including treated ones, because MoveExtractor tests
            // them by the same index. The hint then leads to the first pimple not yet treated.
            for (int i = 1; i <= 5; ++i) PlaceMarker(i, ScenePoint(pimples_[i]), 0.5f);
            for (int i = 1; i <= 5; ++i) {
                if (pimples_[i]->opacity() != 255) continue;
                DragHint(extractor_.tray->position(), ScenePoint(pimples_[i]));
                break;
            }
            break;
        case kPackBox:
            TapHint(packBox_->position());
            break;
        case kPads:
            // workDone_ is 0 for the first pad and 1 for the second, while the sprite arrays count
            // from 1.
            PlaceTarget(ScenePoint(pads_[workDone_ + 1]));
            DragHint(ScenePoint(platePads_[workDone_ + 1]), target_->position());
            break;
        case kSteamer:
            ArmDragTo({382, 580}, steamer_);
            break;
        case kSponge:
            ArmDragTo({376, 571}, sponge_);
            break;
        case kShower:
            ArmDragTo(ShowerTarget(), shower_);
            break;
        case kTowel:
            // The target only gives the closing burst its place; the towel is tested against the
            // drops themselves.
            PlaceTarget(ShowerTarget());
            for (Sprite* d : drops_) {
                if (!d->isVisible()) continue;
                DragHint(towel_.tray->position(), d->position());
                break;
            }
            break;
        case kGelTube:
            PlaceTarget({407, 249});
            TapHint(target_->position());
            break;
        case kGelSpot:
            PlaceTarget(ScenePoint(gel_[workDone_ + 1]));
            TapHint(target_->position());
            break;
        case kGelRub:
            for (int i = 1; i <= 2; ++i) PlaceMarker(i, kGelMarkers[i - 1]);
            // A blob already rubbed in is recognised by its tag, so the hint moves on to the other
            // one.
            for (int i = 1; i <= 2; ++i) {
                if (gel_[i]->tag() == kTagRubbedIn) continue;
                RubHint(rubMarker(i)->position());
                break;
            }
            break;
        case kPatchesOff:
            PlaceTarget(look_.patchOffTargets[workDone_ == 0 ? 0 : 1]);
            TapHint(target_->position());
            break;
        default:
            return;
    }
    // Arming comes last, once the target and markers that the step tests against are in place.
    Arm(n);
}

// ---- pick-up -------------------------------------------------------------------------------------------

bool FaceSpa::PickUp(int n, Vec2 p) {
    switch (n) {
        case kTweezer:
            if (!TakeFromTray(kTweezer, tweezer_, p)) return false;
            // The 45 degree turn is undone in two places, at the end of MovePluck and in Release.
            tweezer_.hand->runAction(RotateTo(0.2, 45));
            return true;
        case kPatches:
            return TakeFromTray(kPatches, patch_, p);
        case kExtractor:
            return TakeFromTray(kExtractor, extractor_, p);
        case kPackBox:
            if (!TapStep(kPackBox, packBox_, p)) return false;
            // The pack choice has no case in ShowIndication; the pop-up is given the step number
            // instead.
            choice_.Open(kPackChoice, popup::kFacePack);
            return true;
        case kPackChoice: {
            const int box = choice_.BoxAt(p);
            // Box 0 means the touch missed the boxes, and the choice stays open.
            if (box == 0) return false;
            PickPack(box);
            return true;
        }
        case kPads: {
            Sprite* platePad = platePads_[workDone_ + 1];
            if (!Hit(platePad, p)) return false;
            // Tray and home have to be set before TakeTool, or the second pad would still be tied
            // to the first one's place on the plate.
            pad_.tray = platePad;  // the pad rests on the plate until it is taken
            pad_.home = ScenePoint(platePad);
            TakeTool(kPads, pad_, p);
            return true;
        }
        case kSteamer:
            return TakeFromTray(kSteamer, steamer_, p);
        case kSponge:
            if (!TakeFromTray(kSponge, sponge_, p)) return false;
            // The bowl now shows without its sponge, and the dirt starts at the finger so that it
            // does not jump there from its parking place on the first move.
            spongeInBowl_->setTexture("Facial_BtmPTool2_3.png");
            dirt_->setPosition(p);
            return true;
        case kShower:
            return TakeFromTray(kShower, shower_, p);
        case kTowel:
            return TakeFromTray(kTowel, towel_, p);
        case kGelTube:
        case kGelSpot:
        case kPatchesOff:
            return TapSpot(n, p);
        default:
            return false;
    }
}

bool FaceSpa::TapSpot(int n, Vec2 p) {
    if (!TapStep(n, target_, p)) return false;
    if (n == kGelTube) After(0.1, [this] { ShowIndication(kGelSpot); });
    if (n == kGelSpot) TapGelSpot();
    if (n == kPatchesOff) TapPatchOff();
    return true;
}

// The patches come off one tap at a time, and the dark circles with the first.
void FaceSpa::TapPatchOff() {
    // The first tap makes the count 1 and removes patch 1, the second makes it 2 and removes patch
    // 2. The count is then cleared, because the extractor uses it for the pimples.
    ++workDone_;
    patches_[workDone_]->setVisible(false);
    darkCircles_->setVisible(false);
    if (workDone_ < 2) {
        After(0.2, [this] { ShowIndication(kPatchesOff); });
        return;
    }
    DoEyeblink();
    workDone_ = 0;
    Burst(kBurstAt);
    After(0.5, [this] { ShowIndication(kExtractor); });
}

// A gel blob grows on the tapped spot; two rounds of tube and spot.
void FaceSpa::TapGelSpot() {
    // The count is kept through the tube step in between, so the order is tube, spot 1, tube, spot
    // 2, and then rubbing.
    ++workDone_;
    gel_[workDone_]->runAction(ScaleTo(0.3, 1));
    if (workDone_ < 2) {
        After(0.1, [this] { ShowIndication(kGelTube); });
        return;
    }
    workDone_ = 0;
    PanelIn();
    After(0.51, [this] { ShowIndication(kGelRub); });
}

// The chosen pack shows on the face once the pop-up has closed.
void FaceSpa::PickPack(int box) {
    // The picture is changed while the mask is still transparent, so the swap is not seen.
    mask_->setTexture(strf(look_.maskFormat, box));
    choice_.Pick(kPackChoice, box, popup::kFacePack, [this] {
        mask_->setOpacity(255);
        After(0.5, [this] { ShowIndication(kPads); });
    });
}

// ---- moves ------------------------------------------------------------------------------------------------

void FaceSpa::Move(int n, Vec2 p) {
    switch (n) {
        case kTweezer:
            MovePluck(p);
            break;
        case kPatches:
            MovePatch(p);
            break;
        case kExtractor:
            MoveExtractor(p);
            break;
        case kPads:
            MovePad(p);
            break;
        case kSteamer:
            MoveSteamer(p);
            break;
        case kSponge:
            MoveSponge(p);
            break;
        case kShower:
            MoveShower(p);
            break;
        case kTowel:
            MoveTowel(p);
            break;
        case kGelRub:
            RubGel(p);
            break;
        default:
            break;
    }
}

// One brow hair per move; the tweezer snaps shut for 0.15 s while its turn runs on.
void FaceSpa::MovePluck(Vec2 p) {
    FollowFinger(tweezer_, p);
    const Rect tip = SceneBox(probe_);
    for (int i = 1; i <= 8; ++i) {
        Sprite* hair = brows_[i];
        // Opacity doubles as the record of which hairs are left: 255 means untouched, and 254
        // looks the same but keeps a falling hair from being counted twice.
        if (hair->opacity() != 255 || !PointBox(hair).intersects(tip)) continue;
        Play("Cmn_Twizzer.mp3");
        hair->setOpacity(254);
        Sprite* hand = tweezer_.hand;
        // A second hair plucked 0.1 s after the first would otherwise see the tweezer open again
        // after 0.05 s, by the first one's timer. Stopping by tag leaves the turn from the pick-up
        // running.
        hand->stopActionByTag(kTagRestore);
        hand->setTexture("FSpa_Utool1_1.png");
        hand->runAction(Tagged(Sequence({Delay(0.15), Call([hand] { hand->setTexture("FSpa_Utool1.png"); })}),
                               kTagRestore));
        ++workDone_;
        // The hair is raised above its neighbours on the body, then falls 200 in the first second
        // and another 200 in the next while it fades.
        ch_.body->reorderChild(hair, 10);
        hair->runAction(Sequence({MoveBy(1, {0, -200}), Spawn({MoveBy(1, {0, -200}), FadeOut(1)})}));
        break;
    }
    if (workDone_ < 8) return;
    FinishTool(kTweezer, tweezer_);
    Burst(kBurstAt);
    tweezer_.hand->runAction(RotateTo(0.2, 0));
    GoHome(tweezer_, [this] { After(1, [this] { ShowIndication(kPatches); }); });
}

// Each patch flies to its place under an eye; after the second the timer clock runs.
void FaceSpa::MovePatch(Vec2 p) {
    FollowFinger(patch_, p);
    if (!Meets(patch_.hand, target_)) return;
    // The step is closed before the flight starts, so further moves cannot count the same patch
    // again.
    SetState(kPatches, kStepDone);
    // The callback needs its own copy of the number: when the second patch lands, workDone_ has
    // already been set back to 0.
    const int k = ++workDone_;
    RunPlacing(patch_, MoveTo(0.2, ScenePoint(patches_[k])), [this, k] {
        patches_[k]->setVisible(true);
        if (k == 1) patch_.hand->setTexture("FSpa_EMarkTool2.png");
    });
    if (k == 1) {
        ShowIndication(kPatches);
        return;
    }
    workDone_ = 0;
    // The first callback is empty because nothing on the face changes while this clock runs; the
    // steamer uses it to swap the mask.
    RunTimerClock({}, [this] {
        ResetTimerHands();
        After(0.5, [this] { ShowIndication(kPatchesOff); });
    });
}

// One pimple per move; after the fifth, page 1 sinks and page 2 rises.
void FaceSpa::MoveExtractor(Vec2 p) {
    FollowFinger(extractor_, p);
    for (int i = 1; i <= 5; ++i) {
        if (pimples_[i]->opacity() != 255 || !Meets(rubMarker(i), probe_)) continue;
        // As with the hairs, 254 marks a pimple as treated without a visible change, and the break
        // keeps one move from bursting two.
        pimples_[i]->setOpacity(254);
        pimples_[i]->setTexture("FSpa_CharPimple1.png");
        ++workDone_;
        Play("Cmn_PimpleBurst.mp3");
        break;
    }
    if (workDone_ < 5) return;
    FinishTool(kExtractor, extractor_);
    Burst(kBurstAt);
    // The probe and the markers are shared with later steps, and the gel step reuses markers 1 and
    // 2, so the small sizes used for the pimples have to be undone.
    probe_->setScale(1);
    for (int i = 1; i <= 5; ++i) rubMarker(i)->setScale(1);
    GoHome(extractor_, [this] {
        SinkPage({tweezer_.tray, patch_.tray, extractor_.tray}, 1);
        RisePage({packBox_, padPlate_, steamer_.tray}, 1.5, 0.2, [this] { ShowIndication(kPackBox); });
    });
}

// Each pad flies onto an eye; after the second the progress panel comes in for the steam.
void FaceSpa::MovePad(Vec2 p) {
    FollowFinger(pad_, p);
    if (!Meets(pad_.hand, target_)) return;
    SetState(kPads, kStepDone);
    const int k = ++workDone_;
    // The goal is the target, which ShowIndication placed on the hidden pad of the same number.
    // The flight's end point is fixed here, so moving the target to the other eye later does not
    // bend it.
    RunPlacing(pad_, MoveTo(0.5, target_->position()), [this, k] { pads_[k]->setVisible(true); });
    if (k == 1) {
        After(0.2, [this] { ShowIndication(kPads); });
        return;
    }
    workDone_ = 0;
    Burst(kBurstAt);
    PanelIn();
    After(0.51, [this] { ShowIndication(kSteamer); });
}

// 100 moves over the face fill the bar; then the timer clock runs and the mask dries.
void FaceSpa::MoveSteamer(Vec2 p) {
    FollowFinger(steamer_, p);
    if (!Meets(steamer_.hand, target_)) return;
    // Only moves that meet the target count. The count is also the bar's value, so the limit of
    // 100 and a full bar belong together.
    ++workDone_;
    SetProgress(float(workDone_));
    if (workDone_ < 100) return;
    FinishTool(kSteamer, steamer_);
    Burst(target_->position());
    PanelOut();
    GoHome(steamer_, [this] {
        SinkPage({packBox_, padPlate_, steamer_.tray}, 1);
        After(1.6, [this] {
            RunTimerClock(
                [this] {
                    // This prepares what the sponge will uncover: dust, pads and pimples go and
                    // the mask takes its picture number 0. The pimples are hidden here because the
                    // extractor only changed their picture.
                    noseDust_->setOpacity(0);
                    pads_[1]->setVisible(false);
                    pads_[2]->setVisible(false);
                    mask_->setTexture(strf(look_.maskFormat, 0));
                    for (int i = 1; i <= 5; ++i) pimples_[i]->setVisible(false);
                },
                [this] {
                    After(0.5, [this] {
                        Burst(kBurstAt);
                        After(1, [this] {
                            PanelIn();
                            RisePage({sponge_.tray, shower_.tray, towel_.tray}, 0, 0.2,
                                     [this] { ShowIndication(kSponge); });
                        });
                    });
                });
        });
    });
}

// The sponge wipes the mask off, 2 opacity a move, and carries the dirt away.
void FaceSpa::MoveSponge(Vec2 p) {
    // The sponge does not use FollowFinger: its probe sits right at the finger in full size, and
    // the dirt has to move along with the hand.
    PlaceProbe(p, 1);
    sponge_.hand->setPosition(p);
    dirt_->setPosition(p);
    if (!Meets(probe_, target_)) return;
    StartRubSound("Common_TowelSnd.mp3");
    // From 255 the mask loses 2 a move and reaches 9 after 123 moves, with the dirt at 246 and
    // 98.4 added to the bar. The next move finishes the step and sets both to their end values, so
    // the subtraction does not go below 0.
    if (mask_->opacity() >= 10) {
        mask_->setOpacity(mask_->opacity() - 2);
        dirt_->setOpacity(dirt_->opacity() + 2);
        AddProgress(0.8f);
        return;
    }
    mask_->setOpacity(0);
    dirt_->setOpacity(255);
    SetState(kSponge, kStepDone);
    DoEyeblink();
    PanelOut();
    StopLoop();
    Burst(target_->position());
    // The sponge is parked at once and does not fly home; the dirt alone slides off to the left,
    // and the shower step follows when it is gone.
    Park(sponge_.hand);
    dirt_->runAction(Sequence({Call([this] { Play("exit_sfx.mp3"); }),
                               EaseBackIn(MoveTo(0.5, {-100, dirt_->position().y})), Call([this] {
                                   PanelIn();
                                   After(0.51, [this] { ShowIndication(kShower); });
                               })}));
}

// The shower shows a water drop every 5th move on the face; ten drops end it.
void FaceSpa::MoveShower(Vec2 p) {
    FollowFinger(shower_, p);
    if (!Meets(probe_, target_)) return;
    ++showerMoves_;
    AddProgress(2);
    // Drop 1 appears at move 5 and drop 10 at move 50, when the steps of 2 have added 100 to the
    // bar. The comparison with WaterDropCount keeps the index within the drops that exist.
    if (showerMoves_ % 5 == 0 && dropCount_ < WaterDropCount()) waterDrop(++dropCount_)->setVisible(true);
    if (dropCount_ < 10) return;
    SetState(kShower, kStepDone);
    // The towel counts dried drops with the same variable, so it has to start from 0 again.
    dropCount_ = 0;
    DoEyeblink();
    PanelOut();
    StopParticles(shower_);
    StopLoop();
    Burst(target_->position());
    GoHome(shower_, [this] { After(0.1, [this] { ShowIndication(kTowel); }); });
}

// The towel dries every shown drop it touches, several in one move if it can.
void FaceSpa::MoveTowel(Vec2 p) {
    FollowFinger(towel_, p);
    for (Sprite* d : drops_) {
        // Hidden drops are skipped, so the ten counted here are the ten the shower showed. The
        // step ends when the last of them is dry.
        if (!d->isVisible() || !Meets(d, probe_)) continue;
        StartRubSound("Common_TowelSnd.mp3");
        d->setVisible(false);
        if (++dropCount_ == 10) break;
    }
    if (dropCount_ < 10) return;
    FinishTool(kTowel, towel_);
    dropCount_ = 0;
    Burst(target_->position());
    GoHome(towel_, [this] {
        SinkPage({sponge_.tray, shower_.tray, towel_.tray}, 1);
        RisePage({tube_}, 1.6, 0.1, [this] { ShowIndication(kGelTube); });
    });
}

// The finger rubs each gel blob away, 4 opacity a move; then the celebration.
void FaceSpa::RubGel(Vec2 p) {
    // This is false until the rubbing is complete, so the closing part below runs once, with the
    // step marked done.
    if (!RubGelBlobs({gel_[1], gel_[2]}, p, 4, 0.8f)) return;
    workDone_ = 0;
    StopLoop();
    SetState(kGelRub, kStepDone);
    PanelOut();
    // The tube waits 0.5 s, sinks for 0.5 s and is followed by a 1 s pause, so the celebration
    // starts about 2 s after the last rub.
    tube_->runAction(
        Sequence({Delay(0.5), Call([this] { Play("exit_sfx.mp3"); }), EaseBackIn(MoveBy(0.5, {0, -kBelow})),
                  Delay(1), Call([this] { Celebrate(); })}));
}

// ---- early release
// ----------------------------------------------------------------------------------------------

void FaceSpa::Release(int n) {
    switch (n) {
        case kTweezer:
            // The tweezer is turned upright while it flies back, since the next pick-up turns it
            // by 45 degrees again.
            tweezer_.hand->runAction(RotateTo(0.2, 0));
            ReleaseTool(kTweezer, tweezer_, true);
            break;
        case kPatches:
            ReleaseTool(kPatches, patch_, workDone_ == 0);
            break;  // eyes stay shut once a patch is on
        case kExtractor:
            ReleaseTool(kExtractor, extractor_, true);
            break;
        case kPads:
            // The same rule as for the patches: with one pad in place the count is 1, and the eyes
            // are not opened under it.
            ReleaseTool(kPads, pad_, workDone_ == 0);
            break;
        case kSteamer:
            ReleaseTool(kSteamer, steamer_, true);
            break;
        case kSponge:
            // The dirt flies to the sponge's home in the same 0.5 s, so the two stay together, and
            // is then parked. Its opacity is kept, so wiping goes on from where it stopped.
            dirt_->runAction(Sequence({MoveTo(0.5, kSpongeParkFrom), Call([this] { Park(dirt_); })}));
            ReleaseTool(kSponge, sponge_, true, 0.5,
                        [this] { spongeInBowl_->setTexture("Facial_BtmPTool2_2.png"); });
            break;
        case kShower:
            ReleaseTool(kShower, shower_, true);
            break;
        case kTowel:
            ReleaseTool(kTowel, towel_, true);
            break;
        case kGelRub:
            // Any lift while the finger step is armed re-arms it, which restarts its hint.
            RearmFinger(kGelRub, kStepDone);
            break;
        default:
            break;
    }
}
