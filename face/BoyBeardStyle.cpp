#include "face/BoyBeardStyle.h"

#include "engine/stage.h"
#include "engine/strf.h"
#include "frame/WaterDrops.h"
#include "shell/GameState.h"

using namespace eng;

namespace {

constexpr Vec2 kCharacterAt{377, 258};
constexpr int kTagFrames = 7101;  // a hand tool's frame animation, stopped alone (the return runs on)

constexpr Vec2 kChinTarget{373, 467};  // spray, foam, shower and scissors
constexpr Vec2 kTowelTarget{376, 571};
constexpr Vec2 kTrimTarget{377, 467};
constexpr Vec2 kGelTubeTarget{146, 251};
constexpr Vec2 kGelRubTarget{376, 568};
constexpr Vec2 kGelRubFrom{334, 568}, kGelRubTo{426, 565};
constexpr Vec2 kSecondShowerTarget{378, 586};
constexpr Vec2 kFaceGelTubeTarget{407, 249};
constexpr Vec2 kShaveTarget{376, 494};

constexpr Vec2 kShowerReleasedTo{640, 169};  // the first shower flies here when let go early
constexpr Vec2 kSecondShowerHome{388, 130};

constexpr int kFoamSpots = 50;
constexpr int kBeardFoam = 42;  // spots the foam and the shower work on
constexpr int kShaveFoam = 26;  // spots the second foam and the razor work on

}  // namespace

eng::ScenePtr BoyBeardStyle::createScene() {
    return MakeScene<BoyBeardStyle>("BoyBeardStyle");
}

std::unique_ptr<BoyBeardStyle> BoyBeardStyle::create() {
    return MakeLayer<BoyBeardStyle>();
}

BoyBeardStyle::BoyBeardStyle() : ActivityScene("BoyBeardStyle") {}

// ---- layout ---------------------------------------------------------------------------------------

void BoyBeardStyle::Build() {
    MakeBackground();
    MakeWallClock();
    MakeChairAndTable();
    MakeBoy();
    StartBreathing();
    MakeFaceDrops();
    MakeDimBackdrop();
    MakeStylePopup();
    MakeTools();
    MakeProgressPanel();
    DoEyeblink();

    SetPickUpOrder({35, 1, 2, 3, 4, 5, 6, 31, 7, 8, 9, 10, 33, 11, 12, 13});
    SetMoveOrder({1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13});
    SetFingerSteps({32, 34});

    After(1, [this] { choice_.Open(35, popup::kStyleGrid); });
}

// The boy with the beard shape under his beard, the drops, foam, cut guide, blobs and cream layer.
void BoyBeardStyle::MakeBoy() {
    Sprite* b = MakeBodyAndFace(Who::Boy, kCharacterAt);
    ch_.hair = Pic(b, "Cmn_BoyHair0.png", {228, 450}, 2);
    shape_ = Pic(b, "BeardS_shape1.png", {231, 261}, 1);
    ch_.beard = Pic(b, "Cmn_BoyBeard0.png", {231, 261}, 1);  // over the shape

    MakeCharDrops();

    for (int i = 1; i <= kFoamSpots; ++i) {
        foam_[i] = Pic(b, "Beard_Foam.png", kParked, 1);
        foam_[i]->setOpacity(0);
    }
    for (int i = 1; i <= kBeardFoam; ++i) foam_[i]->setPosition(kBeardFoamSpots[i - 1]);

    cutGuide_ = Pic(b, "Beard_CutShape.png", {229, 289}, 1);
    cutGuide_->setVisible(false);
    blobs_[1] = Pic(b, "Beard_Fgel.png", kBeardFaceBlobs[0], 0, 0);
    blobs_[2] = Pic(b, "Beard_Fgel.png", kBeardFaceBlobs[1], 0, 0);
    cream_ = Pic(b, "Beard_HCream.png", {228, 364}, 1);
    cream_->setOpacity(0);
}

// The character drops twinkle as the frame's water drops do; their draws are kept, since the loop
// restarts on them when the drops move to the clean-shave points.
void BoyBeardStyle::MakeCharDrops() {
    for (int k = 1; k <= 8; ++k)
        charDrops_[k] = waterdrops::Make(ch_.body, kBeardCharDrops[k - 1], k, twinkleDraws_[k]);
}

