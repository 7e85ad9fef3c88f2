// The mask treatment: the pack is brushed on, left on under the timer clock, wiped off with the sponge,
// rinsed with the shower (which leaves ten water drops) and dried with the towel; then the celebration.
#include <utility>

#include "face/FacialScene.h"

using namespace eng;

namespace {

constexpr int kBrushStep = 31;
constexpr int kSpongeStep = 32;
constexpr int kShowerStep = 33;
constexpr int kTowelStep = 34;

constexpr Vec2 kBrushRest{437, 306};
constexpr Vec2 kBrushReleaseHome{380, 190};

// The brush raises the mask by 2 a move until it passes 250; the sponge lowers it by 2 down to 9.
constexpr int kBrushFullAbove = 251;
constexpr int kSpongeClearAt = 9;
constexpr int kOpacityStep = 2;
constexpr float kRubProgress = 0.8f;
constexpr float kShowerProgress = 2;
constexpr int kMovesPerDrop = 5;
constexpr int kDrops = 10;

}  // namespace

void FacialScene::TakeTreatmentTool(int n, Vec2 p) {
    Tool& t = tools_[n];
    TakeTool(n, t, p);  // also closes the eyes, and starts the shower's water and sound
    if (n == kBrushStep) t.hand->runAction(RotateTo(0.2, -15));
    if (n == kSpongeStep) {
        spongeInDish_->setTexture("Facial_BtmPTool2_3.png");
        dirtOverlay_->setPosition(p);
    }
}

// ---- step 31, the brush ----------------------------------------------------------------------------

void FacialScene::Brush(Vec2 p) {
    FollowFinger(tools_[kBrushStep], p);
    if (!Meets(probe_, target_)) return;
    StartRubSound("CreamRubSnd.mp3");
    if (faceMask_->opacity() < kBrushFullAbove) {
        faceMask_->setOpacity(faceMask_->opacity() + kOpacityStep);
        AddProgress(kRubProgress);
        return;
    }
    BrushDone();
}

void FacialScene::BrushDone() {
    faceMask_->setOpacity(255);
    SetState(kBrushStep, kStepDone);
    faceDust_->setOpacity(150);
    Burst(target_->position());
    StopLoop();
    DoEyeblink();
    PanelOut();
    Tool& t = tools_[kBrushStep];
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
                                    After(0.51, [this] { ShowIndication(kSpongeStep); });
                                })}));
}

// ---- step 32, the sponge ------------------------------------------------------------------------------

void FacialScene::Sponge(Vec2 p) {
    FollowFinger(tools_[kSpongeStep], p);
    dirtOverlay_->setPosition(p);
    if (!Meets(probe_, target_)) return;
    StartRubSound("Common_TowelSnd.mp3");
    if (faceMask_->opacity() > kSpongeClearAt) {
        faceMask_->setOpacity(faceMask_->opacity() - kOpacityStep);
        dirtOverlay_->setOpacity(dirtOverlay_->opacity() + kOpacityStep);
        AddProgress(kRubProgress);
        return;
    }
    SpongeDone();
}

void FacialScene::SpongeDone() {
    faceMask_->setOpacity(0);
    dirtOverlay_->setOpacity(255);
    SetState(kSpongeStep, kStepDone);
    DoEyeblink();
    PanelOut();
    StopLoop();
    Burst(target_->position());
    Park(tools_[kSpongeStep].hand);
    // The dirty sponge flies off to the left, then the panel comes back for the shower.
    dirtOverlay_->runAction(
        Sequence({Call([this] { Play("exit_sfx.mp3"); }),
                  EaseBackIn(MoveTo(0.5, {-100, dirtOverlay_->position().y})), Call([this] {
                      PanelIn();
                      After(0.51, [this] { ShowIndication(kShowerStep); });
                  })}));
}

// ---- step 33, the shower --------------------------------------------------------------------------------

void FacialScene::Shower(Vec2 p) {
    FollowFinger(tools_[kShowerStep], p);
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
    SetState(kShowerStep, kStepDone);
    showerMoves_ = 0;
    DoEyeblink();
    PanelOut();
    Tool& t = tools_[kShowerStep];
    StopParticles(t);
    StopLoop();
    Burst(target_->position());
    GoHome(t, [this] { After(0.1, [this] { ShowIndication(kTowelStep); }); });
}

// ---- step 34, the towel ----------------------------------------------------------------------------------

void FacialScene::Towel(Vec2 p) {
    FollowFinger(tools_[kTowelStep], p);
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
    SetState(kTowelStep, kStepDone);
    dropCount_ = 0;
    DoEyeblink();
    Burst(target_->position());
    StopLoop();
    Tool& t = tools_[kTowelStep];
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
        case kBrushStep:
            t.home = kBrushReleaseHome;
            ReleaseTool(n, t, true);
            t.hand->runAction(RotateTo(0.2, 0));
            return;
        case kSpongeStep:
            SetState(n, kStepReleased);
            StopLoop();
            DoEyeblink();
            dirtOverlay_->runAction(Sequence({MoveTo(0.5, t.home), Call([this] { Park(dirtOverlay_); })}));
            GoHome(t, [this, n] {
                spongeInDish_->setTexture("Facial_BtmPTool2_2.png");
                After(0, [this, n] { ShowIndication(n); });
            });
            return;
        case kTowelStep:
            t.home = towel_->position();
            ReleaseTool(n, t, true);
            return;
        default:
            ReleaseTool(n, t, true);  // the shower: its water and sound stop
            return;
    }
}
