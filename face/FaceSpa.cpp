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
constexpr Vec2 kShowerHome{377, 194};

constexpr std::array<Vec2, 2> kGelMarkers{{{332, 563}, {428, 565}}};

}  // namespace

FaceSpa::FaceSpa(const char* className, const FaceSpaLook& look) : ActivityScene(className), look_(look) {}

// ---- layout ---------------------------------------------------------------------------------------

void FaceSpa::Build() {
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

    SetPickUpOrder({1, 2, 31, 3, 4, 32, 5, 6, 7, 8, 9, 10, 11});
    SetMoveOrder({1, 2, 3, 5, 6, 7, 8, 9});
    SetFingerSteps({12});

    After(1, [this] { ShowIndication(1); });
}

void FaceSpa::MakeFace() {
    MakeCharacter(look_.who, kCharacterAt, [this](Sprite* body) {
        if (look_.darkCirclesUnderClosedEyes)
            darkCircles_ = Pic(body, "FSpa_BDarkCircle.png", look_.darkCircles);
    });
    Sprite* body = ch_.body;
    for (int i = 1; i <= 5; ++i) pimples_[i] = Pic(body, "FSpa_CharPimple.png", look_.pimples[i - 1]);
    for (int i = 1; i <= 8; ++i)
        brows_[i] = Pic(body, strf("FSpa_CharEebrow%d.png", (i - 1) % 4 + 1), look_.browHairs[i - 1], 1);
    if (!darkCircles_) darkCircles_ = Pic(body, "FSpa_BDarkCircle.png", look_.darkCircles);
    noseDust_ = Pic(body, "FSpa_BNoseDust.png", look_.noseDust);
    mask_ = Pic(body, strf(look_.maskFormat, 1), look_.mask);
    mask_->setOpacity(0);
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

    platePads_[1] = Pic(padPlate_, "FSpa_Ptool5_1.png", {76, 56}, 1);
    platePads_[2] = Pic(padPlate_, "FSpa_Ptool5_1.png", {170, 56}, 1);
    spongeInBowl_ = PicCentred(sponge_.tray, "Facial_BtmPTool2_2.png");
    dirt_ = Pic(this, "Facial_BtmUTool2E.png", kParked, 1);
    dirt_->setOpacity(0);
}

void FaceSpa::MakePackPopup() {
    choice_.Make({popup::kPackBoxes.begin(), popup::kPackBoxes.end()});
    for (int i = 1; i <= 4; ++i) {
        Pic(popupBox(i), strf("FSpa_FPackSelect%d.png", i), {82, 82});
        Pic(popupBox(i), strf("FSpa_FPackSTxt%d.png", i), {82, 200});
    }
}

// ---- arming ------------------------------------------------------------------------------------------

void FaceSpa::ShowIndication(int n) {
    switch (n) {
        case 1:
            for (int i = 1; i <= 8; ++i) {
                if (brows_[i]->opacity() != 255) continue;
                DragHint(tweezer_.tray->position(), ScenePoint(brows_[i]));
                break;
            }
            break;
        case 2:
            ArmDragTo(look_.patchTargets[stepCount_ == 0 ? 0 : 1], patch_);
            break;
        case 3:
            for (int i = 1; i <= 5; ++i) PlaceMarker(i, ScenePoint(pimples_[i]), 0.5f);
            for (int i = 1; i <= 5; ++i) {
                if (pimples_[i]->opacity() != 255) continue;
                DragHint(extractor_.tray->position(), ScenePoint(pimples_[i]));
                break;
            }
            break;
        case 4:
            TapHint(packBox_->position());
            break;
        case 5:
            PlaceTarget(ScenePoint(pads_[stepCount_ + 1]));
            DragHint(ScenePoint(platePads_[stepCount_ + 1]), target_->position());
            break;
        case 6:
            ArmDragTo({382, 580}, steamer_);
            break;
        case 7:
            ArmDragTo({376, 571}, sponge_);
            break;
        case 8:
            ArmDragTo(ShowerTarget(), shower_);
            break;
        case 9:
            PlaceTarget(ShowerTarget());
            for (Sprite* d : drops_) {
                if (!d->isVisible()) continue;
                DragHint(towel_.tray->position(), d->position());
                break;
            }
            break;
        case 10:
            PlaceTarget({407, 249});
            TapHint(target_->position());
            break;
        case 11:
            PlaceTarget(ScenePoint(gel_[stepCount_ + 1]));
            TapHint(target_->position());
            break;
        case 12:
            for (int i = 1; i <= 2; ++i) PlaceMarker(i, kGelMarkers[i - 1]);
            for (int i = 1; i <= 2; ++i) {
                if (gel_[i]->tag() == 1) continue;
                RubHint(rubMarker(i)->position());
                break;
            }
            break;
        case 31:
            PlaceTarget(look_.patchOffTargets[stepCount_ == 0 ? 0 : 1]);
            TapHint(target_->position());
            break;
        default:
            return;
    }
    Arm(n);
}