void BoyBeardStyle::MakeStylePopup() {
    choice_.Make(popup::StyleGrid(kBeardStyles), popup::kStyleBoxScale);
    for (int i = 1; i <= kBeardStyles; ++i)
        Pic(popupBox(i), strf("Beard_PopSStyle%d.png", i), {82, 82}, 0, 1.3f);
}

void BoyBeardStyle::MakeTools() {
    // Trays first, so that no resting tool is drawn over a hand tool.
    for (int k = 1; k <= kBeardTools; ++k) {
        const BeardToolRow& row = BeardTool(k);
        Tool& t = tools_[k];
        t.tray = Pic(this, row.tray, row.madeAt, 1);
        t.home = row.madeAt.y < 0 ? Vec2{row.madeAt.x, row.madeAt.y + kBelow} : row.madeAt;
    }
    for (int k = 1; k <= kBeardTools; ++k) {
        const BeardToolRow& row = BeardTool(k);
        if (!row.hand) continue;
        Tool& t = tools_[k];
        t.hand = Pic(this, row.hand, kParked, 1);
        t.hand->setAnchorPoint(row.anchor);
        t.hand->setRotation(row.rotation);
        t.probeOffset = row.probeOff;
        t.closesEyes = row.closesEyes;
        if (row.loop) t.loopSound = row.loop;
        if (!row.particles) continue;
        auto* fx = t.hand->addChild(ParticleEffect::create(row.particles), row.particlesZ);
        fx->setPosition(row.particlesAt);
        fx->stopSystem();
        if (k == 6)
            trimmerHair_ = fx;  // started and stopped by the trimmer's moves, not at the take
        else
            t.particles = fx;
    }
    tools_[8].home = kSecondShowerHome;
}

std::vector<Node*> BoyBeardStyle::Trays(std::initializer_list<int> ks) const {
    std::vector<Node*> out;
    for (int k : ks) out.push_back(tools_[k].tray);
    return out;
}

// A foam spot's 10 x 10 box, its lower-left corner at the spot's scene point.
Rect BoyBeardStyle::SpotBox(const Node* spot) const {
    const Vec2 p = ScenePoint(spot);
    return Rect(p.x, p.y, 10, 10);
}

// ---- arming ------------------------------------------------------------------------------------------

void BoyBeardStyle::ShowIndication(int n) {
    switch (n) {
        case 1:
        case 3:
            ArmDragTo(kChinTarget, tools_[n]);
            break;
        case 2:
            PlaceTarget(kChinTarget);
            for (int i = 1; i <= kBeardFoam; ++i) {
                if (foam_[i]->opacity() != 0) continue;
                DragHint(tools_[2].tray->position(), ScenePoint(foam_[i]));
                break;
            }
            break;
        case 4:
            PlaceTarget(kTowelTarget);
            for (int i = 1; i <= 8; ++i) {
                if (!charDrops_[i]->isVisible()) continue;
                DragHint(tools_[4].tray->position(), ScenePoint(charDrops_[i]));
                break;
            }
            break;
        case 5:
            PlaceTarget(kChinTarget);
            for (int i = 1; i <= 7; ++i) PlaceMarker(i, kBeardCutPoints[i - 1]);
            for (int i = 1; i <= 7; ++i) {
                if (rubMarker(i)->tag() == 1) continue;
                DragHint(tools_[5].tray->position(), rubMarker(i)->position());
                break;
            }
            break;
        case 6:
            ArmDragTo(kTrimTarget, tools_[6]);
            break;
        case 31:
            PlaceTarget(kGelTubeTarget);
            TapHint(kGelTubeTarget);
            break;
        case 7:
        case 33:
            PlaceTarget(ScenePoint(blobs_[stepCount_ == 0 ? 1 : 2]));
            TapHint(target_->position());
            break;
        case 32:
            PlaceTarget(kGelRubTarget);
            DragHint(kGelRubFrom, kGelRubTo);
            break;
        case 8:
            ArmDragTo(kSecondShowerTarget, tools_[8]);
            break;
        case 9:
            PlaceTarget(kSecondShowerTarget);
            for (Sprite* d : drops_) {
                if (!d->isVisible()) continue;
                DragHint(tools_[9].tray->position(), d->position());
                break;
            }
            break;
        case 10:
            PlaceTarget(kFaceGelTubeTarget);
            TapHint(kFaceGelTubeTarget);
            break;
        case 34:
            for (int i = 1; i <= 2; ++i) PlaceMarker(i, kBeardFaceGelMarkers[i - 1]);
            for (int i = 1; i <= 2; ++i) {
                if (blobs_[i]->tag() == 1) continue;
                RubHint(rubMarker(i)->position());
                break;
            }
            break;
        case 11:
        case 12:
        case 13:
            ArmDragTo(kShaveTarget, tools_[n]);
            break;
        default:
            return;
    }
    Arm(n);
}

