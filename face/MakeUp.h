// The girl's make-up (level 7): blush, lips, eye shadow, eyeliner and eyeball colour, always in that
// order. A category's tray tool calls its item panel; a pick colours the applicator and the face
// layers (empty again), the applicator is rubbed over the rub spots until the layers are full, and the
// panel's close button, pulsing once the work is done, sends the category away and brings the next
// tray tool up. The eyeball colour shows at once. After the fifth close the level ends; Next leads to
// the dress-up.
#pragma once

#include <array>

#include "engine/widget.h"
#include "face/ItemPanels.h"
#include "face/MakeUpCategories.h"
#include "frame/ActivityScene.h"

class MakeUp : public ActivityScene {
  public:
    static eng::ScenePtr createScene() { return MakeScene<MakeUp>("MakeUp"); }
    MakeUp();

    // Arms the rubbing step n (1..4): rub markers on the category's spots, a drag hint from its
    // applicator to the first spot still to fill (none when both are full), state 0.
    void ShowIndication(int n) override;
    bool onTouchBegan(eng::Touch& touch) override;
    void onButtonClicked(eng::Node* sender, eng::TouchEventType type);

    // Read-only views for tests; categories 1..5, null outside.
    const ItemPanels& panels() const { return panels_; }
    eng::Sprite* trayTool(int c) const { return Valid(c) ? trays_[c] : nullptr; }
    eng::Sprite* handTool(int c) const { return c >= 1 && c <= makeup::kRubbed ? tools_[c].hand : nullptr; }
    eng::Sprite* closeButton(int c) const { return Valid(c) ? close_[c] : nullptr; }
    // The face layer of category c (1..4) on side 1 (left) or 2 (right); the lips have side 1 only and
    // the eye shadow's are its closed-lid layers.
    eng::Sprite* faceLayer(int c, int side) const;
    eng::Sprite* openLidShadow(int side) const { return side == 1 || side == 2 ? openLid_[side] : nullptr; }
    int sidesDone() const { return sidesDone_; }

  protected:
    void Build() override;
    bool PickUp(int n, eng::Vec2 p) override;
    void Move(int n, eng::Vec2 p) override;
    void Release(int n) override;
    void PickUpNothing(eng::Vec2 p) override;  // close buttons, then tray tools
    void OnBlink(bool shut) override;

  private:
    static bool Valid(int c) { return c >= 1 && c <= makeup::kCategories; }
    void MakeFace();
    void MakeTools();
    void ShowClosedLids(bool on);

    void OpenCategory(int c);
    void Pick(int c, int k);
    void PickBlush(int k);
    void PickRubbed(int c, int k);
    void PickEyeballs(int k);
    void ClearForNewColour(int c);
    void SlideHandIn(int c);

    void RubSides(int n);
    void RubLips();
    void EndRub(int n);
    void Pulse(eng::Sprite* button);
    void CloseCategory(int c);

    ItemPanels panels_;
    std::array<eng::Sprite*, makeup::kCategories + 1> trays_{};
    std::array<eng::Sprite*, makeup::kCategories + 1> close_{};
    std::array<Tool, makeup::kRubbed + 1> tools_{};
    std::array<std::array<eng::Sprite*, 3>, makeup::kRubbed + 1> layers_{};  // [category][side]
    std::array<eng::Sprite*, 3> openLid_{};                                  // [side]
    int sidesDone_ = 0;
};