// ---- pick-up -------------------------------------------------------------------------------------------

bool FaceSpa::PickUp(int n, Vec2 p) {
    switch (n) {
        case 1:
            if (!TakeFromTray(1, tweezer_, p)) return false;
            tweezer_.hand->runAction(RotateTo(0.2, 45));
            return true;
        case 2:
            return TakeFromTray(2, patch_, p);
        case 3:
            return TakeFromTray(3, extractor_, p);
        case 4:
            if (!TapStep(4, packBox_, p)) return false;
            choice_.Open(32, popup::kFacePack);
            return true;
        case 32: {
            const int box = choice_.BoxAt(p);
            if (box == 0) return false;
            PickPack(box);
            return true;
        }
        case 5: {
            Sprite* platePad = platePads_[stepCount_ + 1];
            if (!Hit(platePad, p)) return false;
            pad_.tray = platePad;  // the pad rests on the plate until it is taken
            pad_.home = ScenePoint(platePad);
            TakeTool(5, pad_, p);
            return true;
        }
        case 6:
            return TakeFromTray(6, steamer_, p);
        case 7:
            if (!TakeFromTray(7, sponge_, p)) return false;
            spongeInBowl_->setTexture("Facial_BtmPTool2_3.png");
            dirt_->setPosition(p);
            return true;
        case 8:
            return TakeFromTray(8, shower_, p);
        case 9:
            return TakeFromTray(9, towel_, p);
        case 10:
        case 11:
        case 31:
            return TapSpot(n, p);
        default:
            return false;
    }
}

bool FaceSpa::TapSpot(int n, Vec2 p) {
    if (!TapStep(n, target_, p)) return false;
    if (n == 10) After(0.1, [this] { ShowIndication(11); });
    if (n == 11) TapGelSpot();
    if (n == 31) TapPatchOff();
    return true;
}

// Step 31: the patches come off one tap at a time, and the dark circles with the first.
void FaceSpa::TapPatchOff() {
    ++stepCount_;
    patches_[stepCount_]->setVisible(false);
    darkCircles_->setVisible(false);
    if (stepCount_ < 2) {
        After(0.2, [this] { ShowIndication(31); });
        return;
    }
    DoEyeblink();
    stepCount_ = 0;
    Burst(kBurstAt);
    After(0.5, [this] { ShowIndication(3); });
}

// Step 11: a gel blob grows on the tapped spot; two rounds of tube and spot.
void FaceSpa::TapGelSpot() {
    ++stepCount_;
    gel_[stepCount_]->runAction(ScaleTo(0.3, 1));
    if (stepCount_ < 2) {
        After(0.1, [this] { ShowIndication(10); });
        return;
    }
    stepCount_ = 0;
    PanelIn();
    After(0.51, [this] { ShowIndication(12); });
}

// Step 32: the chosen pack shows on the face once the pop-up has closed.
void FaceSpa::PickPack(int box) {
    mask_->setTexture(strf(look_.maskFormat, box));
    choice_.Pick(32, box, popup::kFacePack, [this] {
        mask_->setOpacity(255);
        After(0.5, [this] { ShowIndication(5); });
    });
}

// ---- moves ------------------------------------------------------------------------------------------------

void FaceSpa::Move(int n, Vec2 p) {
    switch (n) {
        case 1:
            MovePluck(p);
            break;
        case 2:
            MovePatch(p);
            break;
        case 3:
            MoveExtractor(p);
            break;
        case 5:
            MovePad(p);
            break;
        case 6:
            MoveSteamer(p);
            break;
        case 7:
            MoveSponge(p);
            break;
        case 8:
            MoveShower(p);
            break;
        case 9:
            MoveTowel(p);
            break;
        case 12:
            RubGel(p);
            break;
        default:
            break;
    }
}

