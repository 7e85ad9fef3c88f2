// The facial, shared by the boy and the girl: the customer's dusty face, the face-pack pop-up where a
// recipe is picked and mixed, then the pack brushed on, left on under the timer clock, sponged off,
// rinsed with the shower and dried with the towel. The girl first gets her hair cap on. Its steps are
// named in face/FacialSteps.h.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "face/FacePackRecipes.h"
#include "face/FacialSteps.h"
#include "frame/ActivityScene.h"
#include "frame/MixingBowl.h"

// What differs between the boy's facial and the girl's.
struct FacialLook {
    Who who;
    std::array<eng::Vec2, 5> pimples;  // on the character
    std::array<eng::Vec2, 8> browHairs;
    eng::Vec2 darkCircles, noseDust;
    const char* faceDust;
    eng::Vec2 faceDustAt;
    const char* faceMask;  // the mask picture at set-up, before a recipe is picked
    eng::Vec2 faceMaskAt;
    eng::Vec2 tableBowlAt, tableBrushAt;  // the girl's table page waits below the screen
    bool hairCap;                         // the girl's cap step comes first
    bool honeyBurstOnLanding;             // the girl's honey spoonful bursts as it lands
};

class FacialScene : public ActivityScene {
  public:
    void ShowIndication(int n) override;

    // Views for tests and hosts.
    int recipe() const { return recipe_; }
    int spoonfulCount() const { return spoonfuls_; }
    int dropCount() const { return dropCount_; }
    int showerMoves() const { return showerMoves_; }
    eng::Sprite* faceMask() const { return faceMask_; }
    eng::Sprite* faceDust() const { return faceDust_; }
    eng::Sprite* tableBowl() const { return tableBowl_; }
    eng::Sprite* tableBrush() const { return tableBrush_; }
    eng::Sprite* hairCap() const { return cap_; }
    eng::Sprite* maskBowl() const { return maskBowl_; }
    eng::Sprite* spoon() const { return spoon_; }
    eng::Sprite* spoonful() const { return spoonful_; }
    eng::Sprite* sideTray() const { return sideTray_; }
    eng::Sprite* dirtOverlay() const { return dirtOverlay_; }
    eng::Sprite* spongeInDish() const { return spongeInDish_; }
    eng::Sprite* mixAnimation() const { return mixAnim_; }
    eng::ProgressBar* tomatoLevel() const { return tomatoLevel_; }
    const mixing::MixingBowl& mixingBowl() const { return bowl_; }
    // The bowl layer an ingredient step fills (coffee, fennu, sugar, rose water, turmeric, coconut
    // oil, curd, honey), or null.
    eng::Sprite* layerOf(int step) const;
    // The ingredient bowl of a spoon step, or null.
    eng::Sprite* ingredientBowl(int step) const;
    // The tray and hand pictures of a step's tool (a spoon step's are both the spoon).
    eng::Sprite* trayTool(int step) const;
    eng::Sprite* handTool(int step) const;

  protected:
    FacialScene(std::string className, const FacialLook& look);

    void Build() override;
    bool PickUp(int n, eng::Vec2 p) override;
    void Move(int n, eng::Vec2 p) override;
    void Release(int n) override;

  private:
    // ---- set-up (FacialScene.cpp) ------------------------------------------------------------
    void MakeSalon();
    void MakeCustomer();
    void MakeFaceLayers();
    void MakeTablePage();
    void MakeHairCapTools();
    void MakeTreatmentTools();
    void MakePourParticles();
    eng::ParticleEffect* StoppedParticles(eng::Node* on, const char* file, eng::Vec2 at, float turn,
                                          int z = 0);
    bool IsSpoonStep(int n) const;

    // ---- the table bowl and the hair cap ----------------------------------------------------
    void TapTableBowl();
    void MoveCap(eng::Vec2 p);
    void CapOn();

    // ---- recipes and mixing (FacialMixing.cpp) ----------------------------------------------------
    void MakeMixingCorner();
    void MakePackPopup();
    void MakeIngredientTools();
    void MakeBowlLayers();
    bool PickRecipe(eng::Vec2 p);
    void BringSideTrayIn();
    void MoveHandBowl(eng::Vec2 p);
    void DropBowl();
    void BringIn(const facepack::ChainEntry& entry);
    void BringInAfter(int step);
    void TakeSpoon(int n, eng::Vec2 p);
    void MoveSpoon(int n, eng::Vec2 p);
    void SpoonIn(int n);
    void SpoonfulLanded(int n);
    void SpoonBack(int n);
    void IngredientDone(int n);
    void ReleaseSpoon(int n);
    void MovePourer(int n, eng::Vec2 p);
    void Pour(int n);
    eng::ActionPtr PourEffect(int n);
    void PourEnded(int n);
    void MoveMixer(eng::Vec2 p);
    void Stir();
    void StartMixAnimation();
    void ClosePackPopup();
    void PackOnTable();

    // ---- the mask treatment (FacialTreatment.cpp) --------------------------------------------------
    void TakeTreatmentTool(int n, eng::Vec2 p);
    void Brush(eng::Vec2 p);
    void BrushDone();
    void CleaningPageIn();
    void Sponge(eng::Vec2 p);
    void SpongeDone();
    void Shower(eng::Vec2 p);
    void ShowerDone();
    void Towel(eng::Vec2 p);
    void TowelDone();
    void CleaningPageOut();
    void ReleaseTreatmentTool(int n);

    const FacialLook& look_;

    // The customer's face.
    eng::Sprite* faceDust_ = nullptr;
    eng::Sprite* faceMask_ = nullptr;
    eng::Sprite* cap_ = nullptr;
    // The table page and the pack page.
    eng::Sprite* tableBowl_ = nullptr;
    eng::Sprite* tableBrush_ = nullptr;
    eng::Sprite* maskBowl_ = nullptr;
    eng::Sprite* brush_ = nullptr;
    // The mixing corner.
    eng::Sprite* sideTray_ = nullptr;
    eng::Sprite* sideTrayBowl_ = nullptr;
    eng::Sprite* handBowl_ = nullptr;
    mixing::MixingBowl bowl_;
    eng::Sprite* spoon_ = nullptr;
    eng::Sprite* spoonful_ = nullptr;
    eng::Sprite* mixAnim_ = nullptr;
    eng::ProgressBar* tomatoLevel_ = nullptr;
    std::array<eng::Sprite*, kSteps + 1> bowls_{};              // ingredient bowls of the spoon steps
    std::array<eng::Sprite*, kSteps + 1> layers_{};             // bowl layers by ingredient step
    std::array<eng::ParticleEffect*, kSteps + 1> particles_{};  // pour effects by step
    // The cleaning page.
    eng::Sprite* spongeDish_ = nullptr;
    eng::Sprite* spongeInDish_ = nullptr;
    eng::Sprite* dirtOverlay_ = nullptr;
    eng::Sprite* shower_ = nullptr;
    eng::Sprite* towel_ = nullptr;
    // Every step's tool, by step number.
    std::array<Tool, kSteps + 1> tools_{};

    int spoonfuls_ = 0;    // spoonfuls of the current spoon ingredient already dropped
    int dropCount_ = 0;    // drops shown by the shower, then wiped by the towel
    int showerMoves_ = 0;  // counted shower moves
    int recipe_ = 0;       // 1..4 once picked
    int pourSoundId_ = 0;  // the pour sound, stopped when the pour ends
};
