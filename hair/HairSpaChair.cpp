// The chair setting of the hair spa: towel and dryer for both; then the boy's hot cap and serum (gel
// in the colour-wash visit), or the girl's comb, rollers, hot cap, curls and serum.
#include "engine/strf.h"
#include "hair/HairSpa.h"
#include "shell/GameState.h"

using namespace eng;

// The towel: each move over the hair dries the wet spots a little; once per move, however many
// markers the girl's towel covers.
void HairSpa::MoveTowel(Vec2 p) {
    FollowFinger(towel_, p);
    if (girl() ? !MeetsAnyMarker(probe_, 6) : !Meets(probe_, target_)) return;
    StartRubSound("Common_TowelSnd.mp3");
    if (wet_[0]->opacity() >= 11) {
        for (Sprite* s : wet_) s->setOpacity(s->opacity() - 2);
        AddProgress(0.8f);
        return;
    }
    for (Sprite* s : wet_) s->setOpacity(0);
    FinishTool(kTowel, towel_);
    Burst(target_->position());
    PanelOut();
    GoHome(towel_, [this] { PanelInThenArm(kDryer); });
}

// The boy's dryer counts moves over the enlarged target, the bar showing the count; the
// girl's raises her frizz for each marker it passes and ends on the first marker met at 245 or more.
void HairSpa::MoveDryer(Vec2 p) {
    FollowFinger(dryer_, p);
    if (girl()) {
        const bool dry = RubMarkersUntil(6, overlay_, 245, [this] {
            AddOpacity(overlay_, 2);
            AddProgress(0.8f);
        });
        if (dry) GirlDryerDone();
        return;
    }
    if (!Meets(probe_, target_)) return;
    ++workDone_;
    SetProgress(float(workDone_));
    if (workDone_ < 100) return;
    FinishTool(kDryer, dryer_);
    target_->setScale(3);
    Burst(target_->position());
    PanelOut();
    GoHome(dryer_, [this] {
        if (colourWash_)
            After(0.5, [this] { ShowIndication(kGelJar); });
        else
            After(1, [this] { BringHotCap(); });
    });
}

void HairSpa::GirlDryerDone() {
    ch_.hair->setOpacity(255);
    FinishTool(kDryer, dryer_);
    Burst(target_->position());
    if (colourWash_) {
        dye_->setOpacity(255);
        ch_.hair->setTexture("GHairCut_Hstep7.png");
    } else {
        ch_.hair->setTexture("Cmn_GirlHair0.png");
    }
    ch_.backHair->setVisible(true);
    PanelOut();
    GoHome(dryer_, [this] { PanelInThenArm(kComb); });
}

// The hot cap slides in from the left and comes down over the head, ending at (266, 709).
void HairSpa::BringHotCap() {
    auto in = [] { return Sequence({MoveBy(0.5, {550, 0}), Delay(0.2), MoveBy(0.8, {0, -200})}); };
    capBack_->runAction(in());
    capFront_->runAction(Sequence({in(), Call([this] { After(0.5, [this] { ShowIndication(kHotCap); }); })}));
}

// The first tap on the hot cap switches it on and runs the timer clock; the second switches it off
// and the cap goes back the way it came.
bool HairSpa::TapCap(Vec2 p) {
    if (!TapStep(kHotCap, target_, p)) return false;
    if (workDone_++ == 0) {
        capSwitch_->setTexture("HSpa_HotCapOn.png");
        steam_->resetSystem();
        RunTimerClock({}, [this] {
            ResetTimerHands();
            After(0.5, [this] { ShowIndication(kHotCap); });
        });
        return true;
    }
    workDone_ = 0;
    capSwitch_->setTexture("HSpa_HotCapOff.png");
    steam_->stopSystem();
    auto out = [] {
        return Sequence({Delay(0.5), MoveBy(0.8, {0, 200}), Delay(0.2), MoveBy(0.5, {-550, 0})});
    };
    capBack_->runAction(out());
    const int next = girl() ? kCurlsTap : kBoySerum;
    capFront_->runAction(
        Sequence({out(), Call([this, next] { After(0.2, [this, next] { ShowIndication(next); }); })}));
    return true;
}

