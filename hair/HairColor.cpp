/*
 * Builds the hair colour scene and carries it from the first tap to the side tray that brings the
 * empty bowl. Build makes the pictures up front, many of them transparent, parked or waiting
 * beside the table, and later steps move, recolour or reveal them. ShowIndication gives a step its
 * hint or target and arms it; PickUp, Move and Release then route the touch by step number. That
 * number also indexes tools_, bowlLayers_ and powderFx_, which ties a tool to its tray picture and
 * its layer in the bowl. Between steps, After timers let animations run before the next step is
 * armed.
 */
#include "hair/HairColor.h"

#include <utility>
#include <vector>

#include "engine/strf.h"
#include "hair/HairColorTools.h"
#include "shell/GameState.h"

using namespace eng;
using namespace haircolor;

namespace {

constexpr Vec2 kCustomerAt{377, 258};
constexpr Vec2 kTableBowlAt{384, 230};
constexpr Vec2 kTableBrushAt{396, 261};
constexpr Vec2 kSideTrayBowlRest{1015, 40};
// Waits 500 below the table bowl's spot until CloseColourPopup moves it to {384, 230}, the same
// point as kTableBowlAt, so it takes the empty bowl's place.
constexpr Vec2 kColourBowlRest{384, -270};
constexpr Vec2 kBowlTarget{383, 380};
constexpr Vec2 kDyeTarget{385, 735};
constexpr Vec2 kPowderEmitter{32, 238};

// The colour boxes in the pop-up frame, colours 1 to 5.
const std::vector<Vec2> kColourBoxes = {{203, 570}, {443, 570}, {203, 370}, {443, 370}, {323, 170}};

}  // namespace

// look_ is kept as a reference, so the table passed in must outlive the scene.
HairColor::HairColor(const char* className, const HairColorLook& look)
    : ActivityScene(className), look_(look) {}

Sprite* HairColor::colourPicture(int i) const {
    // Slot 0 of the array is unused because colours count from 1; any number outside 1 to 5 gives
    // null instead of reading past the array.
    return i >= 1 && i <= 5 ? colourPictures_[i] : nullptr;
}

Sprite* HairColor::bowlLayer(int step) const {
    return step >= kFirstPowder && step <= kMixer ? bowlLayers_[step] : nullptr;
}

Sprite* HairColor::trayTool(int step) const {
    return step >= kBowlStep && step <= kDyeStep ? tools_[step].tray : nullptr;
}

Sprite* HairColor::handTool(int step) const {
    return step >= kBowlStep && step <= kDyeStep ? tools_[step].hand : nullptr;
}

ParticleEffect* HairColor::powderParticles(int step) const {
    return step == kFirstPowder || step == kSecondPowder ? powderFx_[step] : nullptr;
}

Sprite* HairColor::colourLayer(int k) const {
    return k >= 1 && k <= layerCount_ ? colourLayers_[k] : nullptr;
}

// ---- layout ---------------------------------------------------------------------------------------

void HairColor::Build() {
    // Read once and kept, so the hair, the markers and the layer files all follow the same style
    // even if HairStyleNo changes later. The order below matters too: colour layers hang on the
    // customer's hair, bowl layers on the pop-up frame, and powder particles on the hand tools.
    style_ = HairStyleNo;
    MakeSalon();
    MakeCustomer();
    MakeColourLayers();
    MakeColourPopup();
    MakeTableAndTray();
    MakeBowlLayers();
    tools_[kBowlStep].hand = mixing::MakeHandBowl(this);
    tools_[kBowlStep].home = mixing::kHandBowlHome;
    MakeTrayTools();
    // Must exist before MakeHandTools, which stores it as the tray picture of the dye step.
    colourBowl_ = Pic(this, "HColor_PColorBowl1.png", kColourBowlRest, 1);
    MakeHandTools();
    MakePowderParticles();
    MakeTimerClock();
    MakeProgressPanel();

    SetPickUpOrder({kTableBowlStep, kColourStep, kBowlStep, kFirstPowder, kSecondPowder, kFirstTube,
                    kSecondTube, kBottle, kMixer, kDyeStep});
    // The table bowl and the colour pick are plain taps with nothing to drag, so they are left out
    // here.
    SetMoveOrder(
        {kBowlStep, kFirstPowder, kSecondPowder, kFirstTube, kSecondTube, kBottle, kMixer, kDyeStep});

    After(1, [this] { ShowIndication(kTableBowlStep); });
}