// ---- pick-up -------------------------------------------------------------------------------------------

bool BoyBeardStyle::PickUp(int n, Vec2 p) {
    switch (n) {
        case 35: {
            const int box = choice_.BoxAt(p);  // the first box hit wins
            if (box == 0) return false;
            PickStyle(box);
            return true;
        }
        case 31:
        case 10:
            return TapTube(n, p);
        case 7:
        case 33:
            return TapBlob(n, p);
        default:
            if (n < 1 || n > kBeardTools || !tools_[n].hand) return false;
            if (!Hit(tools_[n].tray, p)) return false;
            Take(n, p);
            return true;
    }
}

// Step 35: the picked style is the shape left under the beard; step 1 follows the close.
void BoyBeardStyle::PickStyle(int box) {
    style_ = box;
    BeardStyleNo = box;
    shape_->setTexture(strf("BeardS_shape%d.png", box));
    choice_.Pick(35, box, popup::kStyleGrid, [this] { PanelInThenArm(1); });
}

void BoyBeardStyle::Take(int n, Vec2 p) {
    Tool& t = tools_[n];
    TakeTool(n, t, p);
    const BeardToolRow& row = BeardTool(n);
    if (row.frame)
        t.hand->runAction(Tagged(Animate({row.frame, row.hand}, row.frameDelay, kRepeatEndless), kTagFrames));
}

// The frame animation stops and the resting picture is back; a return move keeps running.
void BoyBeardStyle::StopFrames(int k) {
    tools_[k].hand->stopActionByTag(kTagFrames);
    tools_[k].hand->setTexture(BeardTool(k).hand);
}

// Steps 31 and 10: a tap on the tube arms the blob tap.
bool BoyBeardStyle::TapTube(int n, Vec2 p) {
    if (!TapStep(n, target_, p)) return false;
    const int blob = n == 31 ? 7 : 33;
    After(0.1, [this, blob] { ShowIndication(blob); });
    return true;
}

// Steps 7 and 33: the blob grows; tube and blob twice, then the rub.
bool BoyBeardStyle::TapBlob(int n, Vec2 p) {
    if (!TapStep(n, target_, p)) return false;
    blobs_[stepCount_ == 0 ? 1 : 2]->runAction(ScaleTo(0.3, 1));
    ++stepCount_;
    const int tube = n == 7 ? 31 : 10;
    if (stepCount_ < 2) {
        After(0.1, [this, tube] { ShowIndication(tube); });
        return true;
    }
    stepCount_ = 0;
    PanelIn();
    const int rub = n == 7 ? 32 : 34;
    After(0.51, [this, rub] { ShowIndication(rub); });
    return true;
}

// ---- moves ------------------------------------------------------------------------------------------------

void BoyBeardStyle::Move(int n, Vec2 p) {
    switch (n) {
        case 1:
        case 11:
            MoveSpray(n, p);
            break;
        case 2:
        case 12:
            MoveFoam(n, p);
            break;
        case 3:
            MoveShower(p);
            break;
        case 4:
            MoveTowel(p);
            break;
        case 5:
            MoveScissors(p);
            break;
        case 6:
            MoveTrimmer(p);
            break;
        case 32:
            RubGel(p);
            break;
        case 8:
            MoveSecondShower(p);
            break;
        case 9:
            MoveSecondTowel(p);
            break;
        case 34:
            RubFaceGel(p);
            break;
        case 13:
            MoveRazor(p);
            break;
        default:
            break;
    }
}

