// The mask treatment: the pack is brushed on, left on under the timer clock, wiped off with the sponge,
// rinsed with the shower (which leaves ten water drops) and dried with the towel; then the celebration.
#include <utility>

#include "face/FacialScene.h"

using namespace eng;
using namespace facial;

namespace {

constexpr Vec2 kBrushRest{437, 306};
constexpr Vec2 kBrushReleaseHome{380, 190};

// The brush raises the mask by 2 a move until it passes 250; the sponge lowers it by 2 down to 9.
constexpr int kBrushFullAbove = 251;
constexpr int kSpongeClearAt = 9;
constexpr int kOpacityPerMove = 2;
constexpr float kRubProgress = 0.8f;
constexpr float kShowerProgress = 2;
constexpr int kMovesPerDrop = 5;
constexpr int kDrops = 10;

}  // namespace

void FacialScene::TakeTreatmentTool(int n, Vec2 p) {
    Tool& t = tools_[n];
    TakeTool(n, t, p);  // also closes the eyes, and starts the shower's water and sound
    if (n == kBrush) t.hand->runAction(RotateTo(0.2, -15));
    if (n == kSponge) {
        spongeInDish_->setTexture("Facial_BtmPTool2_3.png");
        dirtOverlay_->setPosition(p);
    }
}

// ---- the brush ----------------------------------------------------------------------------

void FacialScene::Brush(Vec2 p) {
    FollowFinger(tools_[kBrush], p);
    if (!Meets(probe_, target_)) return;
    StartRubSound("CreamRubSnd.mp3");
    if (faceMask_->opacity() < kBrushFullAbove) {
        faceMask_->setOpacity(faceMask_->opacity() + kOpacityPerMove);
        AddProgress(kRubProgress);
        return;
    }
    BrushDone();
}

void FacialScene::BrushDone() {
    faceMask_->setOpacity(255);
    SetState(kBrush, kStepDone);
    faceDust_->setOpacity(150);
    Burst(target_->position());
    StopLoop();
    DoEyeblink();
    PanelOut();
    Tool& t = tools_[kBrush];
    t.home = kBrushRest;
    GoHome(t, [this] { After(1, [this] { RunTimerClock({}, [this] { CleaningPageIn(); }); }); });
}

// The pack page sinks and the cleaning page rises, one tool after the other.
void FacialScene::CleaningPageIn() {
    SinkPage({maskBowl_, brush_}, 0.5);
    auto rise = [this](double wait) {
        return Sequence(
            {Delay(wait), Call([this] { Play("entry_sfx.mp3"); }), EaseBackOut(MoveBy(0.7, {0, kBelow}))});
    };
    spongeDish_->runAction(rise(1.2));
    shower_->runAction(rise(1.4));
    towel_->runAction(Sequence({rise(1.6), Call([this] {
                                    PanelIn();
                                    After(0.51, [this] { ShowIndication(kSponge); });
                                })}));
}

// ---- the sponge ------------------------------------------------------------------------------

void FacialScene::Sponge(Vec2 p) {
    FollowFinger(tools_[kSponge], p);
    dirtOverlay_->setPosition(p);
    if (!Meets(probe_, target_)) return;
    StartRubSound("Common_TowelSnd.mp3");
    if (faceMask_->opacity() > kSpongeClearAt) {
        faceMask_->setOpacity(faceMask_->opacity() - kOpacityPerMove);
        dirtOverlay_->setOpacity(dirtOverlay_->opacity() + kOpacityPerMove);
        AddProgress(kRubProgress);
        return;
    }
    SpongeDone();
}

void FacialScene::SpongeDone() {
    faceMask_->setOpacity(0);
    dirtOverlay_->setOpacity(255);
    SetState(kSponge, kStepDone);
    DoEyeblink();
    PanelOut();
    StopLoop();
    Burst(target_->position());
    Park(tools_[kSponge].hand);
    // The dirty sponge flies off to the left, then the panel comes back for the shower.
    dirtOverlay_->runAction(
        Sequence({Call([this] { Play("exit_sfx.mp3"); }),
                  EaseBackIn(MoveTo(0.5, {-100, dirtOverlay_->position().y})), Call([this] {
                      PanelIn();
                      After(0.51, [this] { ShowIndication(kShower); });
                  })}));
}

// ---- the shower --------------------------------------------------------------------------------

void FacialScene::Shower(Vec2 p) {
    FollowFinger(tools_[kShower], p);
    if (!Meets(probe_, target_)) return;
    ++showerMoves_;
    AddProgress(kShowerProgress);
    if (showerMoves_ % kMovesPerDrop != 0 || dropCount_ >= kDrops) return;
    waterDrop(dropCount_ + 1)->setVisible(true);  // its twinkle already runs
    ++dropCount_;
    if (dropCount_ == kDrops) ShowerDone();
}

void FacialScene::ShowerDone() {
    dropCount_ = 0;
    // The shower is done for good: a lift now must not send it home to be taken again.
    SetState(kShower, kStepDone);
    showerMoves_ = 0;
    DoEyeblink();
    PanelOut();
    Tool& t = tools_[kShower];
    StopParticles(t);
    StopLoop();
    Burst(target_->position());
    GoHome(t, [this] { After(0.1, [this] { ShowIndication(kTowel); }); });
}

// ---- the towel ----------------------------------------------------------------------------------

void FacialScene::Towel(Vec2 p) {
    FollowFinger(tools_[kTowel], p);
    for (int i = 1; i <= WaterDropCount(); ++i) {
        Sprite* drop = waterDrop(i);
        if (!drop->isVisible() || !Meets(probe_, drop)) continue;
        StartRubSound("Common_TowelSnd.mp3");
        drop->setVisible(false);
        if (++dropCount_ == kDrops) {
            TowelDone();
            return;  // nothing more to wipe in this move
        }
    }
}

void FacialScene::TowelDone() {
    faceDust_->setOpacity(0);
    SetState(kTowel, kStepDone);
    dropCount_ = 0;
    DoEyeblink();
    Burst(target_->position());
    StopLoop();
    Tool& t = tools_[kTowel];
    t.home = towel_->position();
    GoHome(t, [this] { CleaningPageOut(); });
}

void FacialScene::CleaningPageOut() {
    auto sink = [this](double wait) {
        return Sequence(
            {Delay(wait), Call([this] { Play("exit_sfx.mp3"); }), EaseBackIn(MoveBy(0.7, {0, -kBelow}))});
    };
    spongeDish_->runAction(sink(0.5));
    shower_->runAction(sink(0.7));
    towel_->runAction(Sequence({sink(0.9), Call([this] { Celebrate(); })}));
}

// ---- released early ----------------------------------------------------------------------------------

void FacialScene::ReleaseTreatmentTool(int n) {
    Tool& t = tools_[n];
    switch (n) {
        case kBrush:
            t.home = kBrushReleaseHome;
            ReleaseTool(n, t, true);
            t.hand->runAction(RotateTo(0.2, 0));
            return;
        case kSponge:
            SetState(n, kStepReleased);
            StopLoop();
            DoEyeblink();
            dirtOverlay_->runAction(Sequence({MoveTo(0.5, t.home), Call([this] { Park(dirtOverlay_); })}));
            GoHome(t, [this, n] {
                spongeInDish_->setTexture("Facial_BtmPTool2_2.png");
                After(0, [this, n] { ShowIndication(n); });
            });
            return;
        case kTowel:
            t.home = towel_->position();
            ReleaseTool(n, t, true);
            return;
        default:
            ReleaseTool(n, t, true);  // the shower: its water and sound stop
            return;
    }
}
