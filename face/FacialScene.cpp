/*
 * Builds the whole facial at once, then arms its steps and sends touches to the code for each
 * step. The step number ties it together: it indexes the tool, layer, bowl and particle arrays and
 * picks the branch in ShowIndication, PickUp, Move and Release. ShowIndication sets a step's
 * target and hint and arms it; touches then run that step's handler, and a finished step leads to
 * the next ShowIndication through delayed callbacks. Hand pictures wait at kParked, and pages for
 * later steps wait below the screen until an action raises them.
 */
#include "face/FacialScene.h"

#include <utility>

#include "engine/stage.h"
#include "engine/strf.h"
#include "face/FacePackRecipes.h"
#include "shell/GameState.h"

using namespace eng;
using namespace facial;
using namespace facepack;

namespace {

// Where the dragged tools must arrive.
constexpr Vec2 kBowlTarget{383, 380};   // the bowl, the tomato, the coconut oil and most spoons
constexpr Vec2 kUpperTarget{361, 474};  // the coffee and fennu spoons, the rose water, the mixer
constexpr Vec2 kFaceTarget{376, 571};   // the treatment

constexpr Vec2 kCustomerAt{377, 258};

}  // namespace

// Only a reference to the look is kept, so the FacialLook passed in must outlive the scene.
FacialScene::FacialScene(std::string className, const FacialLook& look)
    : ActivityScene(std::move(className)), look_(look) {}

// Spoon steps are decided by lookup, not by a range of numbers: kRoseWater and kMixer lie between
// kFennu and kSugar but have handlers of their own.
bool FacialScene::IsSpoonStep(int n) const {
    return FindSpoonIngredient(n) != nullptr;
}

// Steps count from 1 and the arrays have kSteps + 1 entries, so kSteps itself is a valid index.
// Null means either a number out of range or a step without a layer.
Sprite* FacialScene::layerOf(int step) const {
    return step >= 1 && step <= kSteps ? layers_[step] : nullptr;
}

Sprite* FacialScene::ingredientBowl(int step) const {
    return step >= 1 && step <= kSteps ? bowls_[step] : nullptr;
}

Sprite* FacialScene::trayTool(int step) const {
    return step >= 1 && step <= kSteps ? tools_[step].tray : nullptr;
}

Sprite* FacialScene::handTool(int step) const {
    return step >= 1 && step <= kSteps ? tools_[step].hand : nullptr;
}

// ---- set-up ---------------------------------------------------------------------------------------

void FacialScene::Build() {
    // The order matters: the face layers hang on the body that MakeCustomer creates, and
    // MakePourParticles attaches its effects to hand tools that must already exist.
    MakeSalon();
    MakeCustomer();
    MakeFaceLayers();
    MakeFaceDrops();
    MakeTablePage();
    MakeMixingCorner();
    MakeTreatmentTools();
    MakeHairCapTools();
    MakePourParticles();
    MakeTimerClock();
    MakeProgressPanel();

    std::vector<int> order = {kTableBowl, kRecipe, kBowl,     kCoffee,     kFennu, kRoseWater, kMixer,
                              kTomato,    kSugar,  kTurmeric, kCoconutOil, kCurd,  kHoney};
    // The cap's place in this list is not its place in play: for the girl it is the first step
    // armed.
    if (look_.hairCap) order.push_back(kHairCap);
    order.insert(order.end(), {kBrush, kSponge, kShower, kTowel});
    SetPickUpOrder(order);
    // The offset of 2 relies on kTableBowl and kRecipe staying at the front of the list.
    SetMoveOrder(std::vector<int>(order.begin() + 2, order.end()));  // the two taps have no tool

    // With a cap the table bowl is not armed here; CapOn does it once the table page has risen.
    const int first = look_.hairCap ? kHairCap : kTableBowl;
    After(1, [this, first] { ShowIndication(first); });
}

void FacialScene::MakeSalon() {
    MakeBackground();
    MakeWallClock();
    MakeChairAndTable();
}

