// The hair colour, one scene for both characters: tap the empty bowl on the table, pick one of five
// colours in the pop-up, mix the dye in it from seven tools that come in on the side tray (the bowl,
// two powders, two tubes, a bottle and the mixer), then rub the dye over the hair with the brush. When
// the colour has set under the timer clock the scene hands over to a colour-wash visit of the same
// character's hair spa. BoyHairColor and GirlHairColor give their table.
#pragma once

#include <array>
#include <string>

#include "engine/particles.h"
#include "engine/sprite.h"
#include "frame/ActivityScene.h"
#include "frame/MixingBowl.h"

// The colour layers on the hair and the rub marker that fills each of them.
struct DyeMarkers {
    int count = 0;  // 2 to 4
    std::array<eng::Vec2, 4> points{};
    float scaleX = 1, scaleY = 1;
};

// What differs between the boy's hair colour and the girl's.
struct HairColorLook {
    Who who;
    // The colour layers and their markers for the hair style read at set-up.
    DyeMarkers (*markersFor)(int hairStyle);
    // Colour layer k (1..n) for the hair style and colour.
    std::string (*layerFile)(int hairStyle, int colour, int k);
};

class HairColor : public ActivityScene {
  public:
    // The steps, in the order they come. Tools 2 to 9 are numbered as the steps that take them.
    enum Step {
        kTableBowlStep = 1,  // a tap on the empty bowl on the table
        kColourStep = 31,    // the pick in the colour pop-up
        kBowlStep = 2,       // the empty bowl into the pop-up
        kFirstPowder = 3,
        kSecondPowder = 4,
        kFirstTube = 5,
        kSecondTube = 6,
        kBottle = 7,
        kMixer = 8,
        kDyeStep = 9,  // the dye brush on the hair
    };
    // A colour layer's tag once the dye has filled it.
    static constexpr int kFullTag = 1;

    HairColor(const char* className, const HairColorLook& look);
    void ShowIndication(int n) override;

    // Read-only views for tests and hosts.
    eng::Sprite* tableBowl() const { return tableBowl_; }
    eng::Sprite* tableBrush() const { return tableBrush_; }
    eng::Sprite* colourBowl() const { return colourBowl_; }
    eng::Sprite* sideTray() const { return sideTray_; }
    eng::Sprite* colourPicture(int i) const;  // 1..5, in the pop-up's boxes
    const mixing::MixingBowl& mixingBowl() const { return bowl_; }
    // The bowl layer a mixing step fills (3 to 7), or the mixed colour (8); null otherwise.
    eng::Sprite* bowlLayer(int step) const;
    eng::Sprite* trayTool(int step) const;  // 2 to 9 (9: the colour bowl)
    eng::Sprite* handTool(int step) const;  // 2 to 9 (9: the dye brush)
    eng::Sprite* bottleCap() const { return cap_; }
    eng::ParticleEffect* powderParticles(int step) const;  // 3 or 4
    eng::ParticleEffect* liquidParticles() const { return liquid_; }
    int colourLayerCount() const { return layerCount_; }
    eng::Sprite* colourLayer(int k) const;  // 1..n
    int colouredMarkers() const { return coloured_; }
    int hairStyleAtSetUp() const { return style_; }

  protected:
    void Build() override;
    bool PickUp(int n, eng::Vec2 p) override;
    void Move(int n, eng::Vec2 p) override;
    void Release(int n) override;

  private:
    // ---- set-up (HairColor.cpp) ----------------------------------------------------------------
    void MakeSalon();
    void MakeCustomer();
    void DressBoy();
    void DressGirl();
    void MakeColourLayers();
    void MakeColourPopup();
    void MakeTableAndTray();
    void MakeBowlLayers();
    void MakeTrayTools();
    void MakeHandTools();
    void MakePowderParticles();

    // ---- the table bowl and the colour ----------------------------------------------------------
    void TapTableBowl();
    bool PickColour(eng::Vec2 p);
    void Recolour(int colour);
    void BringSideTrayIn();

    // ---- mixing (HairColorMixing.cpp) ------------------------------------------------------------
    void MoveMixingTool(int n, eng::Vec2 p);
    void DropBowl();
    void BowlLanded();
    void RunFixedAnimation(int n);
    eng::ActionPtr PowderPour(int n);
    eng::ActionPtr TubeSqueeze(int n);
    eng::ActionPtr BottlePour();
    eng::ActionPtr MixerStir();
    void StartMixedColour();
    void TrayChange(int n);
    void CloseColourPopup();
    void ReleaseMixingTool(int n);

    // ---- dyeing and hand-over (HairColorDye.cpp) ---------------------------------------------------
    void TakeDyeBrush(eng::Vec2 p);
    void RubDye(eng::Vec2 p);
    void DyeDone();
    void SetColour();
    void HandOver();
    void ReleaseDyeBrush();

    const HairColorLook& look_;
    int style_ = 0;  // HairStyleNo at set-up (the boy's hair and colour layers)

    eng::Sprite* tableBowl_ = nullptr;
    eng::Sprite* tableBrush_ = nullptr;
    eng::Sprite* sideTray_ = nullptr;
    eng::Sprite* colourBowl_ = nullptr;
    eng::Sprite* cap_ = nullptr;
    std::array<eng::Sprite*, 6> colourPictures_{};  // 1..5
    mixing::MixingBowl bowl_;
    std::array<eng::Sprite*, kSteps + 1> bowlLayers_{};  // by mixing step, 3..8
    std::array<eng::Sprite*, 5> colourLayers_{};         // 1..4
    std::array<eng::ParticleEffect*, 5> powderFx_{};     // by step, 3 and 4
    eng::ParticleEffect* liquid_ = nullptr;              // made when the bottle pours
    std::array<Tool, kSteps + 1> tools_{};               // by step, 2..9
    int layerCount_ = 0;
    int coloured_ = 0;  // colour layers that are full
};
