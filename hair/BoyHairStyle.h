// The boy's hair style: pick a style in the pop-up, spray the hair wet, dry it and comb the old hair
// away. Style 11 goes on: four passes of a second comb, two trimmer passes along the cut line, a fifth
// pass and the scissors, a last pass and the powder. Its Next leads to the hair colour.
#pragma once

#include <array>
#include <memory>

#include "engine/particles.h"
#include "frame/ActivityScene.h"

class BoyHairStyle : public ActivityScene {
  public:
    // The steps. Tools 1 to 7 are numbered as the steps that take them from the tray.
    enum Step {
        kSpray = 1,
        kDryer,
        kComb,
        kSecondComb,
        kTrimmer,
        kScissors,
        kPowder,
        kStylePick = 31,  // the pick in the style pop-up
        kCombTap = 32,    // the tap on the parked second comb
    };
    static constexpr int kTools = kPowder;

    static eng::ScenePtr createScene();
    static std::unique_ptr<BoyHairStyle> create();
    BoyHairStyle();

    void ShowIndication(int n) override;

    // Read-only views for tests.
    const Tool& tool(int k) const { return tools_[k]; }  // 1..7
    eng::Sprite* oldHair() const { return ch_.hair; }
    eng::Sprite* styleHair() const { return styleHair_; }
    eng::Sprite* hairOverlay() const { return overlay_; }
    eng::Sprite* cutLine() const { return cutLine_; }
    eng::Sprite* guideArrow() const { return arrow_; }
    eng::ParticleEffect* sprayParticles() const { return tools_[kSpray].particles; }
    eng::ParticleEffect* trimmerParticles() const { return trimmerFx_; }
    bool trimmerParticlesOn() const { return trimmerOn_; }
    int combPass() const { return combPass_; }
    int dropCounter() const { return dropCounter_; }

  protected:
    void Build() override;
    bool PickUp(int n, eng::Vec2 p) override;
    void Move(int n, eng::Vec2 p) override;
    void Release(int n) override;

  private:
    // Set-up.
    void MakeHairAndFace();
    void MakeStylePopup();
    void MakeTools();

    // The main path.
    void PickStyle(int box);
    void MoveSpray();
    void MoveDryer();
    void MoveComb();
    void AfterComb();
    void StopSprayFrames();

    // The style-11 branch.
    void MoveSecondComb();
    bool TapParkedComb(eng::Vec2 p);
    void Sweep();
    void AfterSweep(int counter);
    void MoveTrimmer();
    void EndTrimmerPass();
    void AfterTrimmerPass();
    void MoveScissors();
    void MovePowder();
    eng::Vec2 CutLineSpot() const { return ScenePoint(cutLine_); }

    std::array<Tool, kTools + 1> tools_;  // 1..7
    eng::Sprite* styleHair_ = nullptr;
    eng::Sprite* overlay_ = nullptr;
    eng::Sprite* cutLine_ = nullptr;
    eng::Sprite* arrow_ = nullptr;
    eng::ParticleEffect* trimmerFx_ = nullptr;
    int combPass_ = 0;
    bool trimmerOn_ = false;  // the trimmer's hair particles run (only while it is on the cut line)
    int dropCounter_ = 0;     // water drops shown by the spray, later dried
};
