/*
 * Runs the hair spa as a chain of numbered steps for either character. ShowIndication places a
 * step's target and hint and arms it, PickUp, Move and Release route touches by step number to the
 * tool or finger work, and the work that finishes a step arms the next one after a short delay.
 * Build sets up either the wash or the chair, depending on CSCENENO, and the second rinse replaces
 * the scene to pass from the first to the second. The steps share workDone_ as their count of
 * pours or spots, and the opacity of each bubble records whether its spot is lathered or rinsed.
 */
#include "hair/HairSpa.h"

#include <algorithm>

#include "engine/strf.h"
#include "hair/ColourLayers.h"
#include "shell/GameState.h"

using namespace eng;

namespace {

constexpr Vec2 kWashTarget{382, 704};
constexpr float kWashRub = 50;  // the hair spa's rub hints reach 50 to each side

// The wash tray: three slot panels and their tools.
constexpr std::array<Vec2, 3> kWashSlots{{{164, 90}, {384, 90}, {604, 90}}};

// The chair tools wait 500 below their slots until the chair setting lifts them.
constexpr Vec2 kTowelBelow{133, -288}, kDryerBelow{392, -297};
// The boy's serum and the gel jar wait at the same point because a visit raises only one of them:
// StartChair lifts the serum, and on the colour wash ColourWashChanges parks it again and puts the
// gel jar out instead.
constexpr Vec2 kBoySerumBelow{650, -256}, kGelJarBelow{650, -256};
constexpr Vec2 kCombBelow{654, -299}, kRollersBelow{210, -294}, kGirlSerumBelow{596, -257};

constexpr std::array<Vec2, 2> kGelBlobs{{{201, 473}, {275, 489}}};
constexpr std::array<Vec2, 2> kGelMarkers{{{360, 680}, {437, 697}}};
constexpr std::array<Vec2, 6> kTowelMarkers{
    {{341, 682}, {302, 591}, {304, 453}, {456, 690}, {473, 560}, {466, 438}}};
constexpr std::array<Vec2, 6> kRollerSpots{
    {{298, 631}, {280, 546}, {271, 460}, {470, 636}, {488, 544}, {485, 461}}};

}  // namespace

// look_ is held as a reference, so the table passed in must outlive the scene.
HairSpa::HairSpa(const char* className, const HairSpaLook& look) : ActivityScene(className), look_(look) {}

// ---- layout ---------------------------------------------------------------------------------------

void HairSpa::Build() {
    busy_ = true;  // no touch counts in the first 0.5 s
    // Both globals are read once here and kept in members, so changing CSCENENO later, as
    // SwitchSetting does, leaves this instance in its own setting. A value other than 2 builds the
    // wash.
    inChair_ = CSCENENO == 2;
    colourWash_ = IsHairWash;
    // The order of these calls matters. Blobs, bubbles and rollers hang on the character's body
    // and hair, so the character comes first. MakeHandTools works out tool homes from the tray
    // positions and copies the blob lists into the bottle steps; called earlier, it would copy
    // empty lists and read trays not yet made.
    MakeSetting();
    MakeHotCap();
    if (girl())
        MakeGirl();
    else
        MakeBoy();
    MakeBlobsAndBubbles();
    MakeTray();
    MakeHandTools();
    lather_ = addChild(ParticleEffect::create("WashBubble.plist"), 0);
    Park(lather_);
    MakeDimBackdrop();
    MakeTimerClock();
    MakeProgressPanel();

    // A step in the pick-up list but not in the move list is a plain tap, which PickUp handles
    // completely. The lists must differ by character because the numbers 6 and 7 are shared: 7 is
    // a drag for the girl's roller but a tap on the boy's gel jar.
    if (girl()) {
        SetPickUpOrder({kShampoo, kShampooTap, kShower, kConditioner, kConditionerTap, kTowel, kDryer,
                        kHotCap, kComb, kSerumTap, kRoller, kCurlsTap, kGirlSerum});
        SetMoveOrder({kShampoo, kShower, kConditioner, kTowel, kDryer, kComb, kRoller, kGirlSerum});
    } else {
        SetPickUpOrder({kShampoo, kShampooTap, kShower, kConditioner, kConditionerTap, kTowel, kDryer,
                        kHotCap, kBoySerum, kSerumTap, kGelJar, kGelSpot});
        SetMoveOrder({kShampoo, kShower, kConditioner, kTowel, kDryer, kBoySerum});
    }
    // These steps have no tool to lift, so PickUp has no row for them and their work is done in
    // Move alone.
    SetFingerSteps({kLather, kSerumRub, kGelRub});

    After(0.5, [this] { busy_ = false; });
    if (inChair_)
        StartChair();
    else
        After(1, [this] { ShowIndication(kShampoo); });
    if (colourWash_) ColourWashChanges();  // last, so the chair start cannot undo them
}