// Step 1: one brow hair per move; the tweezer snaps shut for 0.15 s while its turn runs on.
void FaceSpa::MovePluck(Vec2 p) {
    FollowFinger(tweezer_, p);
    const Rect tip = SceneBox(probe_);
    for (int i = 1; i <= 8; ++i) {
        Sprite* hair = brows_[i];
        if (hair->opacity() != 255 || !PointBox(hair).intersects(tip)) continue;
        Play("Cmn_Twizzer.mp3");
        hair->setOpacity(254);
        Sprite* hand = tweezer_.hand;
        hand->stopActionByTag(kTagRestore);
        hand->setTexture("FSpa_Utool1_1.png");
        hand->runAction(Tagged(Sequence({Delay(0.15), Call([hand] { hand->setTexture("FSpa_Utool1.png"); })}),
                               kTagRestore));
        ++stepCount_;
        ch_.body->reorderChild(hair, 10);
        hair->runAction(Sequence({MoveBy(1, {0, -200}), Spawn({MoveBy(1, {0, -200}), FadeOut(1)})}));
        break;
    }
    if (stepCount_ < 8) return;
    FinishTool(1, tweezer_);
    Burst(kBurstAt);
    tweezer_.hand->runAction(RotateTo(0.2, 0));
    GoHome(tweezer_, [this] { After(1, [this] { ShowIndication(2); }); });
}

// Step 2: each patch flies to its place under an eye; after the second the timer clock runs.
void FaceSpa::MovePatch(Vec2 p) {
    FollowFinger(patch_, p);
    if (!Meets(patch_.hand, target_)) return;
    SetState(2, kStepDone);
    const int k = ++stepCount_;
    RunPlacing(patch_, MoveTo(0.2, ScenePoint(patches_[k])), [this, k] {
        patches_[k]->setVisible(true);
        if (k == 1) patch_.hand->setTexture("FSpa_EMarkTool2.png");
    });
    if (k == 1) {
        ShowIndication(2);
        return;
    }
    stepCount_ = 0;
    RunTimerClock({}, [this] {
        ResetTimerHands();
        After(0.5, [this] { ShowIndication(31); });
    });
}

// Step 3: one pimple per move; after the fifth, page 1 sinks and page 2 rises.
void FaceSpa::MoveExtractor(Vec2 p) {
    FollowFinger(extractor_, p);
    for (int i = 1; i <= 5; ++i) {
        if (pimples_[i]->opacity() != 255 || !Meets(rubMarker(i), probe_)) continue;
        pimples_[i]->setOpacity(254);
        pimples_[i]->setTexture("FSpa_CharPimple1.png");
        ++stepCount_;
        Play("Cmn_PimpleBurst.mp3");
        break;
    }
    if (stepCount_ < 5) return;
    FinishTool(3, extractor_);
    Burst(kBurstAt);
    probe_->setScale(1);
    for (int i = 1; i <= 5; ++i) rubMarker(i)->setScale(1);
    GoHome(extractor_, [this] {
        SinkPage({tweezer_.tray, patch_.tray, extractor_.tray}, 1);
        RisePage({packBox_, padPlate_, steamer_.tray}, 1.5, 0.2, [this] { ShowIndication(4); });
    });
}

// Step 5: each pad flies onto an eye; after the second the progress panel comes in for the steam.
void FaceSpa::MovePad(Vec2 p) {
    FollowFinger(pad_, p);
    if (!Meets(pad_.hand, target_)) return;
    SetState(5, kStepDone);
    const int k = ++stepCount_;
    RunPlacing(pad_, MoveTo(0.5, target_->position()), [this, k] { pads_[k]->setVisible(true); });
    if (k == 1) {
        After(0.2, [this] { ShowIndication(5); });
        return;
    }
    stepCount_ = 0;
    Burst(kBurstAt);
    PanelIn();
    After(0.51, [this] { ShowIndication(6); });
}

// Step 6: 100 moves over the face fill the bar; then the timer clock runs and the mask dries.
void FaceSpa::MoveSteamer(Vec2 p) {
    FollowFinger(steamer_, p);
    if (!Meets(steamer_.hand, target_)) return;
    ++stepCount_;
    SetProgress(float(stepCount_));
    if (stepCount_ < 100) return;
    FinishTool(6, steamer_);
    Burst(target_->position());
    PanelOut();
    GoHome(steamer_, [this] {
        SinkPage({packBox_, padPlate_, steamer_.tray}, 1);
        After(1.6, [this] {
            RunTimerClock(
                [this] {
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
                                     [this] { ShowIndication(7); });
                        });
                    });
                });
        });
    });
}

