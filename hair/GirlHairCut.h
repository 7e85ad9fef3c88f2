// The girl's hair cut (her fourth activity): spray the hair wet, dry it into frizz and comb it out;
// slide the trimmer along a cut line on the left and then on the right; comb each side; cut with the
// scissors; put four gel blobs on, tapping the tube before each, and rub them in with the finger.
#pragma once

#include <array>
#include <memory>

#include "hair/GirlHairScene.h"

class GirlHairCut : public GirlHairScene {
  public:
    // The steps. Tools 1 to 7 are numbered as the steps that take them from the tray.
    enum Step {
        kSpray = 1,
        kDryer,
        kComb,
        kTrimmer,
        kSecondComb,
        kScissors,
        kGelTube,       // only tapped: it has no hand picture
        kSlide = 31,    // the trimmer slides along the cut line
        kGelBlob = 32,  // a tap on the spot of the next gel blob
        kGelRub = 33,   // the finger rubs the blobs in
    };
    static constexpr int kTools = kGelTube;

    static eng::ScenePtr createScene();
    static std::unique_ptr<GirlHairCut> create();
    GirlHairCut();

    void ShowIndication(int n) override;

    // Read-only views for tests.
    const Tool& tool(int k) const { return tools_[k]; }      // 1..7 (7 has no hand)
    eng::Sprite* gelBlob(int i) const { return blobs_[i]; }  // 1..4
    eng::Sprite* cutLine() const { return cutLine_; }
    eng::ParticleEffect* sprayParticles() const { return spray_; }
    int cutSide() const { return cutSide_; }

  protected:
    void Build() override;
    bool PickUp(int n, eng::Vec2 p) override;
    void Move(int n, eng::Vec2 p) override;
    void Release(int n) override;

  private:
    void MakeGirl();
    void MakeTools();

    bool TakeTrayTool(int k, eng::Vec2 p);
    bool StartSlide(eng::Vec2 p);
    bool TapTarget(int n, eng::Vec2 p);

    void MoveSpray(eng::Vec2 p);
    void MoveDryer(eng::Vec2 p);
    void MoveComb(eng::Vec2 p);
    void MoveTrimmer(eng::Vec2 p);
    void MoveSlide(eng::Vec2 p);
    void SlideDone();
    void MoveSecondComb(eng::Vec2 p);
    void SecondCombDone();
    void MoveScissors(eng::Vec2 p);
    void TubeTapped();
    void BlobTapped();
    void MoveGelRub(eng::Vec2 p);
    void GelRubDone();

    // The spray and the scissors rest on their own picture once their frame animation stops.
    void StopFrames(int k);
    int FirstBlobLeft() const;  // 1..4, or 0 when every blob is rubbed in

    std::array<Tool, kTools + 1> tools_;   // 1..7
    std::array<eng::Sprite*, 5> blobs_{};  // 1..4
    eng::Sprite* cutLine_ = nullptr;
    eng::ParticleEffect* spray_ = nullptr;
    int cutSide_ = 1;
};