void FacialScene::MakeCustomer() {
    const bool girl = look_.who == Who::Girl;
    // The girl's dark circles lie under her closed eyes.
    auto darkCircles = [this](Sprite* body) { Pic(body, "FSpa_BDarkCircle.png", look_.darkCircles); };
    // The boy passes no callback; his dark circles are added further down, after the brow hairs.
    MakeCharacter(look_.who, kCustomerAt, girl ? std::function<void(Sprite*)>(darkCircles) : nullptr);
    StartBreathing();
    DoEyeblink();

    Sprite* body = ch_.body;
    for (Vec2 p : look_.pimples) Pic(body, "FSpa_CharPimple.png", p);
    // Eight hairs share four pictures: i = 3 gives picture 4, and i = 4 starts again at picture 1.
    for (int i = 0; i < 8; ++i) Pic(body, strf("FSpa_CharEebrow%d.png", i % 4 + 1), look_.browHairs[i], 1);
    if (!girl) Pic(body, "FSpa_BDarkCircle.png", look_.darkCircles);
    Pic(body, "FSpa_BNoseDust.png", look_.noseDust);
}

void FacialScene::MakeFaceLayers() {
    // These two opacities carry the treatment's progress. Brushing raises the mask from 0 to 255
    // and drops the dust to 150; the sponge takes the mask back to 0, and the towel clears the
    // rest of the dust.
    faceDust_ = Pic(ch_.body, look_.faceDust, look_.faceDustAt);
    faceMask_ = Pic(ch_.body, look_.faceMask, look_.faceMaskAt);
    faceMask_->setOpacity(0);
    if (!look_.hairCap) return;
    cap_ = Pic(ch_.body, "GFacial_Cap.png", {216, 464}, 1);
    // Although hidden, this picture already marks where the dragged cap must arrive:
    // ShowIndication takes the target from its position.
    cap_->setVisible(false);
}

void FacialScene::MakeTablePage() {
    tableBowl_ = Pic(this, "Facial_FPPbowl.png", look_.tableBowlAt, 1);
    tableBrush_ = Pic(this, "Facial_FPPBrush1.png", look_.tableBrushAt, 1);
}

void FacialScene::MakeHairCapTools() {
    if (!look_.hairCap) return;
    Tool& cap = tools_[kHairCap];
    cap.tray = Pic(this, "GFacial_PTool1.png", {380, 202}, 10);
    cap.hand = Pic(this, "GFacial_UTool1.png", kParked, 10);
    // This tray picture does not slide in, so its present place can serve as home. The sponge and
    // the shower start below the screen and need fixed home points instead.
    cap.home = cap.tray->position();
}

void FacialScene::MakeTreatmentTools() {
    maskBowl_ = Pic(this, "Facial_BtmPTool1_1.png", {384, -270}, 1);
    brush_ = Pic(this, "Facial_FPPBrush.png", {437, -194}, 1);
    brush_->setAnchorPoint({0.7f, 0.7f});
    // No home is set for the brush here, because it differs by outcome: BrushDone and
    // ReleaseTreatmentTool each set their own before sending it back.
    Tool& brush = tools_[kBrush];
    brush.tray = brush_;
    brush.hand = Pic(this, "Facial_BtmUTool1_1.png", kParked, 1);
    brush.hand->setAnchorPoint({0.5f, 0.3f});
    brush.probeOffset = {-25, 100};

    spongeDish_ = Pic(this, "Facial_BtmPTool2_1.png", {128, -274}, 1);
    spongeInDish_ = PicCentred(spongeDish_, "Facial_BtmPTool2_2.png");
    Tool& sponge = tools_[kSponge];
    sponge.tray = spongeDish_;
    sponge.hidesTray = false;  // only the sponge leaves its dish
    sponge.hand = Pic(this, "Facial_BtmUTool2.png", kParked, 1);
    sponge.home = {128, 252};
    // The dirt is a separate picture that follows the sponge and gains 2 opacity for each 2 the
    // mask loses.
    dirtOverlay_ = Pic(this, "Facial_BtmUTool2E.png", kParked, 1);
    dirtOverlay_->setOpacity(0);

    shower_ = Pic(this, "Facial_BtmPTool3.png", {376, -292}, 1);
    Tool& shower = tools_[kShower];
    shower.tray = shower_;
    shower.hand = Pic(this, "Facial_BtmUTool3.png", kParked, 1);
    shower.hand->setAnchorPoint({0.6f, 0.85f});
    shower.probeOffset = {0, 170};
    shower.home = {377, 194};
    shower.loopSound = "Common_ShowerSnd.mp3";

    towel_ = Pic(this, "Facial_BtmPTool4.png", {646, -292}, 1);
    Tool& towel = tools_[kTowel];
    towel.tray = towel_;
    // The towel's home is read from its tray picture when it is released or finished, after the
    // page has risen.
    towel.hand = Pic(this, "Facial_BtmUTool4.png", kParked, 1);

    for (int n : {kBrush, kSponge, kShower, kTowel}) tools_[n].closesEyes = true;
}