// Step 7: the sponge wipes the mask off, 2 opacity a move, and carries the dirt away.
void FaceSpa::MoveSponge(Vec2 p) {
    PlaceProbe(p, 1);
    sponge_.hand->setPosition(p);
    dirt_->setPosition(p);
    if (!Meets(probe_, target_)) return;
    StartRubSound("Common_TowelSnd.mp3");
    if (mask_->opacity() >= 10) {
        mask_->setOpacity(mask_->opacity() - 2);
        dirt_->setOpacity(dirt_->opacity() + 2);
        AddProgress(0.8f);
        return;
    }
    mask_->setOpacity(0);
    dirt_->setOpacity(255);
    SetState(7, kStepDone);
    DoEyeblink();
    PanelOut();
    StopLoop();
    Burst(target_->position());
    Park(sponge_.hand);
    dirt_->runAction(Sequence({Call([this] { Play("exit_sfx.mp3"); }),
                               EaseBackIn(MoveTo(0.5, {-100, dirt_->position().y})), Call([this] {
                                   PanelIn();
                                   After(0.51, [this] { ShowIndication(8); });
                               })}));
}

// Step 8: the shower shows a water drop every 5th move on the face; ten drops end it.
void FaceSpa::MoveShower(Vec2 p) {
    FollowFinger(shower_, p);
    if (!Meets(probe_, target_)) return;
    ++showerMoves_;
    AddProgress(2);
    if (showerMoves_ % 5 == 0 && dropCount_ < WaterDropCount()) waterDrop(++dropCount_)->setVisible(true);
    if (dropCount_ < 10) return;
    SetState(8, kStepDone);
    dropCount_ = 0;
    DoEyeblink();
    PanelOut();
    StopParticles(shower_);
    StopLoop();
    Burst(target_->position());
    GoHome(shower_, [this] { After(0.1, [this] { ShowIndication(9); }); });
}

// Step 9: the towel dries every shown drop it touches, several in one move if it can.
void FaceSpa::MoveTowel(Vec2 p) {
    FollowFinger(towel_, p);
    for (Sprite* d : drops_) {
        if (!d->isVisible() || !Meets(d, probe_)) continue;
        StartRubSound("Common_TowelSnd.mp3");
        d->setVisible(false);
        if (++dropCount_ == 10) break;
    }
    if (dropCount_ < 10) return;
    FinishTool(9, towel_);
    dropCount_ = 0;
    Burst(target_->position());
    GoHome(towel_, [this] {
        SinkPage({sponge_.tray, shower_.tray, towel_.tray}, 1);
        RisePage({tube_}, 1.6, 0.1, [this] { ShowIndication(10); });
    });
}

// Step 12: the finger rubs each gel blob away, 4 opacity a move; then the celebration.
void FaceSpa::RubGel(Vec2 p) {
    if (!RubGelBlobs({gel_[1], gel_[2]}, p, 4, 0.8f)) return;
    stepCount_ = 0;
    StopLoop();
    SetState(12, kStepDone);
    PanelOut();
    tube_->runAction(
        Sequence({Delay(0.5), Call([this] { Play("exit_sfx.mp3"); }), EaseBackIn(MoveBy(0.5, {0, -kBelow})),
                  Delay(1), Call([this] { Celebrate(); })}));
}

// ---- early release
// ----------------------------------------------------------------------------------------------

void FaceSpa::Release(int n) {
    switch (n) {
        case 1:
            tweezer_.hand->runAction(RotateTo(0.2, 0));
            ReleaseTool(1, tweezer_, true);
            break;
        case 2:
            ReleaseTool(2, patch_, stepCount_ == 0);
            break;  // eyes stay shut once a patch is on
        case 3:
            ReleaseTool(3, extractor_, true);
            break;
        case 5:
            ReleaseTool(5, pad_, stepCount_ == 0);
            break;
        case 6:
            ReleaseTool(6, steamer_, true);
            break;
        case 7:
            dirt_->runAction(Sequence({MoveTo(0.5, kSpongeParkFrom), Call([this] { Park(dirt_); })}));
            ReleaseTool(7, sponge_, true, 0.5,
                        [this] { spongeInBowl_->setTexture("Facial_BtmPTool2_2.png"); });
            break;
        case 8:
            ReleaseTool(8, shower_, true);
            break;
        case 9:
            ReleaseTool(9, towel_, true);
            break;
        case 12:
            // Any lift while the finger step is armed re-arms it, which restarts its hint.
            RearmFinger(12, kStepDone);
            break;
        default:
            break;
    }
}
