// The girl's hair cut and hair style start alike: the spray wets six patches on her hair through the
// six hair markers, then the dryer dries them while her frizz comes up. Both scenes build on this,
// which holds the patches, the frizz overlay and those two rubs.
#pragma once

#include <array>
#include <string>

#include "frame/ActivityScene.h"

namespace girlhair {

// Rub markers 1 to 6 on the hair: three on the left of the head, top to bottom, then three on the
// right. Every marker is made at kMarkerScale.
constexpr float kMarkerScale = 1.5f;
constexpr std::array<eng::Vec2, 6> kHairMarkers{
    {{326, 714}, {280, 600}, {268, 447}, {454, 709}, {475, 574}, {466, 441}}};
constexpr eng::Vec2 kCharacterAt{377, 258};
// The wet patches, in the girl's own space.
constexpr std::array<eng::Vec2, 6> kWetPatches{
    {{149, 482}, {109, 363}, {104, 219}, {281, 478}, {305, 344}, {293, 210}}};
// The spray and the dryer work while their layer is below this.
constexpr int kWetThreshold = 245;

}  // namespace girlhair

class GirlHairScene : public ActivityScene {
  public:
    // Read-only views for tests.
    eng::Sprite* wetPatch(int i) const { return patches_[i]; }  // 1..6
    eng::Sprite* hairOverlay() const { return overlay_; }

  protected:
    using ActivityScene::ActivityScene;

    // Places the six hair markers and parks the others.
    void PlaceHairMarkers();
    // The frizz overlay (hidden) and the dry patches over it, on the girl.
    void MakeOverlayAndPatches(eng::Sprite* girl, const std::string& overlay, eng::Vec2 hairAt);
    // One spray move: each hair marker it meets wets every patch by `perContact`; true once patch 1 is
    // wet through, every patch then full (the finishing contact tests no further marker).
    bool WetHair(int perContact, float barPerContact);
    // One dryer move: each marker it meets brings the frizz up and dries the patches; true once the
    // frizz is up, every patch then dry.
    bool DryHair(int perContact, float barPerContact);

    std::array<eng::Sprite*, 7> patches_{};  // 1..6
    eng::Sprite* overlay_ = nullptr;         // the frizz, and later the looks the cut combs in
};