// The finger rubs the serum in; then the tray sinks and the level ends.
void HairSpa::RubSerum(Vec2 p) {
    PlaceProbe(p, 1);
    if (!Meets(probe_, target_)) return;
    ClearHint();
    StartRubSound("CreamRubSnd.mp3");
    const int fade = girl() ? 4 : 2;
    if (serumBlobs_[0]->opacity() > 10) {
        for (Sprite* b : serumBlobs_) b->setOpacity(b->opacity() - fade);
        if (girl()) overlay_->setOpacity(overlay_->opacity() - fade);
        AddProgress(girl() ? 1.6f : 0.8f);
        return;
    }
    for (Sprite* b : serumBlobs_) b->setOpacity(0);
    if (girl()) overlay_->setOpacity(0);
    SetState(kSerumRub, kStepDone);
    Burst(target_->position());
    StopLoop();
    PanelOut();
    if (girl())
        SinkAndCelebrate({roller_.tray, serum_.tray});
    else
        SinkAndCelebrate({towel_.tray, dryer_.tray, serum_.tray});
}

// ---- the boy's gel (colour-wash visit) -----------------------------------------------------------------

bool HairSpa::TapGelJar(Vec2 p) {
    if (!TapStep(kGelJar, target_, p)) return false;
    After(0.2, [this] { ShowIndication(kGelSpot); });
    return true;
}

bool HairSpa::TapGelSpot(Vec2 p) {
    if (!TapStep(kGelSpot, target_, p)) return false;
    gelBlobs_[workDone_]->runAction(ScaleTo(0.2, 1));
    if (++workDone_ < 2) {
        After(0.2, [this] { ShowIndication(kGelJar); });
        return true;
    }
    workDone_ = 0;
    PanelInThenArm(kGelRub);
    return true;
}

// Each gel blob is rubbed in over its marker, and the hair fades with it; a blob marked
// rubbed is skipped.
void HairSpa::RubGel(Vec2 p) {
    if (!RubGelBlobs(gelBlobs_, p, 4, 0.8f, [this] { AddOpacity(ch_.hair, -2); })) return;
    workDone_ = 0;
    StopLoop();
    SetState(kGelRub, kStepDone);
    ch_.hair->setOpacity(0);
    PanelOut();
    SinkAndCelebrate({towel_.tray, dryer_.tray, gelJar_});
}

// ---- the girl's comb, rollers and curls ----------------------------------------------------------------

// The comb's own box over any marker smooths the frizz, once per move.
void HairSpa::MoveComb(Vec2 p) {
    FollowFinger(comb_, p);
    if (!MeetsAnyMarker(comb_.hand, 6)) return;
    StartRubSound("CombHair.mp3");
    if (overlay_->opacity() > 10) {
        overlay_->setOpacity(overlay_->opacity() - 2);
        AddProgress(0.8f);
        return;
    }
    overlay_->setOpacity(0);
    FinishTool(kComb, comb_);
    PanelOut();
    Burst(target_->position());
    GoHome(comb_, [this] {
        if (colourWash_) {
            SinkAndCelebrate({towel_.tray, dryer_.tray, comb_.tray});
            return;
        }
        SinkPage({towel_.tray, dryer_.tray, comb_.tray}, 1);
        RisePage({roller_.tray, serum_.tray}, 1.5, 0.2, [this] { ShowIndication(kRoller); });
    });
}

// Six times over, a roller brought to its spot flies there and shows on the hair.
void HairSpa::MoveRoller(Vec2 p) {
    FollowFinger(roller_, p);
    if (!Meets(probe_, target_)) return;
    SetState(kRoller, kStepDone);
    const int k = ++workDone_;
    const Vec2 spot = target_->position();
    roller_.hand->runAction(Sequence({MoveTo(0.5, spot), Call([this, k, spot] {
                                          Park(roller_.hand);
                                          rollers_[k - 1]->setVisible(true);
                                          Burst(spot);
                                          if (k == 6) {
                                              RollersDone();
                                              return;
                                          }
                                          roller_.tray->setVisible(true);
                                          After(0.2, [this] { ShowIndication(kRoller); });
                                      })}));
}

void HairSpa::RollersDone() {
    workDone_ = 0;
    for (Sprite* r : rollers_) r->setVisible(false);
    ch_.hair->setTexture("GHiarSpa_RollHairF.png");
    ch_.backHair->setTexture("GHiarSpa_RollHairB.png");
    After(1, [this] { BringHotCap(); });
}

// A tap on the head turns the rolled hair into curls.
bool HairSpa::TapCurls(Vec2 p) {
    if (!TapStep(kCurlsTap, target_, p)) return false;
    ch_.hair->setTexture("GHairSpa_HairCurl1.png");
    After(0.5, [this] { ShowIndication(kGirlSerum); });
    return true;
}
