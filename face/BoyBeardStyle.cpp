#include "face/BoyBeardStyle.h"

#include "engine/stage.h"
#include "engine/strf.h"
#include "frame/WaterDrops.h"
#include "shell/GameState.h"

using namespace eng;

namespace {

constexpr Vec2 kCharacterAt{377, 258};
constexpr int kTagFrames = 7101;  // a hand tool's frame animation, stopped alone (the return runs on)
constexpr int kTagCut = 1;        // the node tag of a cut point the scissors have passed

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

constexpr int kFoamSpotCount = 50;
constexpr int kBeardFoamCount = 42;  // spots the foam and the shower work on
constexpr int kShaveFoamCount = 26;  // spots the second foam and the razor work on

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

    SetPickUpOrder({kStyle, kSpray, kFoam, kShower, kTowel, kScissors, kTrimmer, kGelTube, kGelDab,
                    kSecondShower, kSecondTowel, kFaceGelTube, kFaceGelDab, kShaveSpray, kShaveFoam, kRazor});
    SetMoveOrder({kSpray, kFoam, kShower, kTowel, kScissors, kTrimmer, kSecondShower, kSecondTowel,
                  kShaveSpray, kShaveFoam, kRazor});
    SetFingerSteps({kGelRub, kFaceGelRub});

    After(1, [this] { choice_.Open(kStyle, popup::kStyleGrid); });
}

// The boy with the beard shape under his beard, the drops, foam, cut guide, blobs and cream layer.
void BoyBeardStyle::MakeBoy() {
    Sprite* b = MakeBodyAndFace(Who::Boy, kCharacterAt);
    ch_.hair = Pic(b, "Cmn_BoyHair0.png", {228, 450}, 2);
    shape_ = Pic(b, "BeardS_shape1.png", {231, 261}, 1);
    ch_.beard = Pic(b, "Cmn_BoyBeard0.png", {231, 261}, 1);  // over the shape

    MakeCharDrops();

    for (int i = 1; i <= kFoamSpotCount; ++i) {
        foam_[i] = Pic(b, "Beard_Foam.png", kParked, 1);
        foam_[i]->setOpacity(0);
    }
    for (int i = 1; i <= kBeardFoamCount; ++i) foam_[i]->setPosition(kBeardFoamSpots[i - 1]);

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
    tools_[kSecondShower].home = kSecondShowerHome;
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
        case kSpray:
        case kShower:
            ArmDragTo(kChinTarget, tools_[n]);
            break;
        case kFoam:
            PlaceTarget(kChinTarget);
            for (int i = 1; i <= kBeardFoamCount; ++i) {
                if (foam_[i]->opacity() != 0) continue;
                DragHint(tools_[kFoam].tray->position(), ScenePoint(foam_[i]));
                break;
            }
            break;
        case kTowel:
            PlaceTarget(kTowelTarget);
            for (int i = 1; i <= 8; ++i) {
                if (!charDrops_[i]->isVisible()) continue;
                DragHint(tools_[kTowel].tray->position(), ScenePoint(charDrops_[i]));
                break;
            }
            break;
        case kScissors:
            PlaceTarget(kChinTarget);
            for (int i = 1; i <= 7; ++i) PlaceMarker(i, kBeardCutPoints[i - 1]);
            for (int i = 1; i <= 7; ++i) {
                if (rubMarker(i)->tag() == kTagCut) continue;
                DragHint(tools_[kScissors].tray->position(), rubMarker(i)->position());
                break;
            }
            break;
        case kTrimmer:
            ArmDragTo(kTrimTarget, tools_[kTrimmer]);
            break;
        case kGelTube:
            PlaceTarget(kGelTubeTarget);
            TapHint(kGelTubeTarget);
            break;
        case kGelDab:
        case kFaceGelDab:
            PlaceTarget(ScenePoint(blobs_[workDone_ == 0 ? 1 : 2]));
            TapHint(target_->position());
            break;
        case kGelRub:
            PlaceTarget(kGelRubTarget);
            DragHint(kGelRubFrom, kGelRubTo);
            break;
        case kSecondShower:
            ArmDragTo(kSecondShowerTarget, tools_[kSecondShower]);
            break;
        case kSecondTowel:
            PlaceTarget(kSecondShowerTarget);
            for (Sprite* d : drops_) {
                if (!d->isVisible()) continue;
                DragHint(tools_[kSecondTowel].tray->position(), d->position());
                break;
            }
            break;
        case kFaceGelTube:
            PlaceTarget(kFaceGelTubeTarget);
            TapHint(kFaceGelTubeTarget);
            break;
        case kFaceGelRub:
            for (int i = 1; i <= 2; ++i) PlaceMarker(i, kBeardFaceGelMarkers[i - 1]);
            for (int i = 1; i <= 2; ++i) {
                if (blobs_[i]->tag() == kTagRubbedIn) continue;
                RubHint(rubMarker(i)->position());
                break;
            }
            break;
        case kShaveSpray:
        case kShaveFoam:
        case kRazor:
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
        case kStyle: {
            const int box = choice_.BoxAt(p);  // the first box hit wins
            if (box == 0) return false;
            PickStyle(box);
            return true;
        }
        case kGelTube:
        case kFaceGelTube:
            return TapTube(n, p);
        case kGelDab:
        case kFaceGelDab:
            return TapBlob(n, p);
        default:
            if (n < 1 || n > kBeardTools || !tools_[n].hand) return false;
            if (!Hit(tools_[n].tray, p)) return false;
            Take(n, p);
            return true;
    }
}