void HairSpa::MakeSetting() {
    // Only the wash makes the basin and its water; in the chair both pointers stay null, so code
    // that runs there must not touch them.
    if (inChair_) {
        MakeBackground("Cmn_SalonBg.png");
        MakeWallClock();
        chair_ = Pic(this, "Cmn_Salonchair.png", {384, 512});
        return;
    }
    MakeBackground("Cmn_SalonBg1.png");
    chair_ = Pic(this, "Cmn_SalonChair1.png", {384, 512});
    basin_ = Pic(this, "Cmn_SalonBaz.png", {384, 512});
    basinWater_ = Pic(this, "FSpa_BasinWater.png", {384, 660});
    basinWater_->setOpacity(0);
}

void HairSpa::MakeHotCap() {
    capBack_ = Pic(this, "HSpa_HotCapB.png", {-284, 909}, 0);
    capFront_ = Pic(this, "HSpa_HotCapF.png", {-284, 909}, 1);
    // The switch and the steam are children of the cap's front, so they travel with it when it
    // moves in from its waiting place left of the screen. The cap's back is a separate sprite and
    // has to be moved alongside.
    capSwitch_ = PicCentred(capFront_, "HSpa_HotCapOff.png");
    steam_ = capFront_->addChild(ParticleEffect::create("HitCapSmoke.plist"), -1);
    steam_->setPosition({384, 154});
    steam_->stopSystem();
}

void HairSpa::MakeBoy() {
    Sprite* b = MakeBodyAndFace(Who::Boy, look_.characterAt);
    StartBreathing();
    DoEyeblink();
    // Two copies of the hair lie on the same spot. ch_.hair carries the foam and the colour layers
    // as children, while baseHair_ beneath it can be given another picture by the colour wash.
    baseHair_ = Pic(b, "Cmn_BoyHair0.png", {228, 450});
    ch_.hair = Pic(b, "Cmn_BoyHair0.png", {228, 450});
    ch_.beard = Pic(b, "Cmn_BoyBeard0.png", {231, 260});
    // Style 10 hides the beard, 0 keeps the plain picture made above, and another number picks its
    // shape: 3 loads BeardS_shape3.png.
    if (BeardStyleNo == 10)
        ch_.beard->setVisible(false);
    else if (BeardStyleNo != 0)
        ch_.beard->setTexture(strf("BeardS_shape%d.png", BeardStyleNo));
    for (Vec2 p : look_.wetSpots) wet_.push_back(Pic(b, "HSpa_Wahwater.png", p));
    for (Sprite* s : wet_) s->setOpacity(0);
    // colouredHair_ and the colour layers exist only for the boy's colour wash, so every use of
    // them must be under that same condition. The layers are numbered from 1 in the picture names
    // but stored from index 0.
    if (colourWash_) {
        colouredHair_ = Pic(b, strf("HColor_FStl%dClr%d.png", HairStyleNo, HairColorNo), {228, 450});
        colouredHair_->setOpacity(0);
        const int n = ColourLayerCount(HairStyleNo);
        for (int k = 1; k <= n; ++k) {
            Sprite* layer =
                PicCentred(ch_.hair, strf("HColor_Stl%dClr%d_%d.png", HairStyleNo, HairColorNo, k), 1);
            layer->setOpacity(0);
            colourLayers_.push_back(layer);
        }
    }
    // The first visit shows the plain hair, whatever style a past run left in HairStyleNo.
    foam_ = PicCentred(ch_.hair, strf("HSpa_BHWater%d.png", colourWash_ ? HairStyleNo : 0));
    foam_->setOpacity(0);
}

void HairSpa::MakeGirl() {
    Sprite* g = MakeBodyAndFace(Who::Girl, look_.characterAt);
    StartBreathing();
    DoEyeblink();
    ch_.hair = Pic(g, "GHairSpa_Hair0.png", {213, 328});
    overlay_ = Pic(g, "GHairSpa_HairSctrd.png", {213, 328});
    overlay_->setOpacity(0);
    ch_.backHair = Pic(g, "Cmn_GirlHairBck0.png", {213, 328}, -2);
    ch_.backHair->setVisible(false);
    for (Vec2 p : look_.wetSpots) wet_.push_back(Pic(g, "HSpa_Wahwater.png", p));
    for (Sprite* s : wet_) s->setOpacity(0);
    // The dye and the foam are children of the hair, so they keep their place on it. Both start
    // invisible: ColourWashChanges brings up the dye, LatherDone the foam.
    dye_ = PicCentred(ch_.hair, strf("GHairColor_CreamH%d.png", HairColorNo));
    dye_->setOpacity(0);
    foam_ = PicCentred(ch_.hair, "GHairSpa_BwaterH.png");
    foam_->setOpacity(0);
}

