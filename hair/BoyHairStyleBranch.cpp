// Style 11's cut, driven by the comb pass counter (0 to 9): comb passes with the second comb (drag,
// park, tap, sweep), two trimmer passes along the cut line, the scissors, a last pass and the powder.
#include "hair/BoyHairStyle.h"
#include "hair/BoyHairStyleTable.h"

using namespace eng;
using namespace boyhairstyle;

namespace {

constexpr Vec2 kFirstLineAt{146, 459};
constexpr Vec2 kSecondLineAt{322, 460};
constexpr Vec2 kScissorsStart{503, 780};
constexpr Vec2 kScissorsEnd{350, 780};
constexpr Vec2 kPowderAt{498, 777};
constexpr int kTagScissorsFrames = 7302;

}  // namespace

// ---- comb passes --------------------------------------------------------------------------------------

// The second comb's own box on the target drops it; it parks on the hair, turned, and waits for a tap.
void BoyHairStyle::MoveSecondComb() {
    Tool& t = tools_[kSecondComb];
    if (!Meets(t.hand, target_)) return;
    SetState(kSecondComb, kStepDone);
    if (const CombPark* park = ParkAt(combPass_)) {
        if (park->mirrored) t.hand->setFlippedX(true);
        t.hand->runAction(Spawn({MoveTo(0.5, park->at), RotateTo(0.5, park->rotation)}));
    }
    After(0.51, [this] { ShowIndication(kCombTap); });
}

// The comb tap: only a touch on the parked comb counts; it sweeps the hair into its next cut.
bool BoyHairStyle::TapParkedComb(Vec2 p) {
    Tool& t = tools_[kSecondComb];
    if (!Hit(t.hand, p)) return false;
    SetState(kCombTap, kStepDone);
    ClearHint();
    cutLine_->setVisible(false);
    ++combPass_;
    t.hand->setTexture("HStyle_Utool4_1.png");
    Play("CombHair.mp3");
    Sweep();
    return true;
}

void BoyHairStyle::Sweep() {
    const int counter = combPass_;
    const CombSweep* s = SweepTo(counter);
    if (!s) return;
    if (s->arrowHidesAtTap) arrow_->setVisible(false);
    Tool* t = &tools_[kSecondComb];
    Sprite* hand = t->hand;
    hand->runAction(Sequence({Spawn({MoveTo(0.5, s->end), RotateTo(0.5, s->rotation)}), Call([this, hand, s] {
                                  hand->setTexture("HStyle_Utool4.png");
                                  styleHair_->setTexture(s->hair);
                              }),
                              Delay(0.5), Call([this, t, counter] {
                                  GoHome(*t, [this, t, counter] {
                                      t->hand->setRotation(0);
                                      AfterSweep(counter);
                                  });
                              })}));
}

// What follows a sweep, by the counter it reached.
void BoyHairStyle::AfterSweep(int counter) {
    Sprite* comb = tools_[kSecondComb].hand;
    switch (counter) {
        case 1:
            cutLine_->setTexture("HStyle_Line1.png");
            cutLine_->setPosition(kSecondLineAt);
            cutLine_->setVisible(true);
            comb->setFlippedX(false);
            After(0.5, [this] { ShowIndication(kSecondComb); });
            break;
        case 2:
            arrow_->setVisible(true);
            After(0.5, [this] { ShowIndication(kSecondComb); });
            break;
        case 3:
            arrow_->setVisible(true);
            arrow_->setFlippedX(true);
            comb->setFlippedX(false);
            After(0.5, [this] { ShowIndication(kSecondComb); });
            break;
        case 4:
            overlay_->setOpacity(255);
            cutLine_->setTexture("HStyle_Line2.png");
            cutLine_->setPosition(kFirstLineAt);  // the first trimmer pass runs with the line hidden
            PanelInThenArm(kTrimmer);
            break;
        case 7:
            comb->setFlippedX(false);
            After(0.5, [this] { ShowIndication(kScissors); });
            break;
        case 9:
            SinkPage({tools_[kSecondComb].tray, tools_[kTrimmer].tray, tools_[kScissors].tray}, 1);
            RisePage({tools_[kPowder].tray}, 1.5, 0.2, [this] { ShowIndication(kPowder); });
            break;
        default:
            break;
    }
}

// ---- trimmer ----------------------------------------------------------------------------------------