// The picked style is the shape left under the beard; the spray follows the close.
void BoyBeardStyle::PickStyle(int box) {
    style_ = box;
    BeardStyleNo = box;
    shape_->setTexture(strf("BeardS_shape%d.png", box));
    choice_.Pick(kStyle, box, popup::kStyleGrid, [this] { PanelInThenArm(kSpray); });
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

// A tap on the tube arms the blob tap.
bool BoyBeardStyle::TapTube(int n, Vec2 p) {
    if (!TapStep(n, target_, p)) return false;
    const int blob = n == kGelTube ? kGelDab : kFaceGelDab;
    After(0.1, [this, blob] { ShowIndication(blob); });
    return true;
}

// The blob grows; tube and blob twice, then the rub.
bool BoyBeardStyle::TapBlob(int n, Vec2 p) {
    if (!TapStep(n, target_, p)) return false;
    blobs_[workDone_ == 0 ? 1 : 2]->runAction(ScaleTo(0.3, 1));
    ++workDone_;
    const int tube = n == kGelDab ? kGelTube : kFaceGelTube;
    if (workDone_ < 2) {
        After(0.1, [this, tube] { ShowIndication(tube); });
        return true;
    }
    workDone_ = 0;
    PanelIn();
    const int rub = n == kGelDab ? kGelRub : kFaceGelRub;
    After(0.51, [this, rub] { ShowIndication(rub); });
    return true;
}

// ---- moves ------------------------------------------------------------------------------------------------

void BoyBeardStyle::Move(int n, Vec2 p) {
    switch (n) {
        case kSpray:
        case kShaveSpray:
            MoveSpray(n, p);
            break;
        case kFoam:
        case kShaveFoam:
            MoveFoam(n, p);
            break;
        case kShower:
            MoveShower(p);
            break;
        case kTowel:
            MoveTowel(p);
            break;
        case kScissors:
            MoveScissors(p);
            break;
        case kTrimmer:
            MoveTrimmer(p);
            break;
        case kGelRub:
            RubGel(p);
            break;
        case kSecondShower:
            MoveSecondShower(p);
            break;
        case kSecondTowel:
            MoveSecondTowel(p);
            break;
        case kFaceGelRub:
            RubFaceGel(p);
            break;
        case kRazor:
            MoveRazor(p);
            break;
        default:
            break;
    }
}

// 100 moves on the chin; a character drop shows at every tenth, up to eight.
void BoyBeardStyle::MoveSpray(int n, Vec2 p) {
    Tool& t = tools_[n];
    FollowFinger(t, p);
    if (!Meets(probe_, target_)) return;
    ++workDone_;
    SetProgress(float(workDone_));
    if (workDone_ % 10 == 0 && dropCount_ < 8) charDrops_[++dropCount_]->setVisible(true);
    if (workDone_ < 100) return;
    StopFrames(n);
    FinishTool(n, t);
    dropCount_ = 0;
    Burst(target_->position());
    PanelOut();
    const int next = n == kSpray ? kFoam : kShaveFoam;
    GoHome(t, [this, next] { After(0.5, [this, next] { ShowIndication(next); }); });
}

// Each empty foam spot the nozzle meets pops in; all of them end the step.
void BoyBeardStyle::MoveFoam(int n, Vec2 p) {
    Tool& t = tools_[n];
    FollowFinger(t, p);
    const int spots = n == kFoam ? kBeardFoamCount : kShaveFoamCount;
    const Rect tip = SceneBox(probe_);
    for (int i = 1; i <= spots && workDone_ < spots; ++i) {
        Sprite* spot = foam_[i];
        if (spot->opacity() != 0 || !SpotBox(spot).intersects(tip)) continue;
        spot->setOpacity(255);
        spot->setScale(0);
        spot->runAction(ScaleTo(0.3, 1));
        ++workDone_;
    }
    if (workDone_ < spots) return;
    FinishTool(n, t);
    Burst(target_->position());
    if (n == kShaveFoam) {
        // The foam covers the chin: the drops and the beard are gone under it.
        for (int i = 1; i <= 8; ++i) {
            charDrops_[i]->stopAllActions();
            charDrops_[i]->setVisible(false);
        }
        ch_.beard->setVisible(false);
        shape_->setVisible(false);
    }
    const int next = n == kFoam ? kShower : kRazor;
    GoHome(t, [this, next] { After(0.5, [this, next] { ShowIndication(next); }); });
}

// The shower washes each foamed spot under it away; then page 2 comes.
void BoyBeardStyle::MoveShower(Vec2 p) {
    Tool& t = tools_[kShower];
    FollowFinger(t, p);
    const Rect tip = SceneBox(probe_);
    for (int i = 1; i <= kBeardFoamCount && workDone_ < kBeardFoamCount; ++i) {
        Sprite* spot = foam_[i];
        if (spot->opacity() != 255 || !SpotBox(spot).intersects(tip)) continue;
        spot->setOpacity(254);  // counted once
        spot->runAction(Sequence({ScaleTo(0.3, 0), FadeTo(0.1, 0)}));
        ++workDone_;
    }
    if (workDone_ < kBeardFoamCount) return;
    FinishTool(kShower, t);
    Burst(target_->position());
    t.home = BeardTool(3).madeAt;
    GoHome(t, [this] { ToPage2(); });
}

// Page 1 makes way for page 2; the clean shave's page has no trimmer and two other slots.
void BoyBeardStyle::ToPage2() {
    SinkPage(Trays({kSpray, kFoam, kShower}), 1);
    const BeardStyleRow& row = BeardStyleFor(style_);
    Tool& towel = tools_[kTowel];
    Tool& scissors = tools_[kScissors];
    towel.home = row.towelSlot;
    scissors.home = row.scissorsSlot;
    towel.tray->setPosition({row.towelSlot.x, row.towelSlot.y - kBelow});
    scissors.tray->setPosition({row.scissorsSlot.x, row.scissorsSlot.y - kBelow});
    RisePage(row.cleanShave ? Trays({kTowel, kScissors}) : Trays({kTowel, kScissors, kTrimmer}), 1.5, 0.2,
             [this] { ShowIndication(kTowel); });
}

// The towel dries each character drop it meets; the cut guide follows.
void BoyBeardStyle::MoveTowel(Vec2 p) {
    Tool& t = tools_[kTowel];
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
    FinishTool(kTowel, t);
    dropCount_ = 0;
    Burst(target_->position());
    GoHome(t, [this] {
        cutGuide_->setVisible(true);
        After(0.5, [this] { ShowIndication(kScissors); });
    });
}

// The cut points are taken strictly in order, several in one move if they follow on.
void BoyBeardStyle::MoveScissors(Vec2 p) {
    Tool& t = tools_[kScissors];
    FollowFinger(t, p);
    const Rect tip = SceneBox(probe_);
    for (int i = 1; i <= 7; ++i) {
        Sprite* m = rubMarker(i);
        if (m->tag() == kTagCut) continue;
        if (!SceneBox(m).intersects(tip)) break;  // the next point not yet cut must come first
        m->setTag(kTagCut);
        ++workDone_;
    }
    if (workDone_ < 7) return;
    StopFrames(kScissors);
    FinishTool(kScissors, t);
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
    PanelInThenArm(kTrimmer);
}

// The trimmer fades the beard away while it is on it, uncovering the picked shape.
void BoyBeardStyle::MoveTrimmer(Vec2 p) {
    Tool& t = tools_[kTrimmer];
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
    FinishTool(kTrimmer, t);
    Burst(target_->position());
    StopTrimmerHair();
    trimmerHair_->setVisible(false);
    PanelOut();
    GoHome(t, [this] { ToPage3(Trays({kTowel, kScissors, kTrimmer})); });
}

void BoyBeardStyle::StopTrimmerHair() {
    trimmerHair_->stopSystem();
    trimmerParticles_ = 0;
}

// Page 3 (gel tube, second shower, second towel) rises after the outgoing page sank.
void BoyBeardStyle::ToPage3(const std::vector<Node*>& outgoing) {
    SinkPage(outgoing, 1);
    RisePage(Trays({kGelDab, kSecondShower, kSecondTowel}), 1.5, 0.2, [this] { ShowIndication(kGelTube); });
}

// The finger rubs the gel blobs into a cream layer.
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
    SetState(kGelRub, kStepDone);
    Burst(target_->position());
    StopLoop();
    PanelOut();
    // The panel is back in, 1 s after it has risen, for the second shower.
    After(1.5, [this] {
        PanelIn();
        After(0.6, [this] { ShowIndication(kSecondShower); });
    });
}

