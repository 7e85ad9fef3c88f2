// The boy's beard style (his third activity): pick a style, then spray, foam, shower and towel the
// beard, cut along the guide, trim it to the picked shape (or, for the clean shave, spray, foam and
// shave it off), dab and rub in beard gel, shower and towel again, and rub in face gel.
#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "face/BeardStyles.h"
#include "frame/ActivityScene.h"
#include "frame/WaterDrops.h"

class BoyBeardStyle : public ActivityScene {
  public:
    // The step numbers. Tool k is step k's (the gel tubes, tools 7 and 10, have a tray picture only:
    // tool 7's tube is tapped in step kGelTube); the taps, rubs and the style choice come from 31.
    enum Step : int {
        kSpray = 1,
        kFoam = 2,
        kShower = 3,
        kTowel = 4,
        kScissors = 5,
        kTrimmer = 6,
        kGelDab = 7,  // tap the spot: a beard-gel blob grows there
        kSecondShower = 8,
        kSecondTowel = 9,
        kFaceGelTube = 10,
        kShaveSpray = 11,  // the clean shave's spray, foam and razor
        kShaveFoam = 12,
        kRazor = 13,
        kGelTube = 31,
        kGelRub = 32,  // the finger rubs the beard gel in
        kFaceGelDab = 33,
        kFaceGelRub = 34,
        kStyle = 35,  // pick a style in the pop-up
    };

    static eng::ScenePtr createScene();
    static std::unique_ptr<BoyBeardStyle> create();
    BoyBeardStyle();
    void ShowIndication(int n) override;

    // Read-only views for tests.
    const Tool& tool(int k) const { return tools_[k]; }  // 1..13; 7 and 10 have a tray picture only
    eng::Sprite* beardShape() const { return shape_; }
    eng::Sprite* cutGuide() const { return cutGuide_; }
    eng::Sprite* creamLayer() const { return cream_; }
    eng::Sprite* faceBlob(int i) const { return blobs_[i]; }      // 1 left, 2 right
    eng::Sprite* foamSpot(int i) const { return foam_[i]; }       // 1..50
    eng::Sprite* charDrop(int i) const { return charDrops_[i]; }  // 1..8
    eng::Sprite* styleBox(int i) const { return popupBox(i); }    // 1..10
    eng::ParticleEffect* trimmerHair() const { return trimmerHair_; }
    int dropCount() const { return dropCount_; }
    int showerMoves() const { return showerMoves_; }
    int trimmerParticles() const { return trimmerParticles_; }

  protected:
    void Build() override;
    bool PickUp(int n, eng::Vec2 p) override;
    void Move(int n, eng::Vec2 p) override;
    void Release(int n) override;

  private:
    void MakeBoy();
    void MakeCharDrops();
    void MakeStylePopup();
    void MakeTools();

    void PickStyle(int box);
    void Take(int n, eng::Vec2 p);
    bool TapTube(int n, eng::Vec2 p);
    bool TapBlob(int n, eng::Vec2 p);
    void StopFrames(int k);

    void MoveSpray(int n, eng::Vec2 p);
    void MoveFoam(int n, eng::Vec2 p);
    void MoveShower(eng::Vec2 p);
    void MoveTowel(eng::Vec2 p);
    void MoveScissors(eng::Vec2 p);
    void MoveTrimmer(eng::Vec2 p);
    void RubGel(eng::Vec2 p);
    void MoveSecondShower(eng::Vec2 p);
    void MoveSecondTowel(eng::Vec2 p);
    void RubFaceGel(eng::Vec2 p);
    void MoveRazor(eng::Vec2 p);

    void ToPage2();
    void AfterScissors();
    void EnterCleanShave();
    void ToPage3(const std::vector<eng::Node*>& outgoing);
    void StopTrimmerHair();

    bool CleanShave() const { return BeardStyleFor(style_).cleanShave; }
    eng::Rect SpotBox(const eng::Node* spot) const;
    std::vector<eng::Node*> Trays(std::initializer_list<int> ks) const;

    int style_ = 1;
    std::array<Tool, kBeardTools + 1> tools_{};  // by tool number; [0] unused
    eng::Sprite* shape_ = nullptr;
    eng::Sprite* cutGuide_ = nullptr;
    eng::Sprite* cream_ = nullptr;
    std::array<eng::Sprite*, 3> blobs_{};
    std::array<eng::Sprite*, 9> charDrops_{};
    std::array<waterdrops::Draws, 9> twinkleDraws_{};  // each character drop's two draws
    std::array<eng::Sprite*, 51> foam_{};
    eng::ParticleEffect* trimmerHair_ = nullptr;  // runs only while the trimmer is on the beard
    int dropCount_ = 0;
    int showerMoves_ = 0;
    int trimmerParticles_ = 0;
};