void HairSpa::MakeBlobsAndBubbles() {
    Sprite* body = ch_.body;
    // The last argument starts each blob at scale 0, and TapBottle grows it to 1 at its pour. The
    // list order is therefore the pour order.
    for (int i = 0; i < 3; ++i)
        shampooBlobs_.push_back(Pic(body, strf("HSpa_HSmp%d.png", i + 1), look_.shampooBlobs[i], 0, 0));
    for (int i = 0; i < 2; ++i)
        conditionerBlobs_.push_back(
            Pic(body, strf("HSpa_Cond%d.png", i + 1), look_.conditionerBlobs[i], 0, 0));
    for (int i = 0; i < 2; ++i)
        serumBlobs_.push_back(Pic(body, strf("HSpa_Syrum%d.png", i + 1), look_.serumBlobs[i], 0, 0));
    if (girl()) {
        for (int i = 1; i <= 6; ++i) {
            rollers_.push_back(PicCentred(ch_.hair, strf("GHairSpa_Roll%d.png", i)));
            rollers_.back()->setVisible(false);
        }
    } else {
        for (Vec2 p : kGelBlobs) gelBlobs_.push_back(Pic(body, "HSpa_HGelOn.png", p, 0, 0));
    }
    for (Vec2 p : look_.bubbles) {
        bubbles_.push_back(Pic(body, "HSpa_Bubble.png", p));
        bubbles_.back()->setOpacity(0);
    }
}

void HairSpa::MakeTray() {
    table_ = Pic(this, inChair_ ? "Cmn_SalonTable.png" : "Cmn_SalonTable1.png", {384, 512});
    for (int i = 0; i < 3; ++i) panels_[i] = Pic(this, "Cmn_panelC.png", kWashSlots[i]);
    shampoo_.tray = Pic(this, "HSpa_Ptool1.png", kWashSlots[0]);
    shower_.tray = Pic(this, "HSpa_Ptool2.png", kWashSlots[1]);
    conditioner_.tray = Pic(this, "HSpa_Ptool3.png", kWashSlots[2]);
    // The ticks hang on the tray tools and sink with them. Their indices follow the slots: 0
    // shampoo, 1 shower, 2 conditioner, as PourDone and RinseDone expect.
    for (int i = 0; i < 3; ++i) {
        Sprite* tool = i == 0 ? shampoo_.tray : i == 1 ? shower_.tray : conditioner_.tray;
        ticks_[i] = PicCentred(tool, "Cmn_panelCD.png");
        ticks_[i]->setScale(0);
    }
    towel_.tray = Pic(this, "Facial_BtmPTool4.png", kTowelBelow, 1);
    dryer_.tray = Pic(this, "HSpa_Ptool5.png", kDryerBelow, 1);
    if (girl()) {
        comb_.tray = Pic(this, "HStyle_Ptool3.png", kCombBelow, 1);
        roller_.tray = Pic(this, "GHairSpa_Ptool7.png", kRollersBelow, 1);
        serum_.tray = Pic(this, "HSpa_Ptool6.png", kGirlSerumBelow, 1);
    } else {
        serum_.tray = Pic(this, "HSpa_Ptool6.png", kBoySerumBelow, 1);
        gelJar_ = Pic(this, "HSpa_Ptool7.png", kGelJarBelow, 1);
    }
}