// The effect is stopped before it joins the node, so nothing flows until its step starts it. The
// node takes ownership; the returned pointer is only for use while that node lives. As a child,
// the effect moves with its tool.
ParticleEffect* FacialScene::StoppedParticles(Node* on, const char* file, Vec2 at, float turn, int z) {
    auto fx = ParticleEffect::create(file);
    fx->stopSystem();
    fx->setPosition(at);
    fx->setRotation(turn);
    return on->addChild(std::move(fx), z);
}

void FacialScene::MakePourParticles() {
    particles_[kTomato] = StoppedParticles(tools_[kTomato].hand, "TomatoParticle.plist", {5, 130}, 65);
    particles_[kRoseWater] =
        StoppedParticles(tools_[kRoseWater].hand, "RoseWaterParticle.plist", {50, 315}, 115, -1);
    particles_[kCoconutOil] = StoppedParticles(tools_[kCoconutOil].hand, "CoconutOil.plist", {42, 290}, 65);
    // The shower's effect is stored in its Tool, not in particles_, because StopParticles works on
    // the Tool.
    tools_[kShower].particles =
        StoppedParticles(tools_[kShower].hand, "WaterShower.plist", {21, 1268}, 0, -1);
}

// ---- arming -------------------------------------------------------------------------------------

void FacialScene::ShowIndication(int n) {
    switch (n) {
        case kTableBowl:
            TapHint(tableBowl_->position());
            break;
        case kRecipe:
            TapHint(kParked);
            break;  // the player taps a box; no hint is seen
        case kBowl:
            ArmDragTo(kBowlTarget, sideTrayBowl_);
            break;
        case kCoffee:
        case kFennu:
            ArmDragTo(kUpperTarget, spoon_);
            break;
        case kRoseWater:
        case kMixer:
            ArmDragTo(kUpperTarget, tools_[n].tray);
            break;
        case kTomato:
        case kCoconutOil:
            ArmDragTo(kBowlTarget, tools_[n].tray);
            break;
        case kSugar:
        case kTurmeric:
        case kCurd:
        case kHoney:
            ArmDragTo(kBowlTarget, spoon_);
            break;
        case kHairCap:
            if (!cap_) return;
            ArmDragTo(ScenePoint(cap_), tools_[kHairCap].tray);
            break;
        case kBrush:
        case kSponge:
        case kShower:
            ArmDragTo(kFaceTarget, tools_[n].tray);
            break;
        case kTowel:
            // The target is placed apart from the hint, since the towel is tested against the
            // drops and uses the target only for the final burst. If drops 1 to 3 are already
            // wiped, the hint points to drop 4.
            PlaceTarget(kFaceTarget);
            for (int i = 1; i <= WaterDropCount(); ++i) {
                if (!waterDrop(i)->isVisible()) continue;
                DragHint(towel_->position(), ScenePoint(waterDrop(i)));  // the first drop still there
                break;
            }
            break;
        default:
            return;
    }
    Arm(n);
}

