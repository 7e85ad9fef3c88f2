/*
 * Drives two clocks with engine actions instead of per-frame updates. The wall clock reads the
 * time once, sets its hands and lets endless rotations carry them on. The timer clock is one
 * sequence on its own sprite, which slides in, starts the hands and the loop sound, slides out and
 * reports back. Each needs Make before anything else.
 */
#include "frame/Clocks.h"

#include <utility>

#include "engine/action.h"
#include "engine/local_time.h"
#include "frame/ActivityScene.h"
#include "shell/GeneratorClass2.h"

using namespace eng;

// ---- the wall clock ---------------------------------------------------------------------------------

void WallClock::Make() {
    face_ = scene_.Pic(&scene_, "Cmn_ClkFrnt.png", {384, 820});
    const Vec2 c = Gen.GetCenter(face_);
    scene_.Pic(face_, "Cmn_ClkCenter.png", c);
    hourHand_ = scene_.Pic(face_, "Cmn_Clk1.png", c);
    secondsHand_ = scene_.Pic(face_, "Cmn_Clk2.png", c);
    scene_.Pic(face_, "Cmn_ClkDot.png", c);
    // The pivot lies a fifth of the way up the picture, and setting it puts that point on the
    // face's centre, where the hand was placed.
    hourHand_->setAnchorPoint({0.5f, 0.2f});
    secondsHand_->setAnchorPoint({0.5f, 0.2f});

    const LocalTime now = localTimeNow();  // read once; the hands keep time by turning
    hourHand_->setRotation(float(HourHandStart(now.hour, now.minute)));
    // 43200 s is twelve hours, one full turn of the hour hand.
    hourHand_->runAction(RepeatForever(RotateBy(43200, 360)));
    secondsHand_->setRotation(float(now.second * 6));
    secondsHand_->runAction(RepeatForever(RotateBy(60, 360)));
}

int WallClock::HourHandStart(int hour, int minute) {
    int h = hour > 12 ? hour - 12 : hour;
    // 15:41 gives 3 x 30 + 20 = 110 degrees; 12:00 gives 360, which looks the same as 0.
    return h * 30 + minute / 2;
}

// ---- the timer clock --------------------------------------------------------------------------------

void TimerClock::Make() {
    clock_ = scene_.Pic(&scene_, "Cmn_BClk.png", {-416, 512}, 10);
    const Vec2 c = Gen.GetCenter(clock_);
    small_ = scene_.Pic(clock_, "Cmn_BClkSA.png", c);
    big_ = scene_.Pic(clock_, "Cmn_BClkBA.png", c);
    small_->setAnchorPoint({0.5f, 0.05f});
    big_->setAnchorPoint({0.5f, 0.05f});
    scene_.Pic(clock_, "Cmn_BClkC.png", c);
}

void TimerClock::Run(std::function<void()> atTick, std::function<void()> parked) {
    scene_.dim_->runAction(FadeIn(0.2));
    auto tick = Call([this, atTick = std::move(atTick)] {
        scene_.StartLoop("Cmn_ClockSFX.mp3");
        // Both hands turn for 4 s, the small one 60 degrees in all and the big one two full turns.
        small_->runAction(Repeat(RotateBy(2, 30), 2));
        big_->runAction(Repeat(RotateBy(2, 360), 2));
        if (atTick) atTick();
    });
    // The tick starts at 0.7 s and the way out at 5.2 s. The two moves cancel out, so the clock
    // ends where it began and can run again.
    clock_->runAction(Sequence({EaseBackOut(MoveBy(0.5, {800, 0})), Delay(0.2), tick, Delay(4.5),
                                Call([this] { scene_.StopLoopSound(); }), EaseBackIn(MoveBy(0.5, {-800, 0})),
                                Call([this, parked = std::move(parked)] {
                                    scene_.dim_->runAction(FadeOut(0.2));
                                    if (parked) parked();
                                })}));
}

// Run leaves the small hand 60 degrees further on, so a new run starts from zero only after this.
void TimerClock::ResetHands() {
    small_->setRotation(0);
    big_->setRotation(0);
}