void HairSpa::MakeHandTools() {
    shampoo_.hand = Pic(this, "HSpa_Utool1.png", kParked, 1);
    shampoo_.home = kWashSlots[0];
    shampoo_.probeOffset = {0, 100};

    shower_.hand = Pic(this, "Facial_BtmUTool3.png", kParked, 1);
    shower_.hand->setAnchorPoint({0.6f, 0.85f});
    shower_.home = kWashSlots[1];
    shower_.probeOffset = {-60, 150};
    shower_.closesEyes = true;
    shower_.loopSound = "Common_ShowerSnd.mp3";

    conditioner_.hand = Pic(this, "HSpa_Utool3.png", kParked, 1);
    conditioner_.home = kWashSlots[2];
    conditioner_.probeOffset = {0, 100};

    towel_.hand = Pic(this, "Facial_BtmUTool4.png", kParked, 1);
    towel_.closesEyes = true;

    dryer_.hand = Pic(this, "HSpa_Utool5.png", kParked, 1);
    dryer_.hand->setAnchorPoint({0.4f, 0.85f});
    dryer_.probeOffset = {-150, 150};
    dryer_.closesEyes = true;
    dryer_.loopSound = "HairDryerSfx.mp3";

    serum_.hand = Pic(this, "HSpa_Utool6.png", kParked, 1);

    shower_.particles = shower_.hand->addChild(ParticleEffect::create("WaterShower.plist"), -1);
    shower_.particles->setPosition({21, 1268});
    shower_.particles->stopSystem();

    if (girl()) {
        comb_.hand = Pic(this, "HStyle_Utool4.png", kParked, 1);
        comb_.hand->setAnchorPoint({0.5f, 0.2f});
        comb_.hand->setFlippedX(true);
        comb_.hand->setRotation(-25);
        roller_.hand = Pic(this, "GHairSpa_Utool7.png", kParked, 1);
        // A home is the tray tool's waiting place raised by kBelow, so it must be taken before
        // StartChair moves the tray. With the 500 given for the waiting places, the rollers at y
        // -294 get a home at y 206.
        roller_.home = roller_.tray->position() + Vec2{0, kBelow};
        comb_.home = comb_.tray->position() + Vec2{0, kBelow};
        for (int i = 1; i <= kMarkers; ++i) rubMarker(i)->setScale(1.5f);
    }
    towel_.home = towel_.tray->position() + Vec2{0, kBelow};
    dryer_.home = dryer_.tray->position() + Vec2{0, kBelow};
    serum_.home = look_.serumTraySlot;

    // PourDone recognises a bottle by the address of its BottleSteps, and the delayed calls keep
    // pointers to it, so these must stay members and must not be passed as copies. Each needs at
    // least as many blobs as pour spots, since pour k grows blob k.
    shampooSteps_ = {.drag = kShampoo,
                     .tap = kShampooTap,
                     .tool = &shampoo_,
                     .spots = {look_.shampooPours.begin(), look_.shampooPours.end()},
                     .tilt = -65,
                     .poured = "HSpa_Utool1_1.png",
                     .drop = "HSpa_HSmpDrop.png",
                     .dropOffset = {-132, 16},
                     .blobs = shampooBlobs_,
                     .tapSound = false};
    conditionerSteps_ = {.drag = kConditioner,
                         .tap = kConditionerTap,
                         .tool = &conditioner_,
                         .spots = {look_.conditionerPours.begin(), look_.conditionerPours.end()},
                         .tilt = 65,
                         .poured = "HSpa_Utool3_1.png",
                         .drop = "HSpa_CondDrop.png",
                         .dropOffset = {125, 12},
                         .blobs = conditionerBlobs_,
                         .tapSound = false};
    // The serum's drag number depends on the character, 8 for the girl and 6 for the boy. Its
    // empty drop also switches off the picture change, because TapBottle tests drop alone before
    // using poured.
    serumSteps_ = {.drag = serumStep(),
                   .tap = kSerumTap,
                   .tool = &serum_,
                   .spots = {look_.serumPours.begin(), look_.serumPours.end()},
                   .tilt = -65,
                   .poured = "",
                   .drop = "",
                   .dropOffset = {},
                   .blobs = serumBlobs_,
                   .tapSound = true};
}

// The chair setting: the wash tray has gone, the chair tools have risen, the hair is wet.
void HairSpa::StartChair() {
    // MakeTray always lays the wash tools in their slots, so the chair has to move them and their
    // panels out of sight before the first chair step is armed.
    for (int i = 0; i < 3; ++i) {
        Sprite* tool = i == 0 ? shampoo_.tray : i == 1 ? shower_.tray : conditioner_.tray;
        tool->setPosition(Below(kWashSlots[i]));
        panels_[i]->setPosition({kWashSlots[i].x, -910});
    }
    towel_.tray->setPosition(towel_.home);
    dryer_.tray->setPosition(dryer_.home);
    if (girl()) {
        // Only the comb rises now; the girl's rollers and serum stay below until later steps need
        // them.
        comb_.tray->setPosition(comb_.home);
        ch_.hair->setTexture("GHiarSpa_WetHair.png");
    } else {
        serum_.tray->setPosition(serum_.home);
    }
    for (Sprite* s : wet_) s->setOpacity(255);
    PanelInThenArm(kTowel);
}