// The second shower washes the cream off and wets the face with a drop every fifth move.
void BoyBeardStyle::MoveSecondShower(Vec2 p) {
    Tool& t = tools_[kSecondShower];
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
    FinishTool(kSecondShower, t);
    showerMoves_ = 0;
    dropCount_ = 0;
    Burst(target_->position());
    PanelOut();
    GoHome(t, [this] { After(0.2, [this] { ShowIndication(kSecondTowel); }); });
}

// The second towel dries every scene drop it meets; then the face-gel tube comes alone.
void BoyBeardStyle::MoveSecondTowel(Vec2 p) {
    Tool& t = tools_[kSecondTowel];
    FollowFinger(t, p);
    for (Sprite* d : drops_) {
        if (dropCount_ >= 10) break;
        if (!d->isVisible() || !Meets(d, probe_)) continue;
        StartRubSound("Common_TowelSnd.mp3");
        d->setVisible(false);
        ++dropCount_;
    }
    if (dropCount_ < 10) return;
    FinishTool(kSecondTowel, t);
    dropCount_ = 0;
    Burst(target_->position());
    GoHome(t, [this] {
        SinkPage(Trays({kGelDab, kSecondShower, kSecondTowel}), 1);
        for (int i = 1; i <= 2; ++i) {
            blobs_[i]->setTexture("FSpa_gel.png");
            blobs_[i]->setScale(0);
            blobs_[i]->setOpacity(255);
        }
        RisePage(Trays({kFaceGelTube}), 1.6, 0.1, [this] { ShowIndication(kFaceGelTube); });
    });
}