// On the cut line the trimmer fades the style hair 2 a move over the overlay, its hair
// particles running; off the line they stop.
void BoyHairStyle::MoveTrimmer() {
    if (!Meets(probe_, target_)) {
        trimmerOn_ = false;
        trimmerFx_->stopSystem();
        return;
    }
    if (!trimmerOn_) {
        trimmerFx_->setVisible(true);
        trimmerFx_->resetSystem();
        trimmerOn_ = true;
    }
    if (styleHair_->opacity() >= 11) {
        styleHair_->setOpacity(styleHair_->opacity() - 2);
        AddProgress(0.8f);
        return;
    }
    EndTrimmerPass();
}

void BoyHairStyle::EndTrimmerPass() {
    styleHair_->setOpacity(0);
    SetState(kTrimmer, kStepDone);
    Burst(target_->position());
    StopLoop();
    cutLine_->setVisible(false);
    trimmerOn_ = false;
    trimmerFx_->setVisible(false);
    trimmerFx_->stopSystem();
    PanelOut();
    GoHome(tools_[kTrimmer], [this] { AfterTrimmerPass(); });
}

// The style hair takes the overlay's cut; the first pass brings a second, along the moved line.
void BoyHairStyle::AfterTrimmerPass() {
    styleHair_->setOpacity(255);
    cutLine_->setTexture("HStyle_Line1.png");
    cutLine_->setPosition(kSecondLineAt);
    if (combPass_ == 4) {
        combPass_ = 5;
        cutLine_->setVisible(true);
        styleHair_->setTexture("HStyle_BoyHairS11_6.png");
        overlay_->setTexture("HStyle_BoyHairS11_7.png");
        PanelIn();
        After(0.51, [this] { ShowIndication(kTrimmer); });
        return;
    }
    combPass_ = 6;
    styleHair_->setTexture("HStyle_BoyHairS11_7.png");
    overlay_->setOpacity(0);
    After(1, [this] { ShowIndication(kSecondComb); });
}

// ---- scissors and powder --------------------------------------------------------------------------

// The scissors' own box on the target starts their cut across the fringe, on their own.
void BoyHairStyle::MoveScissors() {
    Tool* t = &tools_[kScissors];
    Sprite* hand = t->hand;
    if (!Meets(hand, target_)) return;
    SetState(kScissors, kStepDone);
    auto startCutting = Call([this, hand] {
        hand->runAction(Tagged(RepeatForever(Animate({"Beard_BtmUTool5_1.png", "Beard_BtmUTool5.png"}, 0.15)),
                               kTagScissorsFrames));
        StartLoop("ScissorCut.mp3");
    });
    auto cut = Call([this, hand] {
        Burst(target_->position());
        combPass_ = 8;
        styleHair_->setTexture("HStyle_BoyHairS11_9.png");
        StopLoop();
        hand->stopActionByTag(kTagScissorsFrames);  // the frames alone: this sequence runs on
        hand->setTexture("Beard_BtmUTool5.png");
    });
    auto home =
        Call([this, t] { GoHome(*t, [this] { After(0.5, [this] { ShowIndication(kSecondComb); }); }); });
    hand->runAction(Sequence({Spawn({RotateTo(0.5, -90), MoveTo(0.5, kScissorsStart)}), startCutting,
                              MoveTo(1.5, kScissorsEnd), cut, home}));
}

// The powder tool's own box on the target starts its shake; the celebration follows.
void BoyHairStyle::MovePowder() {
    Tool* t = &tools_[kPowder];
    Sprite* hand = t->hand;
    if (!Meets(hand, target_)) return;
    SetState(kPowder, kStepDone);
    auto shake = Sequence(
        {MoveBy(0.2, {-20, -20}), MoveBy(0.2, {20, 20}), MoveBy(0.2, {-20, -20}), MoveBy(0.2, {20, 20})});
    auto home = Call([this, t] { GoHome(*t, [this, t] { SinkAndCelebrate({t->tray}); }); });
    hand->runAction(
        Sequence({Spawn({RotateTo(0.5, -115), MoveTo(0.5, kPowderAt)}),
                  Call([this] { StartLoop("PowderSound.mp3"); }), shake, Call([this] { StopLoop(); }),
                  RotateTo(0.3, 0), Call([this] { Burst(target_->position()); }), home}));
}