// Swaps in the coloured pictures over what Build and StartChair have set. The girl's dye shows at
// once in the wash but is only prepared, still invisible, in the chair. The boy starts the wash
// with his colour layers showing and sits in the chair with the single coloured picture in their
// place, matching what LatherDone leaves behind.
void HairSpa::ColourWashChanges() {
    if (girl()) {
        if (!inChair_) {
            dye_->setOpacity(255);
            return;
        }
        ch_.hair->setTexture(strf("GHairColor_CWethair%d.png", HairColorNo));
        overlay_->setTexture(strf("GHColor_Scateredhair%d.png", HairColorNo));
        dye_->setTexture(strf("GHColor_HighlitedCH%d.png", HairColorNo));
        dye_->setOpacity(0);
        return;
    }
    baseHair_->setTexture(strf("HColor_HGelHlight%d.png", HairStyleNo));
    ch_.hair->setTexture(strf("Cmn_BoyHair%d.png", HairStyleNo));
    // StartChair has just put the serum in its tray place; on this visit the gel jar takes over,
    // so the serum must go first.
    Park(serum_.tray);
    for (Sprite* l : colourLayers_) l->setOpacity(255);
    if (!inChair_) return;
    for (Sprite* l : colourLayers_) l->setOpacity(0);
    colouredHair_->setOpacity(255);
    gelJar_->setPosition({653, 209});
}

// ---- arming ------------------------------------------------------------------------------------------

void HairSpa::ShowIndication(int n) {
    // The girl's rows have to be tried first. Her comb and rollers share the numbers 6 and 7 with
    // kBoySerum and kGelJar, so the switch below would otherwise bring out the serum for her comb.
    if (girl() && GirlIndication(n)) {
        Arm(n);
        return;
    }
    switch (n) {
        case kShampoo:
            ArmDragTo(kWashTarget, shampoo_);
            break;
        case kShower:
            PlaceTarget(kWashTarget);
            for (Sprite* s : bubbles_) {
                // The hint points at the first spot still fully lathered. A spot being rinsed is
                // at 254 and is passed over, so arming the shower again midway leads to work that
                // is left.
                if (s->opacity() != 255) continue;
                DragHint(shower_.tray->position(), ScenePoint(s));
                break;
            }
            break;
        case kConditioner:
            ArmDragTo(kWashTarget, conditioner_);
            break;
        case kTowel:
            ArmDragTo({386, 698}, towel_);
            break;
        case kDryer:
            ArmDragTo({386, 698}, 5, 4, dryer_);
            break;
        case kBoySerum:
            ArmDragTo(look_.serumTarget, serum_);
            break;
        case kGelJar:
            PlaceTarget({674, 252});
            TapHint(target_->position());
            break;
        case kShampooTap:
            PlaceTarget(kWashTarget);
            TapHint(shampoo_.hand->position());
            break;
        case kLather:
            PlaceTarget(kWashTarget);
            RubHint(target_->position(), kWashRub);
            break;
        case kConditionerTap:
            PlaceTarget(kWashTarget);
            TapHint(conditioner_.hand->position());
            break;
        case kHotCap:
            PlaceTarget({384, 753});
            TapHint(target_->position());
            break;
        case kSerumTap:
            PlaceTarget(kWashTarget);
            TapHint(serum_.hand->position());
            break;
        case kSerumRub:
            PlaceTarget({384, 698});
            RubHint(target_->position(), kWashRub);
            break;
        case kGelSpot:
            // workDone_ counts the gel spots already done, so it is also the index of the next
            // one: 0 gives the first blob, 1 the second.
            PlaceTarget(ScenePoint(gelBlobs_[workDone_]));
            TapHint(target_->position());
            break;
        case kGelRub:
            for (int i = 1; i <= 2; ++i) PlaceMarker(i, kGelMarkers[i - 1]);
            for (int i = 1; i <= 2; ++i) {
                // Both markers are placed, but the hint goes to the first blob not yet rubbed in.
                if (gelBlobs_[i - 1]->tag() == kTagRubbedIn) continue;
                RubHint(rubMarker(i)->position());
                break;
            }
            break;
        default:
            break;
    }
    Arm(n);
}