// Steps 1 and 11: 100 moves on the chin; a character drop shows at every tenth, up to eight.
void BoyBeardStyle::MoveSpray(int n, Vec2 p) {
    Tool& t = tools_[n];
    FollowFinger(t, p);
    if (!Meets(probe_, target_)) return;
    ++stepCount_;
    SetProgress(float(stepCount_));
    if (stepCount_ % 10 == 0 && dropCount_ < 8) charDrops_[++dropCount_]->setVisible(true);
    if (stepCount_ < 100) return;
    StopFrames(n);
    FinishTool(n, t);
    dropCount_ = 0;
    Burst(target_->position());
    PanelOut();
    const int next = n == 1 ? 2 : 12;
    GoHome(t, [this, next] { After(0.5, [this, next] { ShowIndication(next); }); });
}

// Steps 2 and 12: each empty foam spot the nozzle meets pops in; all of them end the step.
void BoyBeardStyle::MoveFoam(int n, Vec2 p) {
    Tool& t = tools_[n];
    FollowFinger(t, p);
    const int spots = n == 2 ? kBeardFoam : kShaveFoam;
    const Rect tip = SceneBox(probe_);
    for (int i = 1; i <= spots && stepCount_ < spots; ++i) {
        Sprite* spot = foam_[i];
        if (spot->opacity() != 0 || !SpotBox(spot).intersects(tip)) continue;
        spot->setOpacity(255);
        spot->setScale(0);
        spot->runAction(ScaleTo(0.3, 1));
        ++stepCount_;
    }
    if (stepCount_ < spots) return;
    FinishTool(n, t);
    Burst(target_->position());
    if (n == 12) {
        // The foam covers the chin: the drops and the beard are gone under it.
        for (int i = 1; i <= 8; ++i) {
            charDrops_[i]->stopAllActions();
            charDrops_[i]->setVisible(false);
        }
        ch_.beard->setVisible(false);
        shape_->setVisible(false);
    }
    const int next = n == 2 ? 3 : 13;
    GoHome(t, [this, next] { After(0.5, [this, next] { ShowIndication(next); }); });
}

// Step 3: the shower washes each foamed spot under it away; then page 2 comes.
void BoyBeardStyle::MoveShower(Vec2 p) {
    Tool& t = tools_[3];
    FollowFinger(t, p);
    const Rect tip = SceneBox(probe_);
    for (int i = 1; i <= kBeardFoam && stepCount_ < kBeardFoam; ++i) {
        Sprite* spot = foam_[i];
        if (spot->opacity() != 255 || !SpotBox(spot).intersects(tip)) continue;
        spot->setOpacity(254);  // counted once
        spot->runAction(Sequence({ScaleTo(0.3, 0), FadeTo(0.1, 0)}));
        ++stepCount_;
    }
    if (stepCount_ < kBeardFoam) return;
    FinishTool(3, t);
    Burst(target_->position());
    t.home = BeardTool(3).madeAt;
    GoHome(t, [this] { ToPage2(); });
}

// Page 1 makes way for page 2; the clean shave's page has no trimmer and two other slots.
void BoyBeardStyle::ToPage2() {
    SinkPage(Trays({1, 2, 3}), 1);
    const BeardStyleRow& row = BeardStyleFor(style_);
    Tool& towel = tools_[4];
    Tool& scissors = tools_[5];
    towel.home = row.towelSlot;
    scissors.home = row.scissorsSlot;
    towel.tray->setPosition({row.towelSlot.x, row.towelSlot.y - kBelow});
    scissors.tray->setPosition({row.scissorsSlot.x, row.scissorsSlot.y - kBelow});
    RisePage(row.cleanShave ? Trays({4, 5}) : Trays({4, 5, 6}), 1.5, 0.2, [this] { ShowIndication(4); });
}

// Step 4: the towel dries each character drop it meets; the cut guide follows.
void BoyBeardStyle::MoveTowel(Vec2 p) {
    Tool& t = tools_[4];
    FollowFinger(t, p);
    const Rect tip = SceneBox(probe_);
    for (int i = 1; i <= 8 && dropCount_ < 8; ++i) {
        Sprite* d = charDrops_[i];
        if (!d->isVisible() || !PointBox(d).intersects(tip)) continue;
        StartRubSound("Common_TowelSnd.mp3");
        d->setVisible(false);
        ++dropCount_;
    }
    if (dropCount_ < 8) return;
    FinishTool(4, t);
    dropCount_ = 0;
    Burst(target_->position());
    GoHome(t, [this] {
        cutGuide_->setVisible(true);
        After(0.5, [this] { ShowIndication(5); });
    });
}