void HairColor::MakeSalon() {
    MakeBackground();
    MakeWallClock();
    MakeChairAndTable();
}

void HairColor::MakeCustomer() {
    MakeCharacter(look_.who, kCustomerAt);
    StartBreathing();
    DoEyeblink();
    if (look_.who == Who::Boy) {
        DressBoy();
    } else {
        DressGirl();
    }
}

// The boy keeps the beard and the hair he was given in the earlier activities.
void HairColor::DressBoy() {
    // Style 10 means no beard and 0 keeps the picture MakeCharacter gave; any other number picks
    // its file, so 3 loads "BeardS_shape3.png".
    if (BeardStyleNo == 10) {
        ch_.beard->setVisible(false);
    } else if (BeardStyleNo != 0) {
        ch_.beard->setTexture(strf("BeardS_shape%d.png", BeardStyleNo));
    }
    ch_.hair->setTexture(strf("Cmn_BoyHair%d.png", style_));
}

// The girl comes from her hair cut: its last hair, and her back hair behind it.
void HairColor::DressGirl() {
    ch_.hair->setTexture(kGirlHair);
    ch_.hair->setPosition(kGirlHairAt);
    ch_.body->reorderChild(ch_.hair, 0);
    // The same point as the front hair, so the two pictures stay aligned.
    ch_.backHair->setPosition(kGirlHairAt);
    ch_.backHair->setVisible(true);
}

void HairColor::MakeColourLayers() {
    // Layers count from 1 but points from 0: layer 1 takes points[0]. The count must not exceed 4,
    // the room in both arrays.
    const DyeMarkers markers = look_.markersFor(style_);
    layerCount_ = markers.count;
    for (int k = 1; k <= layerCount_; ++k) {
        // HairColorNo may still hold an earlier value here. That does no harm, since the layer is
        // transparent and Recolour sets its picture after the pick.
        colourLayers_[k] = PicCentred(ch_.hair, look_.layerFile(style_, HairColorNo, k), 1);
        colourLayers_[k]->setOpacity(0);
        PlaceMarker(k, markers.points[k - 1], markers.scaleX, markers.scaleY);
    }
}

void HairColor::MakeColourPopup() {
    MakeDimBackdrop();
    choice_.Make(kColourBoxes, popup::kColourBoxScale);
    for (int i = 1; i <= int(kColourBoxes.size()); ++i)
        colourPictures_[i] = Pic(popupBox(i), strf("HColor_PopItem%d.png", i), {82, 82});
}

void HairColor::MakeTableAndTray() {
    tableBowl_ = Pic(this, "Facial_FPPbowl.png", kTableBowlAt, 1);
    tableBrush_ = Pic(this, "Facial_FPPBrush1.png", kTableBrushAt, 2);
    sideTray_ = mixing::MakeSideTray(this);
    tools_[kBowlStep].tray = Pic(this, "Facial_FPPbowl.png", kSideTrayBowlRest, mixing::kSideTrayZ);
}

