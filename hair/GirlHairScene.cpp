/*
 * Builds the girl's hair overlay and wet patches, and runs the rubbing that wets and dries them.
 * MakeOverlayAndPatches has to come before WetHair and DryHair, which use the sprites it stores.
 */
#include "hair/GirlHairScene.h"

using namespace eng;
using namespace girlhair;

void GirlHairScene::PlaceHairMarkers() {
    for (int i = 1; i <= kMarkers; ++i) PlaceMarker(i, i <= 6 ? kHairMarkers[i - 1] : kParked, kMarkerScale);
}

void GirlHairScene::MakeOverlayAndPatches(Sprite* girl, const std::string& overlay, Vec2 hairAt) {
    overlay_ = Pic(girl, overlay, hairAt);
    overlay_->setOpacity(0);
    for (int i = 1; i <= 6; ++i) {
        patches_[i] = Pic(girl, "HSpa_Wahwater.png", kWetPatches[i - 1]);
        patches_[i]->setOpacity(0);
    }
}

bool GirlHairScene::WetHair(int perContact, float barPerContact) {
    // Patch 1 can stand for all six, since they start at 0 and gain the same amount per contact.
    const bool wet = RubMarkersUntil(6, patches_[1], kWetThreshold, [this, perContact, barPerContact] {
        for (int k = 1; k <= 6; ++k) AddOpacity(patches_[k], perContact);
        AddProgress(barPerContact);
    });
    if (wet)
        for (int k = 1; k <= 6; ++k) patches_[k]->setOpacity(255);
    return wet;
}

bool GirlHairScene::DryHair(int perContact, float barPerContact) {
    const bool dry = RubMarkersUntil(6, overlay_, kWetThreshold, [this, perContact, barPerContact] {
        AddOpacity(overlay_, perContact);
        AddProgress(barPerContact);
        for (int k = 1; k <= 6; ++k) AddOpacity(patches_[k], -perContact);
    });
    // The end is judged by the overlay alone, so the patches are cleared here whatever opacity
    // they have left.
    if (dry)
        for (int k = 1; k <= 6; ++k) patches_[k]->setOpacity(0);
    return dry;
}