// The girl's own rows; false for the rows she shares with the boy. The target keeps the (5, 4)
// scale of her dryer step: her later steps never scale it back.
bool HairSpa::GirlIndication(int n) {
    switch (n) {
        case kTowel:
            PlaceTarget({386, 698});
            for (int i = 1; i <= 6; ++i) PlaceMarker(i, kTowelMarkers[i - 1], 1.5f);
            DragHint(towel_.tray->position(), rubMarker(1)->position());
            return true;
        case kComb:
            ArmDragTo({384, 700}, comb_);
            return true;
        case kRoller:
            // The count of rollers done picks the next spot. The cap at 5 keeps the index inside
            // the six entries even when the count has reached 6.
            ArmDragTo(kRollerSpots[std::min(workDone_, 5)], roller_);
            return true;
        case kGirlSerum:
            ArmDragTo(look_.serumTarget, serum_);
            return true;
        case kCurlsTap:
            PlaceTarget({488, 473});
            TapHint(target_->position());
            return true;
        default:
            return false;
    }
}

// ---- pick-up -------------------------------------------------------------------------------------------

bool HairSpa::PickUp(int n, Vec2 p) {
    switch (n) {
        case kShampoo:
            return TakeFromTray(n, shampoo_, p);
        case kShower:
            return TakeFromTray(n, shower_, p);
        case kConditioner:
            return TakeFromTray(n, conditioner_, p);
        case kTowel:
            return TakeFromTray(n, towel_, p);
        case kDryer:
            return TakeFromTray(n, dryer_, p);
        // Numbers 6 and 7 mean different steps for the two characters, so these rows must ask
        // girl() before choosing a tool.
        case kComb:  // the boy's kBoySerum
            return TakeFromTray(n, girl() ? comb_ : serum_, p);
        case kRoller:  // the boy's kGelJar
            return girl() ? TakeFromTray(n, roller_, p) : TapGelJar(p);
        case kGirlSerum:
            return TakeFromTray(n, serum_, p);
        case kShampooTap:
            return TapBottle(shampooSteps_, p);
        case kConditionerTap:
            return TapBottle(conditionerSteps_, p);
        case kSerumTap:
            return TapBottle(serumSteps_, p);
        case kHotCap:
            return TapCap(p);
        case kGelSpot:
            return TapGelSpot(p);
        case kCurlsTap:
            return TapCurls(p);
        default:
            return false;
    }
}

// ---- moves ----------------------------------------------------------------------------------------------

void HairSpa::Move(int n, Vec2 p) {
    switch (n) {
        case kShampoo:
            MoveBottle(shampooSteps_, p);
            break;
        case kShower:
            MoveShower(p);
            break;
        case kConditioner:
            MoveBottle(conditionerSteps_, p);
            break;
        case kTowel:
            MoveTowel(p);
            break;
        case kDryer:
            MoveDryer(p);
            break;
        case kComb:  // the boy's kBoySerum
            if (girl())
                MoveComb(p);
            else
                MoveBottle(serumSteps_, p);
            break;
        case kRoller:
            MoveRoller(p);
            break;
        case kGirlSerum:
            MoveBottle(serumSteps_, p);
            break;
        case kLather:
            Lather(p);
            break;
        case kSerumRub:
            RubSerum(p);
            break;
        case kGelRub:
            RubGel(p);
            break;
        default:
            break;
    }
}

// A bottle whose own box meets the target is brought to its first pour spot.
void HairSpa::MoveBottle(BottleSteps& b, Vec2 p) {
    FollowFinger(*b.tool, p);
    if (!Meets(b.tool->hand, target_)) return;
    // The drag ends here and the bottle flies on without the finger. The 0.51 s wait outlasts the
    // 0.5 s flight because the tap hint is placed at the bottle's position when the step is shown;
    // sooner, it would point at a place along the way.
    SetState(b.drag, kStepDone);
    b.tool->hand->runAction(MoveTo(0.5, b.spots[0]));
    const int tap = b.tap;
    After(0.51, [this, tap] { ShowIndication(tap); });
}