void HairColor::MakeBowlLayers() {
    using mixing::LayerStart;
    // Needs the frame that choice_.Make created in MakeColourPopup.
    bowl_.Make(choice_.frame());
    bowlLayers_[kFirstPowder] = bowl_.AddLayer("HColor_Powder1.png", LayerStart::Transparent);
    bowlLayers_[kSecondPowder] = bowl_.AddLayer("HColor_Powder2.png", LayerStart::Transparent);
    bowlLayers_[kFirstTube] = bowl_.AddLayer("HColor_TubeIB1.png", LayerStart::Transparent);
    bowlLayers_[kSecondTube] = bowl_.AddLayer("HColor_PerTubeIB.png", LayerStart::Transparent);
    // The liquid grows from nothing as the bottle pours.
    Sprite* liquid = bowl_.AddLayer("HColor_SprayLIB1.png", LayerStart::Transparent);
    // Full opacity undoes the transparent start, because BottlePour scales this layer from 0 to 1
    // and never fades it in. Scale 0 is what hides it until then.
    liquid->setOpacity(255);
    liquid->setPosition({238, 194});
    liquid->setScale(0);
    bowlLayers_[kBottle] = liquid;
    Sprite* mixed = bowl_.AddLayer("HColor_Mixer1_1.png", LayerStart::Transparent);
    mixed->setPosition(bowl_.centre() + Vec2{0, 8});
    bowlLayers_[kMixer] = mixed;
}

void HairColor::MakeTrayTools() {
    for (const MixingTool& row : MixingTools()) {
        Tool& t = tools_[row.step];
        t.tray = Pic(this, row.trayPicture, row.rest, mixing::kSideTrayZ);
        // MakeTrayTools fills the tray half of each Tool and MakeHandTools the hand half; both go
        // by the same table rows, so a new row gets both.
        t.probeOffset = row.probeOffset;
    }
}

void HairColor::MakeHandTools() {
    for (const MixingTool& row : MixingTools()) {
        Tool& t = tools_[row.step];
        t.hand = Pic(this, row.handPicture, kParked, mixing::kSideTrayZ, row.handScale);
        t.hand->setRotation(row.handTurn);
        // A child of the bottle, so it moves and turns with it; BottlePour swaps its picture while
        // the liquid runs.
        if (row.step == kBottle) cap_ = PicCentred(t.hand, "HColor_Utool7Off.png");
    }
    Tool& brush = tools_[kDyeStep];
    brush.tray = colourBowl_;  // the brush is taken from the colour bowl, which stays on the table
    brush.hidesTray = false;
    brush.hand = Pic(this, "HColor_PTool9_1.png", kParked, mixing::kSideTrayZ);
    // Position and rotation now refer to a point 30% up the brush picture instead of its default
    // anchor.
    brush.hand->setAnchorPoint({0.5f, 0.3f});
    brush.hand->setRotation(-35);
    brush.probeOffset = {-60, 100};
}

void HairColor::MakePowderParticles() {
    for (int n : {kFirstPowder, kSecondPowder}) {
        auto fx =
            ParticleEffect::create(n == kFirstPowder ? "ColorPowderPour.plist" : "ColorPowderPour2.plist");
        fx->setPosition(kPowderEmitter);
        fx->setRotation(115);
        // Keeps the powder from pouring at set-up; PowderPour restarts the system with
        // resetSystem. As a child of the hand tool, the emitter follows its turn.
        fx->stopSystem();
        powderFx_[n] = tools_[n].hand->addChild(std::move(fx));
    }
}

// ---- arming -----------------------------------------------------------------------------------------

void HairColor::ShowIndication(int n) {
    switch (n) {
        case kTableBowlStep:
            TapHint(tableBowl_->position());
            break;
        case kColourStep:
            TapHint(kParked);  // the player taps a box; no hint is seen
            break;
        case kBowlStep:
            ArmDragTo(kBowlTarget, tools_[kBowlStep]);
            break;
        case kFirstPowder:
        case kSecondPowder:
        case kFirstTube:
        case kSecondTube:
        case kBottle:
        case kMixer: {
            // The pointer needs no null check, because the six cases above are exactly the steps
            // with a row in the table. A case added here needs a row as well.
            const Vec2 target = FindMixingTool(n)->target;
            ArmDragTo(target, tools_[n]);
            break;
        }
        case kDyeStep:
            PlaceTarget(kDyeTarget);
            for (int k = 1; k <= layerCount_; ++k) {
                if (colourLayers_[k]->tag() == kFullTag) continue;
                DragHint(colourBowl_->position(), rubMarker(k)->position());  // the first layer not full
                break;
            }
            break;
        default:
            break;  // no row: only armed
    }
    // Runs for every n, after the hint or target is in place.
    Arm(n);
}