// The finger rubs each face-gel blob away, in either order; then the celebration.
void BoyBeardStyle::RubFaceGel(Vec2 p) {
    if (!RubGelBlobs({blobs_[1], blobs_[2]}, p, 4, 0.8f)) return;
    workDone_ = 0;
    StopLoop();
    SetState(kFaceGelRub, kStepDone);
    PanelOut();
    tools_[kFaceGelTube].tray->runAction(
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
    for (int i = 1; i <= kFoamSpotCount; ++i) Park(foam_[i]);
    for (int i = 1; i <= kShaveFoamCount; ++i) foam_[i]->setPosition(kShaveFoamSpots[i - 1]);
    SinkPage(Trays({kTowel, kScissors}), 1);
    cream_->setTexture("Beard_FCream.png");
    After(1.5, [this] { PanelIn(); });
    RisePage(Trays({kShaveSpray, kShaveFoam, kRazor}), 1.5, 0.2, [this] { ShowIndication(kShaveSpray); });
}

// The razor shaves each foamed spot under it; then page 3 rises and the gel follows.
void BoyBeardStyle::MoveRazor(Vec2 p) {
    Tool& t = tools_[kRazor];
    FollowFinger(t, p);
    const Rect tip = SceneBox(probe_);
    for (int i = 1; i <= kShaveFoamCount && workDone_ < kShaveFoamCount; ++i) {
        Sprite* spot = foam_[i];
        if (spot->opacity() != 255 || !SpotBox(spot).intersects(tip)) continue;
        spot->setOpacity(254);  // counted once
        spot->runAction(ScaleTo(0.3, 0));
        ++workDone_;
    }
    if (workDone_ < kShaveFoamCount) return;
    FinishTool(kRazor, t);
    Burst(target_->position());
    GoHome(t, [this] { ToPage3(Trays({kShaveSpray, kShaveFoam, kRazor})); });
}

// ---- early release ----------------------------------------------------------------------------------------

void BoyBeardStyle::Release(int n) {
    switch (n) {
        case kSpray:
        case kScissors:
        case kShaveSpray:
            StopFrames(n);
            ReleaseTool(n, tools_[n], n != kShaveSpray);
            break;
        case kShower:
            tools_[kShower].home = kShowerReleasedTo;
            ReleaseTool(kShower, tools_[kShower], true);
            break;
        case kTrimmer:
            StopTrimmerHair();
            ReleaseTool(kTrimmer, tools_[kTrimmer], true);
            break;
        case kFoam:
        case kTowel:
        case kSecondShower:
        case kSecondTowel:
            ReleaseTool(n, tools_[n], true);
            break;
        case kShaveFoam:
        case kRazor:
            ReleaseTool(n, tools_[n], false);  // the eyes stayed open
            break;
        case kGelRub:
        case kFaceGelRub:
            // Any lift while a finger rub is armed re-arms it, which restarts its hint.
            RearmFinger(n, kStepDone);
            break;
        default:
            break;
    }
}
