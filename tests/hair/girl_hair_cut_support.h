// Driving the girl's hair cut through touches on the headless engine. Finger points are worked out
// from the scene's nodes at run time: where a tool's working part must be, less its offset.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "hair/GirlHairCut.h"
#include "shell/GameState.h"
#include "shell/GeneratorClass2.h"
#include "tests/support/game/GameHost.h"

namespace haircuttest {

using eng::Node;
using eng::Sprite;
using eng::Vec2;

inline std::string PictureOf(const Node* n) {
    auto* s = dynamic_cast<const Sprite*>(n);
    return s ? s->file() : std::string();
}

class HairCutRun {
  public:
    // The loading screen opens the scene under the girl's LEVEL 4, or the test opens it at once.
    explicit HairCutRun(bool fromLoadingScreen = false) {
        if (fromLoadingScreen) {
            gh.launchAt(2, 4);
            EXPECT_TRUE(gh.runUntilScene("GirlHairCut", 7));
        } else {
            CHARNO = 2;
            gh.open(&GirlHairCut::createScene);
        }
        hc = dynamic_cast<GirlHairCut*>(gh.layer());
    }

    // ---- reading the scene ----------------------------------------------------------------------
    int State(int n) const { return hc->StepState(n); }
    bool WaitArmed(int n, double timeout = 10) {
        const bool armed = gh.runUntil([&] { return State(n) == kStepArmed; }, timeout);
        gh.step();
        return armed;
    }
    Vec2 At(const Node* n) const {
        return hc->convertToNodeSpace(n->parent()->convertToWorldSpace(n->position()));
    }
    Vec2 Target() const { return hc->targetArea()->position(); }
    Vec2 Marker(int i) const { return hc->rubMarker(i)->position(); }
    Vec2 Tray(int k) const { return hc->tool(k).tray->position(); }
    Sprite* Hand(int k) const { return hc->tool(k).hand; }
    float Bar() const { return hc->progressBar()->percentage(); }
    std::string Hair() const { return PictureOf(hc->character().hair); }
    std::string Overlay() const { return PictureOf(hc->hairOverlay()); }
    int OverlayOpacity() const { return hc->hairOverlay()->opacity(); }
    Node* HintNode() const { return hc->getChildByTag(kHintTag); }
    int Hints() const {
        int n = 0;
        for (const Node* c : hc->children()) n += c->tag() == kHintTag;
        return n;
    }
    int BurstsAt(Vec2 p) const {
        int n = 0;
        for (const Node* c : hc->children())
            n += c->zOrder() == 50 && dynamic_cast<const eng::ParticleEffect*>(c) && c->position() == p;
        return n;
    }
    int LoopsPlaying() {
        int n = 0;
        for (const auto& [id, sound] : gh.audio().sounds())
            n += sound.loop && sound.state == eng::RecordingAudio::State::Playing &&
                 sound.file != "BGMUSIC.mp3";
        return n;
    }
    bool LoopPlaying(const std::string& file) {
        for (const auto& [id, sound] : gh.audio().sounds())
            if (sound.file == file && sound.loop && sound.state == eng::RecordingAudio::State::Playing)
                return true;
        return false;
    }

    // ---- touching -------------------------------------------------------------------------------
    void Down(Vec2 p) { gh.downL(p.x, p.y); }
    void Move(Vec2 p) { gh.moveL(p.x, p.y); }
    void Up(Vec2 p) { gh.upL(p.x, p.y); }
    void Tap(Vec2 p) { gh.tapL(p.x, p.y); }
    // `times` moves at p, alternating with a point 1 to its right so that each one is a real move.
    void MoveTimes(Vec2 p, int times) {
        for (int i = 0; i < times; ++i) Move(i % 2 ? p + Vec2{1, 0} : p);
    }

    // Where the finger goes so that the tool's probe (finger + offset) sits on p.
    Vec2 FingerFor(int k, Vec2 p) const { return p - hc->tool(k).probeOffset; }

    // Takes tool k from its tray, makes `moves` moves with the probe on p, and lifts.
    void Work(int k, Vec2 probeAt, int moves) {
        Down(Tray(k));
        MoveTimes(FingerFor(k, probeAt), moves);
        Up(FingerFor(k, probeAt));
    }
    void Spray(int contacts) { Work(1, Marker(1), contacts); }
    void Dry(int contacts) { Work(2, Marker(1), contacts); }
    // The comb's own picture on marker 1.
    void Comb(int moves) { Work(3, Marker(1), moves); }
    void Trim() { Work(4, Target(), 1); }
    // On the trimmer, then to the right in steps of 10 until x0 + `to`.
    void Slide(float to = 61) {
        const Vec2 grip = Hand(4)->position();
        Down(grip);
        for (float dx = 10; dx < to; dx += 10) Move(grip + Vec2{dx, 0});
        Move(grip + Vec2{to, 0});
        Up(grip + Vec2{to, 0});
    }
    void SecondComb(int moves) { Work(5, Target(), moves); }
    void Scissors(int moves) { Work(6, Marker(1), moves); }
    // One tube tap and one blob tap.
    void OneBlob() {
        ASSERT_TRUE(WaitArmed(7));
        Tap(Target());
        ASSERT_TRUE(WaitArmed(32, 1));
        Tap(Target());
    }
    // Once the rub is armed: the finger on blob i's marker for `moves` moves, then lifted.
    void Rub(int i, int moves) {
        ASSERT_TRUE(WaitArmed(33, 1));
        Down(Marker(i));
        MoveTimes(Marker(i), moves);
        Up(Marker(i));
    }

    // ---- whole phases ---------------------------------------------------------------------------
    void PlayUpToTheCut() {
        ASSERT_TRUE(WaitArmed(1));
        Spray(124);
        ASSERT_TRUE(WaitArmed(2));
        Dry(124);
        ASSERT_TRUE(WaitArmed(3));
        Comb(60);
    }
    void PlayBothSlides() {
        for (int side = 1; side <= 2; ++side) {
            ASSERT_TRUE(WaitArmed(4));
            Trim();
            ASSERT_TRUE(WaitArmed(31, 1));
            Slide();
        }
    }
    void PlayBothCombs() {
        for (int side = 1; side <= 2; ++side) {
            ASSERT_TRUE(WaitArmed(5));
            SecondComb(100);
        }
    }
    void PlayUpToGel() {
        PlayUpToTheCut();
        PlayBothSlides();
        PlayBothCombs();
        ASSERT_TRUE(WaitArmed(6));
        Scissors(100);
    }
    void PlayUpToRub() {
        PlayUpToGel();
        for (int i = 0; i < 4; ++i) OneBlob();
        ASSERT_TRUE(WaitArmed(33));
    }

    gametest::GameHost gh;
    GirlHairCut* hc = nullptr;
};

}  // namespace haircuttest
