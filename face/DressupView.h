// The dress-up, the last level of both runs (boy level 7, girl level 8): the character stands as a
// skeleton, four icons along the bottom call an item panel each, and a pick dresses the skeleton by
// showing that item's slots and hiding the rest of its category. The first pick brings in Next, which
// returns to the level screen. Of the frame it uses the listeners, the banner fit, the top row with
// the busy flag and the back key; it has no steps.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/skeleton.h"
#include "face/ItemPanels.h"
#include "frame/ActivityScene.h"

class DressupView : public ActivityScene {
  public:
    static constexpr int kCategories = 4;

    static eng::ScenePtr createScene() { return MakeScene<DressupView>("DressupView"); }
    DressupView();

    void ShowIndication(int) override {}  // no steps
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch&) override {}  // moves and ends have no effect here
    void onTouchEnded(eng::Touch&) override {}
    void onButtonClicked(eng::Node* sender, eng::TouchEventType type);

    // The skeleton slots of category c's item n ("%d" filled), and whether n = 0 is a default piece.
    static std::vector<std::string> ItemSlots(int charNo, int c, int n);
    static bool HasDefaultPiece(int charNo, int c);
    static eng::Vec2 BurstPoint(int charNo, int c);

    // Read-only views for tests.
    const ItemPanels& panels() const { return panels_; }
    eng::Skeleton* skeleton() const { return skeleton_; }
    eng::Sprite* categoryIcon(int k) const { return k >= 1 && k <= kCategories ? icons_[k] : nullptr; }
    eng::Sprite* carpet() const { return carpet_; }

  protected:
    void Build() override;
    bool PickUp(int, eng::Vec2) override { return false; }
    void PickUpNothing(eng::Vec2 p) override;  // the category icons

  private:
    void StartIdleVariety();
    void CallCategory(int k);
    void Pick(int c, int k);
    void SetItemAlpha(int c, int n, float alpha);
    void BringNextIn();
    void LeaveToLevelScreen();

    int charNo_;
    ItemPanels panels_;
    std::array<eng::Sprite*, kCategories + 1> icons_{};
    eng::Sprite* carpet_ = nullptr;
    eng::Skeleton* skeleton_ = nullptr;
};