// One pour: the bottle tilts, a drop falls (shampoo, conditioner), blob k grows, the bottle rights
// itself; then it moves to the next spot or, after the last pour, flies home.
bool HairSpa::TapBottle(BottleSteps& b, Vec2 p) {
    Sprite* hand = b.tool->hand;
    if (!Hit(hand, p)) return false;
    if (b.tapSound) Play("TapButton.mp3");
    // Marking the tap done before the animation starts keeps a pour from being counted twice; the
    // step is armed again only when the bottle has reached its next spot.
    SetState(b.tap, kStepDone);
    ClearHint();
    // k counts from 1, so the blob is k - 1, while spots[k] further down is already the next spot.
    // For the shampoo's three pours, k = 1 grows blob 0 and moves on to spots[1]; k = 3 fails the
    // size test and goes to PourDone.
    const int k = ++workDone_;
    BottleSteps* steps = &b;
    Sprite* blob = b.blobs[k - 1];
    auto poured = Call([this, steps, hand, blob] {
        if (!steps->drop.empty()) {
            Play("Drop.mp3");
            hand->setTexture(steps->poured);
            Sprite* drop = Pic(this, steps->drop, hand->position() + steps->dropOffset, 1);
            drop->runAction(Sequence({MoveBy(0.4, {0, -30}), RemoveSelf()}));
        }
        // The blob waits 0.4 s, just as long as the drop falls, and then grows in 0.2 s.
        blob->runAction(Sequence({Delay(0.4), ScaleTo(0.2, 1)}));
    });
    // The resting picture's name is taken before the pour changes it, so that the bottle can be
    // given it back.
    const std::string rest = hand->file();
    auto righted = Call([steps, hand, rest] {
        if (!steps->drop.empty()) hand->setTexture(rest);
    });
    auto next = Call([this, steps, k] {
        if (k < int(steps->spots.size())) {
            steps->tool->hand->runAction(MoveTo(0.5, steps->spots[k]));
            const int tap = steps->tap;
            After(0.51, [this, tap] { ShowIndication(tap); });
            return;
        }
        PourDone(*steps);
    });
    // A whole pour takes 1.5 s: 0.5 s to tilt, 0.5 s held and 0.5 s to turn upright. The original
    // picture returns at 1.0 s, before the bottle turns back.
    hand->runAction(Sequence({RotateTo(0.5, b.tilt), poured, Delay(0.5), righted, RotateTo(0.5, 0), next}));
    return true;
}

void HairSpa::PourDone(BottleSteps& b) {
    // The lather and the rubbing count in workDone_ too, so it must be back at 0 before the next
    // step is armed.
    workDone_ = 0;
    Burst(target_->position());
    if (&b == &shampooSteps_) {
        GoHome(shampoo_, [this] { ticks_[0]->runAction(EaseBackOut(ScaleTo(0.5, 1))); });
        After(0.51, [this] { ShowIndication(kLather); });
        return;
    }
    if (&b == &conditionerSteps_) {
        ticks_[2]->runAction(EaseBackOut(ScaleTo(0.5, 1)));
        GoHome(conditioner_);
        After(0.51, [this] { ShowIndication(kLather); });
        return;
    }
    // Only the serum gets this far. The girl's hair changes once the bottle is home, and only then
    // is the rubbing armed.
    GoHome(serum_, [this] {
        if (girl()) {
            ch_.hair->setTexture("GHairSpa_HairCurl2.png");
            overlay_->setTexture("GHairSpa_HairCurl1.png");
            overlay_->setOpacity(255);
        }
        PanelInThenArm(kSerumRub);
    });
}

// A fixed box of 10 by 10 centred on the spot: a centre at (100, 200) gives x 95 to 105 and y 195
// to 205. The sprite's own box would not do, since it changes with the scale as the bubble grows,
// pulses and shrinks.
Rect HairSpa::SpotBox(const Sprite* spot) const {
    const Vec2 c = ScenePoint(spot);
    return Rect(c.x - 5, c.y - 5, 10, 10);
}

// The lather: the finger shows each bubble spot it passes once; all of them end the lather.
void HairSpa::Lather(Vec2 p) {
    PlaceProbe(p, 1);
    lather_->setPosition(p);
    const Rect tip = SceneBox(probe_);
    for (Sprite* s : bubbles_) {
        // Opacity 0 means not yet lathered. It is raised to 255 at once, while the growth is shown
        // by scale, so the next move cannot count the same spot again. One move may catch several
        // spots.
        if (s->opacity() != 0 || !SpotBox(s).intersects(tip)) continue;
        StartRubSound("BubbleRub.mp3");
        ClearHint();
        s->setOpacity(255);
        s->setScale(0);
        s->runAction(
            Sequence({ScaleTo(0.3, 1), Call([s] {
                          s->runAction(RepeatForever(Sequence({ScaleTo(0.4, 0.95f), ScaleTo(0.4, 1)})));
                      })}));
        // The total comes from the character's table, 31 or 50 spots. Returning on the last one
        // leaves the loop as soon as LatherDone has reset the count.
        if (++workDone_ == bubbleCount()) {
            LatherDone();
            return;
        }
    }
}

