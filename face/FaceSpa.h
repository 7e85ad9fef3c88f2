// The face spa, one scene for both characters: pluck the brows, eye patches, pimples, a face pack,
// eye pads and steam, wipe, shower, towel and gel. BoyFaceSpa and GirlFaceSpa give their table.
#pragma once

#include <array>
#include <string>

#include "frame/ActivityScene.h"

// What differs between the boy's and the girl's face spa. Points on the character are in the
// character picture's own space.
struct FaceSpaLook {
    Who who;
    const char* maskFormat;  // "%d" is the pack (0 after the steam)
    eng::Vec2 mask;
    std::array<eng::Vec2, 5> pimples;
    std::array<eng::Vec2, 8> browHairs;
    eng::Vec2 darkCircles;
    bool darkCirclesUnderClosedEyes;  // made before the closed eyes, so they cover them
    eng::Vec2 noseDust;
    std::array<eng::Vec2, 2> patches;
    std::array<eng::Vec2, 2> pads;
    std::array<eng::Vec2, 2> gelBlobs;
    std::array<eng::Vec2, 2> patchTargets;     // the first and second patch
    std::array<eng::Vec2, 2> patchOffTargets;  // the taps that take them off
    eng::Vec2 showerTarget;                    // the shower and the towel
    bool hairCap;                              // the girl wears "GFacial_Cap.png" over hidden hair
};

class FaceSpa : public ActivityScene {
  public:
    // The step numbers, in the order they come up: the tool steps from 1, the patches' taps and the
    // pack's choice from 31.
    enum Step : int {
        kTweezer = 1,      // pluck the eight brow hairs
        kPatches = 2,      // the two eye patches on
        kPatchesOff = 31,  // tap them off after the timer clock
        kExtractor = 3,    // the five pimples
        kPackBox = 4,      // tap the pack box
        kPackChoice = 32,  // pick a pack in the pop-up
        kPads = 5,         // the two eye pads on
        kSteamer = 6,
        kSponge = 7,
        kShower = 8,
        kTowel = 9,
        kGelTube = 10,  // tap the tube, then the spot (twice)
        kGelSpot = 11,
        kGelRub = 12,  // the finger rubs the two blobs in
    };

    FaceSpa(const char* className, const FaceSpaLook& look);
    void ShowIndication(int n) override;

    // Read-only views for tests.
    eng::Sprite* browHair(int i) const { return brows_[i]; }      // 1..8
    eng::Sprite* pimple(int i) const { return pimples_[i]; }      // 1..5
    eng::Sprite* facePatch(int i) const { return patches_[i]; }   // 1..2
    eng::Sprite* facePad(int i) const { return pads_[i]; }        // 1..2
    eng::Sprite* platePad(int i) const { return platePads_[i]; }  // 1..2
    eng::Sprite* gelBlob(int i) const { return gel_[i]; }         // 1..2
    eng::Sprite* faceMask() const { return mask_; }
    eng::Sprite* darkCircles() const { return darkCircles_; }
    eng::Sprite* noseDust() const { return noseDust_; }
    eng::Sprite* spongeOverlay() const { return dirt_; }
    eng::Sprite* hairCap() const { return cap_; }
    const Tool& tweezer() const { return tweezer_; }
    const Tool& patchTool() const { return patch_; }
    const Tool& extractor() const { return extractor_; }
    const Tool& padTool() const { return pad_; }
    const Tool& steamer() const { return steamer_; }
    const Tool& sponge() const { return sponge_; }
    const Tool& shower() const { return shower_; }
    const Tool& towel() const { return towel_; }
    eng::Sprite* packBox() const { return packBox_; }
    eng::Sprite* gelTube() const { return tube_; }
    int showerMoves() const { return showerMoves_; }
    int dropCount() const { return dropCount_; }

  protected:
    void Build() override;
    bool PickUp(int n, eng::Vec2 p) override;
    void Move(int n, eng::Vec2 p) override;
    void Release(int n) override;

  private:
    void MakeFace();
    void MakeTrays();
    void MakeHandTools();
    void MakePackPopup();

    void MovePluck(eng::Vec2 p);
    void MovePatch(eng::Vec2 p);
    void MoveExtractor(eng::Vec2 p);
    void MovePad(eng::Vec2 p);
    void MoveSteamer(eng::Vec2 p);
    void MoveSponge(eng::Vec2 p);
    void MoveShower(eng::Vec2 p);
    void MoveTowel(eng::Vec2 p);
    void RubGel(eng::Vec2 p);

    bool TapSpot(int n, eng::Vec2 p);
    void TapPatchOff();
    void TapGelSpot();
    void PickPack(int box);

    eng::Vec2 ShowerTarget() const { return look_.showerTarget; }

    const FaceSpaLook& look_;
    eng::Sprite* mask_ = nullptr;
    std::array<eng::Sprite*, 6> pimples_{};
    std::array<eng::Sprite*, 9> brows_{};
    eng::Sprite* darkCircles_ = nullptr;
    eng::Sprite* noseDust_ = nullptr;
    std::array<eng::Sprite*, 3> patches_{};
    std::array<eng::Sprite*, 3> pads_{};
    std::array<eng::Sprite*, 3> gel_{};
    eng::Sprite* cap_ = nullptr;

    eng::Sprite* packBox_ = nullptr;
    eng::Sprite* padPlate_ = nullptr;
    eng::Sprite* tube_ = nullptr;
    std::array<eng::Sprite*, 3> platePads_{};
    eng::Sprite* spongeInBowl_ = nullptr;
    eng::Sprite* dirt_ = nullptr;

    Tool tweezer_, patch_, extractor_, pad_, steamer_, sponge_, shower_, towel_;
    int showerMoves_ = 0;
    int dropCount_ = 0;  // water drops shown, later dried
};