// ---- touches ------------------------------------------------------------------------------------

bool FacialScene::PickUp(int n, Vec2 p) {
    if (n == kTableBowl) {
        if (!TapStep(kTableBowl, tableBowl_, p)) return false;
        TapTableBowl();
        return true;
    }
    if (n == kRecipe) return PickRecipe(p);
    Tool& t = tools_[n];
    if (!t.tray || !Hit(t.tray, p)) return false;
    // Spoon steps are asked for first, then kBrush and above go to the treatment. This relies on
    // the treatment steps having the highest numbers; the bowl, pourers, mixer and cap fall
    // through to the plain TakeTool.
    if (IsSpoonStep(n)) {
        TakeSpoon(n, p);
    } else if (n >= kBrush) {
        TakeTreatmentTool(n, p);
    } else {
        TakeTool(n, t, p);
    }
    return true;
}

void FacialScene::Move(int n, Vec2 p) {
    // Spoon steps have no case in the switch below, so without this test their moves would be
    // ignored.
    if (IsSpoonStep(n)) return MoveSpoon(n, p);
    switch (n) {
        case kBowl:
            return MoveHandBowl(p);
        case kRoseWater:
        case kTomato:
        case kCoconutOil:
            return MovePourer(n, p);
        case kMixer:
            return MoveMixer(p);
        case kHairCap:
            return MoveCap(p);
        case kBrush:
            return Brush(p);
        case kSponge:
            return Sponge(p);
        case kShower:
            return Shower(p);
        case kTowel:
            return Towel(p);
        default:
            return;
    }
}

void FacialScene::Release(int n) {
    if (IsSpoonStep(n)) return ReleaseSpoon(n);
    // The same split as in PickUp, so a tool taken by TakeTreatmentTool is also returned by its
    // counterpart, which for the sponge restores the picture in the dish.
    if (n >= kBrush) return ReleaseTreatmentTool(n);
    // The bowl, the pourers, the mixer and the cap fly home and their tray tool shows again.
    ReleaseTool(n, tools_[n], false);
}

// ---- the table bowl ----------------------------------------------------------------------

void FacialScene::TapTableBowl() {
    const PopupStyle& style = popup::kPackMixing;
    choice_.Open(kRecipe, style);
    // The recipe step is armed with its hint out of sight, just as the pop-up arms it.
    After(style.openWait + 0.5 + style.armDelay, [this] { TapHint(kParked); });
}

// ---- the girl's hair cap ----------------------------------------------------------------

void FacialScene::MoveCap(Vec2 p) {
    Tool& t = tools_[kHairCap];
    FollowFinger(t, p);
    if (!Meets(probe_, target_)) return;
    // Done is set before the 0.3 second flight, so lifting the finger meanwhile does not send the
    // cap home.
    SetState(kHairCap, kStepDone);
    // The hand picture glides into place and is parked, and in the same moment CapOn shows the cap
    // on the head, so the two look like one.
    t.hand->runAction(Sequence({MoveTo(0.3, target_->position()), Call([this] {
                                    Park(tools_[kHairCap].hand);
                                    CapOn();
                                })}));
}

void FacialScene::CapOn() {
    cap_->setVisible(true);
    ch_.hair->setVisible(false);
    ch_.backHair->setVisible(false);
    Burst(target_->position());
    // The table page rises, each tool with its own entry sound.
    auto rise = [this] {
        return Sequence(
            {Delay(0.5), Call([this] { Play("entry_sfx.mp3"); }), EaseBackOut(MoveBy(0.5, {0, kBelow}))});
    };
    // Each call to rise builds a new sequence, as the bowl and the brush need one each.
    tableBowl_->runAction(rise());
    // Both rises last 1 second, so the brush's callback can speak for both. The bowl must be in
    // place before ShowIndication, which reads its position for the tap hint.
    tableBrush_->runAction(
        Sequence({rise(), Call([this] { After(0.2, [this] { ShowIndication(kTableBowl); }); })}));
}
