// The girl's hair style (her sixth activity): pick a style, then spray, dry, comb in five sub-steps
// with two series of hair sections from the side tray, curl both sides and comb the picked style in.
// Every hair picture follows HairColorNo; the pick only sets HairStyleNo until the final comb.
#pragma once

#include <array>
#include <memory>

#include "hair/GirlHairScene.h"

class GirlHairStyle : public GirlHairScene {
  public:
    // The steps. Tools 1 to 5 are numbered as the steps that take them from the tray.
    enum Step {
        kSpray = 1,
        kDryer,
        kComb,  // comb sub-steps 1 to 5
        kCurler,
        kFinalComb,
        kStylePick = 31,  // the pick in the style pop-up
        kSection = 32,    // a hair section from the side tray onto the head
        kCurlPull = 33,   // the curler pulled up and down
    };
    // A head section's tag once it is placed, until the second series makes way for the first.
    static constexpr int kPlacedTag = 1;

    static eng::ScenePtr createScene();
    static std::unique_ptr<GirlHairStyle> create();
    GirlHairStyle();

    void ShowIndication(int n) override;

    // Read-only views for tests.
    eng::Sprite* headSection(int i) const { return sections_[i]; }  // 1..3
    eng::Sprite* trayPiece(int i) const { return pieces_[i]; }      // 1..3
    const Tool& tool(int k) const { return tools_[k]; }             // 1..5
    eng::Sprite* extraBackHair() const { return extraBack_; }
    eng::Sprite* sideTray() const { return sideTray_; }
    eng::Sprite* handSection() const { return section_.hand; }
    eng::Sprite* curlerCover() const { return cover_; }
    eng::Sprite* curlCopy() const { return curlCopy_; }
    eng::Sprite* stylePicture(int i) const { return icons_[i]; }  // 1..10
    int combSubStep() const { return combSubStep_; }

  protected:
    void Build() override;
    bool PickUp(int n, eng::Vec2 p) override;
    void Move(int n, eng::Vec2 p) override;
    void Release(int n) override;

  private:
    void MakeGirl();
    void MakeStylePopup();
    void MakeSideTray();
    void MakeTools();

    void PickStyle(int box);
    bool TakeTrayTool(int k, eng::Vec2 p);
    bool TakeSection(eng::Vec2 p);
    bool TakePull(eng::Vec2 p);

    void MoveSpray(eng::Vec2 p);
    void MoveDryer(eng::Vec2 p);
    void MoveComb(eng::Vec2 p);
    void RubFrizz();
    void DropComb();
    void Sweep();
    void AfterSweep();
    void MoveSection(eng::Vec2 p);
    void SectionPlaced(int k);
    void MoveCurler(eng::Vec2 p);
    void MovePull(eng::Vec2 p);
    void PullSideDone();
    void MoveFinalComb(eng::Vec2 p);

    void StopSprayFrames();
    void CurlerHome(std::function<void()> then);
    eng::Vec2 PieceInScene(int i) const;
    void SetCurlerY(float y);

    std::array<eng::Sprite*, 4> sections_{};  // 1..3, on the head
    std::array<eng::Sprite*, 4> pieces_{};    // 1..3, on the side tray
    std::array<eng::Sprite*, 11> icons_{};    // 1..10
    std::array<Tool, kFinalComb + 1> tools_;  // by step, 1..5
    Tool section_;                            // the hand section and the tray piece it came from
    eng::Sprite* extraBack_ = nullptr;
    eng::Sprite* curlCopy_ = nullptr;
    eng::Sprite* sideTray_ = nullptr;
    eng::Sprite* cover_ = nullptr;
    eng::ParticleEffect* spray_ = nullptr;
    int combSubStep_ = 1;
};