// Step 5: the cut points are taken strictly in order, several in one move if they follow on.
void BoyBeardStyle::MoveScissors(Vec2 p) {
    Tool& t = tools_[5];
    FollowFinger(t, p);
    const Rect tip = SceneBox(probe_);
    for (int i = 1; i <= 7; ++i) {
        Sprite* m = rubMarker(i);
        if (m->tag() == 1) continue;
        if (!SceneBox(m).intersects(tip)) break;  // the next point not yet cut must come first
        m->setTag(1);
        ++stepCount_;
    }
    if (stepCount_ < 7) return;
    StopFrames(5);
    FinishTool(5, t);
    Burst(target_->position());
    cutGuide_->setVisible(false);
    ch_.beard->setTexture("Cmn_BoyBeardCut.png");
    GoHome(t, [this] { AfterScissors(); });
}

void BoyBeardStyle::AfterScissors() {
    if (CleanShave()) {
        EnterCleanShave();
        return;
    }
    PanelInThenArm(6);
}

// Step 6: the trimmer fades the beard away while it is on it, uncovering the picked shape.
void BoyBeardStyle::MoveTrimmer(Vec2 p) {
    Tool& t = tools_[6];
    FollowFinger(t, p);
    if (!Meets(probe_, target_)) {
        StopTrimmerHair();
        return;
    }
    if (!trimmerParticles_) {
        trimmerHair_->setVisible(true);
        trimmerHair_->resetSystem();
        trimmerParticles_ = 1;
    }
    if (ch_.beard->opacity() >= 11) {
        ch_.beard->setOpacity(ch_.beard->opacity() - 2);
        AddProgress(0.8f);
        return;
    }
    ch_.beard->setOpacity(0);
    FinishTool(6, t);
    Burst(target_->position());
    StopTrimmerHair();
    trimmerHair_->setVisible(false);
    PanelOut();
    GoHome(t, [this] { ToPage3(Trays({4, 5, 6})); });
}

void BoyBeardStyle::StopTrimmerHair() {
    trimmerHair_->stopSystem();
    trimmerParticles_ = 0;
}

// Page 3 (gel tube, second shower, second towel) rises after the outgoing page sank.
void BoyBeardStyle::ToPage3(const std::vector<Node*>& outgoing) {
    SinkPage(outgoing, 1);
    RisePage(Trays({7, 8, 9}), 1.5, 0.2, [this] { ShowIndication(31); });
}

// Step 32: the finger rubs the gel blobs into a cream layer.
void BoyBeardStyle::RubGel(Vec2 p) {
    PlaceProbe(p, 1);
    if (!Meets(probe_, target_)) return;
    ClearHint();
    StartRubSound("CreamRubSnd.mp3");
    if (cream_->opacity() <= 244) {
        cream_->setOpacity(cream_->opacity() + 2);
        for (int i = 1; i <= 2; ++i) blobs_[i]->setOpacity(blobs_[i]->opacity() - 2);
        AddProgress(0.8f);
        return;
    }
    cream_->setOpacity(255);
    for (int i = 1; i <= 2; ++i) blobs_[i]->setOpacity(0);
    SetState(32, kStepDone);
    Burst(target_->position());
    StopLoop();
    PanelOut();
    // The panel is back in, 1 s after it has risen, for the second shower.
    After(1.5, [this] {
        PanelIn();
        After(0.6, [this] { ShowIndication(8); });
    });
}

// Step 8: the second shower washes the cream off and wets the face with a drop every fifth move.
void BoyBeardStyle::MoveSecondShower(Vec2 p) {
    Tool& t = tools_[8];
    FollowFinger(t, p);
    if (!Meets(probe_, target_)) return;
    ++showerMoves_;
    if (showerMoves_ % 5 == 0 && dropCount_ < WaterDropCount()) waterDrop(++dropCount_)->setVisible(true);
    if (cream_->opacity() >= 11) {
        cream_->setOpacity(cream_->opacity() - 4);
        AddProgress(1.6f);
        return;
    }
    cream_->setOpacity(0);
    FinishTool(8, t);
    showerMoves_ = 0;
    dropCount_ = 0;
    Burst(target_->position());
    PanelOut();
    GoHome(t, [this] { After(0.2, [this] { ShowIndication(9); }); });
}