void HairSpa::LatherDone() {
    // The first lather turns the fresh colour into its washed look. The second lather passes here
    // as well and sets the same state again, which changes nothing.
    if (colourWash_) {
        if (girl()) {
            dye_->setTexture(strf("GHairColor_ColorH%d.png", HairColorNo));
        } else {
            for (Sprite* l : colourLayers_) l->setOpacity(0);
            colouredHair_->setOpacity(255);
        }
    }
    foam_->setOpacity(255);
    Park(lather_);
    StopLoop();
    for (Sprite* b : shampooBlobs_) b->setVisible(false);
    // The conditioner blobs exist unseen during the first lather and must stay visible then, or
    // their later growth would not show.
    if (washPass_ == 2)
        for (Sprite* b : conditionerBlobs_) b->setVisible(false);
    SetState(kLather, kStepDone);
    workDone_ = 0;
    Burst(target_->position());
    After(0.5, [this] { ShowIndication(kShower); });
}

// The shower's water rinses each spot still showing; the first rinse fills the basin.
void HairSpa::MoveShower(Vec2 p) {
    FollowFinger(shower_, p);
    const Rect tip = SceneBox(probe_);
    for (Sprite* s : bubbles_) {
        // Only spots at full opacity count. Setting 254 takes a spot out of this test at once
        // without making it look different, and it is not 0 either, so Lather would not take it.
        if (s->opacity() != 255 || !SpotBox(s).intersects(tip)) continue;
        // The endless pulse from Lather has to stop first, or it would fight the shrinking. The
        // spot then ends at opacity 0 after 0.4 s, ready for the second lather.
        s->stopAllActions();
        s->setOpacity(254);
        s->runAction(Sequence({ScaleTo(0.3, 0), FadeTo(0.1, 0)}));
        // The cast drops the fraction, so each spot adds 8: 31 spots bring the water to 248, and
        // with 50 spots the limit of 255 is reached at the 32nd.
        if (washPass_ == 0) basinWater_->setOpacity(std::min(255, int(basinWater_->opacity() + 8.2)));
        if (++workDone_ == bubbleCount()) {
            RinseDone();
            return;
        }
    }
}

void HairSpa::RinseDone() {
    FinishTool(kShower, shower_);
    foam_->runAction(FadeOut(1));
    Burst(target_->position());
    GoHome(shower_, [this] {
        // The first rinse leads to the conditioner and sets washPass_ to 2, which makes the next
        // lather clear the conditioner blobs and the next rinse end the wash. The shower's tick
        // waits for that second rinse, as the shower is still needed until then.
        if (washPass_ == 0) {
            washPass_ = 2;
            After(0.5, [this] { ShowIndication(kConditioner); });
            return;
        }
        BeginLeaving();
        ticks_[1]->runAction(EaseBackOut(ScaleTo(0.5, 1)));
        SinkPage({shampoo_.tray, shower_.tray, conditioner_.tray, panels_[0], panels_[1], panels_[2]}, 1);
        After(2, [this] { SwitchSetting(); });
    });
}

// The wash instance hands over to a new instance of its class, which builds the chair.
void HairSpa::SwitchSetting() {
    // This must be set before the scene is replaced, because the new instance reads it in Build to
    // choose the chair. Nothing is handed over directly; the new scene takes the styles and colour
    // from the globals.
    CSCENENO = 2;
    ReplaceScene(look_.createScene, 0.5f);
}

// ---- early release ----------------------------------------------------------------------------------

void HairSpa::Release(int n) {
    switch (n) {
        case kShampoo:
            ReleaseTool(n, shampoo_, false);
            break;
        case kShower:
            ReleaseTool(n, shower_, true);
            break;
        case kConditioner:
            ReleaseTool(n, conditioner_, false);
            break;
        case kTowel:
            ReleaseTool(n, towel_, true);
            break;
        case kDryer:
            ReleaseTool(n, dryer_, true);
            break;
        case kComb:  // the boy's kBoySerum
            ReleaseTool(n, girl() ? comb_ : serum_, false);
            break;
        case kRoller:  // the boy's gel jar is only tapped
            ReleaseTool(n, roller_, false);
            break;
        case kGirlSerum:
            ReleaseTool(n, serum_, false);
            break;
        case kLather:
            // The bubble effect follows the finger only in Lather, so it is put away here when the
            // finger lifts. Spots already lathered keep their opacity, and this row does not touch
            // them or the count.
            Park(lather_);
            RearmFinger(kLather, kStepReleased);
            break;
        case kSerumRub:
            RearmFinger(kSerumRub, kStepReleased);
            break;
        case kGelRub:
            RearmFinger(kGelRub, kStepDone);
            break;
        default:
            break;
    }
}