// ---- touches ----------------------------------------------------------------------------------------

bool HairColor::PickUp(int n, Vec2 p) {
    if (n == kTableBowlStep) {
        if (!TapStep(kTableBowlStep, tableBowl_, p)) return false;
        TapTableBowl();
        return true;
    }
    // Has to come before the lookup below: this step is number 31, while tools_ is indexed by
    // steps 2 to 9.
    if (n == kColourStep) return PickColour(p);
    Tool& t = tools_[n];
    if (!t.tray || !Hit(t.tray, p)) return false;
    // TakeDyeBrush sets the brush's home itself and hides the brush on the table, so this step
    // skips the general path.
    if (n == kDyeStep) {
        TakeDyeBrush(p);
        return true;
    }
    // Read at pick-up because the tray tool has slid in from its rest position by now. The bowl
    // keeps the home Build gave it.
    if (n != kBowlStep) t.home = t.tray->position();  // its slot on the side tray
    TakeTool(n, t, p);
    return true;
}

void HairColor::Move(int n, Vec2 p) {
    if (n == kDyeStep) {
        RubDye(p);
    } else {
        MoveMixingTool(n, p);
    }
}

void HairColor::Release(int n) {
    if (n == kDyeStep) {
        ReleaseDyeBrush();
    } else {
        ReleaseMixingTool(n);
    }
}

// ---- the table bowl --------------------------------------------------------------------------------

void HairColor::TapTableBowl() {
    const PopupStyle style = popup::kColourMixing;
    choice_.Open(kColourStep, style);
    // The colour step is armed with its hint out of sight, just as the pop-up arms it.
    After(style.openWait + 0.5 + style.armDelay, [this] { TapHint(kParked); });
}

// ---- the colour -------------------------------------------------------------------------------------

bool HairColor::PickColour(Vec2 p) {
    const int box = choice_.BoxAt(p);
    // 0 means no box was hit: nothing changes and the step can be tried again.
    if (box == 0) return false;
    choice_.Pick(kColourStep, box, popup::kColourMixing, {});
    // Set before any mixing, since BottlePour and StartMixedColour read it later to build their
    // file names.
    HairColorNo = box;
    Recolour(box);
    // The box's pulse (0.2 s) and a 0.5 s wait, then the side tray brings the empty bowl.
    After(0.7, [this] { BringSideTrayIn(); });
    return true;
}

// Every picture of the colour changes at once, also those still off screen.
void HairColor::Recolour(int colour) {
    // Powders and the second tube look the same for every colour and are not touched. The mixer's
    // layer is missing here because StartMixedColour sets its picture when the stirring begins.
    bowlLayers_[kFirstTube]->setTexture(strf("HColor_TubeIB%d.png", colour));
    tools_[kFirstTube].hand->setTexture(strf("HColor_Utool5_%d.png", colour));
    bowlLayers_[kBottle]->setTexture(strf("HColor_SprayLIB%d.png", colour));
    tools_[kBottle].tray->setTexture(strf("HColor_Ptool7_%d.png", colour));
    tools_[kBottle].hand->setTexture(strf("HColor_Utool7_%d.png", colour));
    colourBowl_->setTexture(strf("HColor_PColorBowl%d.png", colour));
    tools_[kDyeStep].hand->setTexture(strf("HColor_PTool9_%d.png", colour));
    for (int k = 1; k <= layerCount_; ++k) colourLayers_[k]->setTexture(look_.layerFile(style_, colour, k));
}

void HairColor::BringSideTrayIn() {
    // Clears the colour boxes out of the frame, where the mixing bowl is about to be dropped.
    for (Sprite* box : choice_.boxes()) box->setVisible(false);
    sideTray_->runAction(mixing::SlideIn(mixing::kSideTrayTravel, true));
    // Travels the same distance as the tray, so the bowl appears to ride on it.
    tools_[kBowlStep].tray->runAction(mixing::SlideIn(mixing::kSideTrayTravel, false));
    After(0.51, [this] { ShowIndication(kBowlStep); });
}