// Step 9: the second towel dries every scene drop it meets; then the face-gel tube comes alone.
void BoyBeardStyle::MoveSecondTowel(Vec2 p) {
    Tool& t = tools_[9];
    FollowFinger(t, p);
    for (Sprite* d : drops_) {
        if (dropCount_ >= 10) break;
        if (!d->isVisible() || !Meets(d, probe_)) continue;
        StartRubSound("Common_TowelSnd.mp3");
        d->setVisible(false);
        ++dropCount_;
    }
    if (dropCount_ < 10) return;
    FinishTool(9, t);
    dropCount_ = 0;
    Burst(target_->position());
    GoHome(t, [this] {
        SinkPage(Trays({7, 8, 9}), 1);
        for (int i = 1; i <= 2; ++i) {
            blobs_[i]->setTexture("FSpa_gel.png");
            blobs_[i]->setScale(0);
            blobs_[i]->setOpacity(255);
        }
        RisePage(Trays({10}), 1.6, 0.1, [this] { ShowIndication(10); });
    });
}

// Step 34: the finger rubs each face-gel blob away, in either order; then the celebration.
void BoyBeardStyle::RubFaceGel(Vec2 p) {
    if (!RubGelBlobs({blobs_[1], blobs_[2]}, p, 4, 0.8f)) return;
    stepCount_ = 0;
    StopLoop();
    SetState(34, kStepDone);
    PanelOut();
    tools_[10].tray->runAction(
        Sequence({Delay(0.5), Call([this] { Play("exit_sfx.mp3"); }), EaseBackIn(MoveBy(0.5, {0, -kBelow})),
                  Delay(1), Call([this] { Celebrate(); })}));
}

// ---- the clean shave (style 10) ----------------------------------------------------------------------

// After the scissors: the drops and foam spots take their shaving points, and spray, foam and razor
// rise in place of the towel and scissors.
void BoyBeardStyle::EnterCleanShave() {
    for (int k = 1; k <= 8; ++k) {
        Sprite* d = charDrops_[k];
        d->stopAllActions();
        d->setOpacity(0);
        d->setPosition(kShaveCharDrops[k - 1]);
        waterdrops::Twinkle(d, k, twinkleDraws_[k]);
    }
    for (int i = 1; i <= kFoamSpots; ++i) Park(foam_[i]);
    for (int i = 1; i <= kShaveFoam; ++i) foam_[i]->setPosition(kShaveFoamSpots[i - 1]);
    SinkPage(Trays({4, 5}), 1);
    cream_->setTexture("Beard_FCream.png");
    After(1.5, [this] { PanelIn(); });
    RisePage(Trays({11, 12, 13}), 1.5, 0.2, [this] { ShowIndication(11); });
}

// Step 13: the razor shaves each foamed spot under it; then page 3 rises and the gel follows.
void BoyBeardStyle::MoveRazor(Vec2 p) {
    Tool& t = tools_[13];
    FollowFinger(t, p);
    const Rect tip = SceneBox(probe_);
    for (int i = 1; i <= kShaveFoam && stepCount_ < kShaveFoam; ++i) {
        Sprite* spot = foam_[i];
        if (spot->opacity() != 255 || !SpotBox(spot).intersects(tip)) continue;
        spot->setOpacity(254);  // counted once
        spot->runAction(ScaleTo(0.3, 0));
        ++stepCount_;
    }
    if (stepCount_ < kShaveFoam) return;
    FinishTool(13, t);
    Burst(target_->position());
    GoHome(t, [this] { ToPage3(Trays({11, 12, 13})); });
}

// ---- early release ----------------------------------------------------------------------------------------

void BoyBeardStyle::Release(int n) {
    switch (n) {
        case 1:
        case 5:
        case 11:
            StopFrames(n);
            ReleaseTool(n, tools_[n], n != 11);
            break;
        case 3:
            tools_[3].home = kShowerReleasedTo;
            ReleaseTool(3, tools_[3], true);
            break;
        case 6:
            StopTrimmerHair();
            ReleaseTool(6, tools_[6], true);
            break;
        case 2:
        case 4:
        case 8:
        case 9:
            ReleaseTool(n, tools_[n], true);
            break;
        case 12:
        case 13:
            ReleaseTool(n, tools_[n], false);  // the eyes stayed open
            break;
        case 32:
        case 34:
            // Any lift while a finger rub is armed re-arms it, which restarts its hint.
            RearmFinger(n, kStepDone);
            break;
        default:
            break;
    }
}
