// The face-pack pop-up: the recipe is picked, the empty bowl dropped in, the recipe's ingredients
// come in one at a time on the side tray and are spooned or poured into the bowl, the mixer stirs,
// and the pack ends up on the salon table.
#include <utility>

#include "engine/stage.h"
#include "engine/strf.h"
#include "face/FacePackRecipes.h"
#include "face/FacialScene.h"
#include "shell/GameState.h"

using namespace eng;
using namespace facial;
using namespace facepack;

// ---- set-up ---------------------------------------------------------------------------------------

void FacialScene::MakeMixingCorner() {
    // The pop-up has to be built first: the mixing bowl below is made on choice_'s frame, which
    // MakePackPopup sets up.
    MakePackPopup();
    sideTray_ = mixing::MakeSideTray(this);
    sideTrayBowl_ = Pic(this, "Facial_FPPbowl.png", {1015, 40}, mixing::kSideTrayZ);
    bowl_.Make(choice_.frame());
    handBowl_ = mixing::MakeHandBowl(this);
    tools_[kBowl] = Tool{};
    tools_[kBowl].tray = sideTrayBowl_;
    tools_[kBowl].hand = handBowl_;
    tools_[kBowl].home = mixing::kHandBowlHome;
    MakeIngredientTools();
}

void FacialScene::MakePackPopup() {
    MakeDimBackdrop();
    choice_.Make({popup::kPackBoxes.begin(), popup::kPackBoxes.end()});
    // Boxes count from 1, and the same number ends up in recipe_ and in the picture names, so box
    // 2 gives Facial_FPPopI2.png here and Facial_BtmPTool1_2.png on the table.
    for (int i = 1; i <= int(popup::kPackBoxes.size()); ++i)
        Pic(popupBox(i), strf("Facial_FPPopI%d.png", i), {82, 82});
    for (int i = 1; i <= int(popup::kPackBoxes.size()); ++i)
        Pic(popupBox(i), strf("Facial_FPPopN%d.png", i), {82, 200});
}

// One spoon serves all the spoon ingredients, while each pour ingredient has its own tray and hand
// picture. The two lambdas dereference the table lookup unchecked, so a step passed to them must
// have a row in the matching table.
void FacialScene::MakeIngredientTools() {
    constexpr int z = mixing::kSideTrayZ;
    auto spoonBowl = [this](int step) {
        const SpoonIngredient& row = *FindSpoonIngredient(step);
        bowls_[step] = Pic(this, row.bowlFull, row.bowlRest, z, row.bowlScale);
    };
    auto pourer = [this](int step) {
        const PourIngredient& row = *FindPourIngredient(step);
        Tool& t = tools_[step];
        t.tray = Pic(this, row.trayTool, row.rest, z);
        t.hand = Pic(this, row.handTool, kParked, z);
        t.home = row.home;
    };

    spoonBowl(kCoffee);
    spoonBowl(kFennu);
    spoon_ = Pic(this, "Facial_Spoon1.png", kSpoonRest, z + 1);
    // The anchor is off centre, so the spoon's rest place and drop points are positions of this
    // point of the picture, not of its middle.
    spoon_->setAnchorPoint({0.2f, 0.8f});
    // A child of the spoon, so the load travels with it. It starts with the coffee picture;
    // IngredientDone and TakeSpoon change it later.
    spoonful_ = PicCentred(spoon_, "Facial_SpoonC.png");
    spoonful_->setVisible(false);
    for (const SpoonIngredient& row : SpoonIngredients()) {
        Tool& t = tools_[row.step];
        t.tray = spoon_;  // the spoon is both the tray tool and the hand tool
        t.hand = spoon_;
        // Hiding the tray picture would hide the spoon in the hand too, since both are the same
        // sprite.
        t.hidesTray = false;
        t.home = kSpoonOnTray;
    }
    MakeBowlLayers();

    pourer(kRoseWater);
    Tool& mixer = tools_[kMixer];
    mixer.tray = Pic(this, "Facial_PMixer.png", kMixerRest, z);
    mixer.hand = Pic(this, "Facial_UMixer.png", kParked, z);
    mixer.home = kMixerHome;
    pourer(kTomato);
    spoonBowl(kSugar);
    spoonBowl(kTurmeric);
    pourer(kCoconutOil);
    spoonBowl(kCurd);
    spoonBowl(kHoney);
}

// How a layer starts must match how it is revealed: SpoonfulLanded switches Hidden layers on with
// setVisible, while PourEffect and StartMixAnimation fade Transparent ones in. The tomato has no
// entry in layers_ because its juice rises as a progress picture.
void FacialScene::MakeBowlLayers() {
    using mixing::LayerStart;
    layers_[kCoffee] = bowl_.AddLayer("Facial_PCoffeeIB1.png", LayerStart::Hidden);
    layers_[kFennu] = bowl_.AddLayer("Facial_PfennuIB1.png", LayerStart::Hidden);
    tomatoLevel_ = Gen.GetVerticalProgress(bowl_.bowl(), 1, "Facial_FPBwlTmtJ.png", bowl_.centre());
    tomatoLevel_->setPercentage(0);
    layers_[kSugar] = bowl_.AddLayer("Facial_FPBwlISuger1.png", LayerStart::Hidden);
    layers_[kRoseWater] = bowl_.AddLayer("Facial_PBwlRs.png", LayerStart::Transparent);
    layers_[kTurmeric] = bowl_.AddLayer("Facial_PTrmericB1.png", LayerStart::Hidden);
    layers_[kCoconutOil] = bowl_.AddLayer("Facial_IBCO2.png", LayerStart::Transparent);
    layers_[kCurd] = bowl_.AddLayer("Facial_IBCurd.png", LayerStart::Hidden);
    layers_[kHoney] = bowl_.AddLayer("Facial_HoneyIB.png", LayerStart::Hidden);
    mixAnim_ = bowl_.AddLayer("Facial_BowlMixerPack1_1.png", LayerStart::Transparent);
}

// ---- the recipe -----------------------------------------------------------------------------

bool FacialScene::PickRecipe(Vec2 p) {
    const int box = choice_.BoxAt(p);
    // 0 means the tap hit no box; recipe_ stays as it was and the tap is reported as unused.
    if (box == 0) return false;
    choice_.Pick(kRecipe, box, popup::kPackMixing, {});
    // From here on recipe_ selects the ingredient chain, the mix animation and the pack's
    // pictures, so it must be set before DropBowl runs.
    recipe_ = box;
    // The box's pulse (0.25 s) and a 0.5 s wait, then the side tray brings the empty bowl.
    After(0.75, [this] { BringSideTrayIn(); });
    return true;
}

void FacialScene::BringSideTrayIn() {
    for (Sprite* box : choice_.boxes()) box->setVisible(false);
    // Tray and bowl slide together, but just one of the pair passes true, the flag that BringIn
    // fills from soundOnSpoon, so the pair does not sound twice.
    sideTray_->runAction(mixing::SlideIn(mixing::kSideTrayTravel, true));
    sideTrayBowl_->runAction(mixing::SlideIn(mixing::kSideTrayTravel, false));
    After(0.51, [this] { ShowIndication(kBowl); });
}

// ---- the bowl ---------------------------------------------------------------------------------

void FacialScene::MoveHandBowl(Vec2 p) {
    FollowFinger(tools_[kBowl], p);
    if (Meets(probe_, target_)) DropBowl();
}

void FacialScene::DropBowl() {
    // The step is marked done before the drop animation starts, not when it ends. The burst waits
    // for the bowl to land.
    SetState(kBowl, kStepDone);
    bowl_.Drop(handBowl_, [this] { Burst(target_->position()); });
    const auto& chain = Chain(recipe_);
    if (!chain.empty()) BringIn(chain.front());  // the first ingredient starts coming in at once
}

// ---- the chain of ingredients -----------------------------------------------------------------------

void FacialScene::BringIn(const ChainEntry& entry) {
    // Looks the step up among the spoon rows, then the pour rows; a step found in neither is taken
    // to be the mixer. A new kind of ingredient therefore needs a row in one of the tables.
    const int n = entry.step;
    if (const SpoonIngredient* row = FindSpoonIngredient(n)) {
        bowls_[n]->runAction(mixing::SlideIn(row->comesIn, !entry.soundOnSpoon, entry.wait));
        spoon_->runAction(mixing::SlideIn(kSpoonTravel, entry.soundOnSpoon, entry.wait));
    } else if (const PourIngredient* row = FindPourIngredient(n)) {
        tools_[n].tray->runAction(mixing::SlideIn(row->comesIn, true, entry.wait));
    } else {
        tools_[kMixer].tray->runAction(mixing::SlideIn(kMixerComesIn, true, entry.wait));
    }
    // armAfter counts from this call, not from the end of the slide, so it has to cover entry.wait
    // as well as the travel.
    After(entry.armAfter, [this, n] { ShowIndication(n); });
}

void FacialScene::BringInAfter(int step) {
    // The last entry of a chain has no successor and nothing more comes in; the mixer goes on
    // through ClosePackPopup instead.
    if (const ChainEntry* next = NextInChain(recipe_, step)) BringIn(*next);
}

// ---- spoon steps ---------------------------------------------------------------------------------------

void FacialScene::TakeSpoon(int n, Vec2 p) {
    const SpoonIngredient& row = *FindSpoonIngredient(n);
    TakeTool(n, tools_[n], p);
    spoon_->setTexture("Facial_Spoon2.png");
    bowls_[n]->setTexture(row.bowlScooped);
    // A row without its own spoonful picture keeps the load already on the spoon, such as the
    // fennu picture that IngredientDone sets after the coffee.
    if (row.spoonful) spoonful_->setTexture(row.spoonful);
    spoonful_->setVisible(true);
}

void FacialScene::MoveSpoon(int n, Vec2 p) {
    FollowFinger(tools_[n], p);
    if (Meets(spoon_, target_)) SpoonIn(n);  // the spoon itself, wherever the finger is
}

void FacialScene::SpoonIn(int n) {
    const SpoonIngredient& row = *FindSpoonIngredient(n);
    SetState(n, kStepDone);
    // The count is read before it goes up: the first spoonful sees 0 and uses dropPoints[0], the
    // second sees 1 and uses dropPoints[1]. SpoonfulLanded and SpoonBack then see 1 or 2.
    spoon_->runAction(MoveTo(0.5, row.dropPoints[spoonfuls_ > 0 ? 1 : 0]));
    ++spoonfuls_;
    spoonful_->runAction(
        Sequence({mixing::SpoonfulDrop(Gen.GetCenter(spoon_)), Call([this, n] { SpoonfulLanded(n); })}));
}

void FacialScene::SpoonfulLanded(int n) {
    const SpoonIngredient& row = *FindSpoonIngredient(n);
    const ChainEntry* entry = FindInChain(recipe_, n);
    // With a landPicture the spoonful does not show its own layer but repaints the one named by
    // landOn, for recipes where it falls onto something already in the bowl.
    if (entry && entry->landPicture) {
        Sprite* layer = layers_[entry->landOn];
        layer->setTexture(entry->landPicture);
        layer->setVisible(true);
    } else {
        layers_[n]->setVisible(true);
        if (spoonfuls_ == 2 && row.secondLayer) layers_[n]->setTexture(row.secondLayer);
    }
    // Honey bursts here or not at all, depending on the look; IngredientDone leaves it out so that
    // it cannot burst twice.
    if (n == kHoney && look_.honeyBurstOnLanding) Burst(target_->position());
    spoon_->runAction(Sequence({Delay(0.2), MoveTo(0.5, kSpoonOnTray), Call([this, n] { SpoonBack(n); })}));
}

void FacialScene::SpoonBack(int n) {
    spoon_->setTexture("Facial_Spoon1.png");
    spoonful_->setVisible(false);
    const ChainEntry* entry = FindInChain(recipe_, n);
    // For an entry of two spoonfuls the first return finds spoonfuls_ at 1 and offers the same
    // step again; the second finds 2 and falls through to IngredientDone.
    if (entry && entry->spoonfuls == 2 && spoonfuls_ == 1) {
        ShowIndication(n);  // the second spoonful
        return;
    }
    IngredientDone(n);
}

void FacialScene::IngredientDone(int n) {
    const SpoonIngredient& row = *FindSpoonIngredient(n);
    // The counter is shared by all spoon ingredients. Left at 1 or 2, the next ingredient would
    // start at its second drop point.
    spoonfuls_ = 0;
    if (n != kHoney) Burst(target_->position());
    if (n == kCoffee) spoonful_->setTexture("Facial_SpoonF.png");  // the fennu's load
    spoon_->runAction(mixing::SlideOut(kSpoonTravel, true));
    // The next ingredient is called from the end of the bowl's slide, because it may need this
    // same spoon to come back in.
    bowls_[n]->runAction(
        Sequence({mixing::SlideOut(row.goesOut, false), Call([this, n] { BringInAfter(n); })}));
}

// The finger let go before the bowl was reached. Spoonfuls are counted in SpoonIn alone, so a
// dropped one costs nothing and the step is offered again once the spoon is back on the tray.
void FacialScene::ReleaseSpoon(int n) {
    SetState(n, kStepReleased);
    spoon_->runAction(Sequence({MoveTo(0.5, kSpoonOnTray), Call([this, n] {
                                    spoon_->setTexture("Facial_Spoon1.png");
                                    bowls_[n]->setTexture(FindSpoonIngredient(n)->bowlFull);
                                    spoonful_->setVisible(false);
                                    After(0, [this, n] { ShowIndication(n); });
                                })}));
}

// ---- pour steps -----------------------------------------------------------------------------------------

void FacialScene::MovePourer(int n, Vec2 p) {
    Tool& t = tools_[n];
    FollowFinger(t, p);
    // The tomato bowl needs the finger point on the target, the bottles their own picture.
    const bool hit = n == kTomato ? Meets(probe_, target_) : Meets(t.hand, target_);
    if (hit) Pour(n);
}

void FacialScene::Pour(int n) {
    const PourIngredient& row = *FindPourIngredient(n);
    Sprite* hand = tools_[n].hand;
    SetState(n, kStepDone);
    // A bobbing pourer goes up 20 and back down 20 in two seconds, ending where it began; the
    // others hold still for pourSeconds. Either way this sets how long the sound and particles
    // last.
    ActionPtr pouring =
        row.bobs ? Sequence({MoveBy(1, {0, 20}), MoveBy(1, {0, -20})}) : Delay(row.pourSeconds);
    hand->runAction(Sequence({
        Spawn({RotateTo(0.5, row.tilt), MoveTo(0.5, row.pourSpot)}),
        PourEffect(n),
        std::move(pouring),
        Call([this, n] {
            eng::audio().stop(pourSoundId_);
            particles_[n]->stopSystem();
            particles_[n]->setVisible(false);
        }),
        RotateTo(row.turnBackSeconds, 0),
        Call([this, hand, picture = row.pictureAfter] {
            // The callback holds pictureAfter itself, as the local reference row is out of scope
            // by the time it runs.
            Burst(target_->position());
            hand->setTexture(picture);
        }),
        MoveTo(0.5, row.home),
        Call([this, n] { PourEnded(n); }),
    }));
}

// Returns an action rather than acting at once, so the sound, particles and rising level wait
// until the half-second tilt in Pour is over. pourSoundId_ is kept for Pour to stop.
ActionPtr FacialScene::PourEffect(int n) {
    return Call([this, n] {
        const PourIngredient& row = *FindPourIngredient(n);
        Sprite* hand = tools_[n].hand;
        pourSoundId_ = Play("Common_WaterPourSnd.mp3");
        particles_[n]->setVisible(true);
        particles_[n]->resetSystem();
        // The frames run on the hand beside Pour's sequence and do not lengthen it; at 0.1 s each,
        // ten frames would take one second.
        if (!row.handFrames.empty())
            hand->runAction(Animate({row.handFrames.begin(), row.handFrames.end()}, 0.1));
        if (row.pouringPicture) hand->setTexture(row.pouringPicture);
        if (n == kTomato) tomatoLevel_->runAction(ProgressTo(2, 100));
        if (n == kRoseWater) layers_[n]->runAction(FadeIn(2.8));
        if (n == kCoconutOil) layers_[n]->runAction(FadeIn(2));
    });
}

void FacialScene::PourEnded(int n) {
    const PourIngredient& row = *FindPourIngredient(n);
    Tool& t = tools_[n];
    Park(t.hand);
    t.tray->setVisible(true);
    // With nextAtParking the next ingredient is started while this one is still leaving; otherwise
    // it waits for the slide out to finish.
    if (row.nextAtParking) {
        t.tray->runAction(mixing::SlideOut(row.goesOut, true, 0.5));
        BringInAfter(n);
        return;
    }
    t.tray->runAction(
        Sequence({mixing::SlideOut(row.goesOut, true, 0.5), Call([this, n] { BringInAfter(n); })}));
}

// ---- the mixer -----------------------------------------------------------------------------------

void FacialScene::MoveMixer(Vec2 p) {
    Tool& t = tools_[kMixer];
    FollowFinger(t, p);
    if (Meets(t.hand, target_)) Stir();
}

void FacialScene::Stir() {
    SetState(kMixer, kStepDone);
    Sprite* hand = tools_[kMixer].hand;
    // Stirring sets how long the loop sound plays: StartMixAnimation starts it and StopLoop ends
    // it. The bowl's own animation runs separately on mixAnim_, so its length has to be matched to
    // the stirring by hand.
    hand->runAction(Sequence({
        MoveTo(0.5, kMixerStirSpot),
        Call([this] { StartMixAnimation(); }),
        mixing::Stirring(),
        Call([this] { StopLoop(); }),
        Delay(0.5),
        Call([this] { Burst(target_->position()); }),
        MoveTo(0.5, kMixerHome),
        Call([this, hand] {
            Park(hand);
            ClosePackPopup();
        }),
    }));
}

void FacialScene::StartMixAnimation() {
    StartLoop("MixingSfx.mp3");
    const MixAnimation& mix = Mix(recipe_);
    // Set while the layer is still transparent, so the fade shows this recipe's first frame and
    // not the pack 1 picture it was made with.
    mixAnim_->setTexture(strf("Facial_BowlMixerPack%d_%d.png", recipe_, 1));
    std::vector<std::string> frames;
    for (int f : mix.frames) frames.push_back(strf("Facial_BowlMixerPack%d_%d.png", recipe_, f));
    // The fade is always there; the frame animation and the closing picture are added only if the
    // recipe has them, and they play strictly in that order.
    std::vector<ActionPtr> parts = {FadeIn(1)};
    if (!frames.empty())
        parts.push_back(Animate(std::move(frames), mix.frameSeconds, std::uint64_t(mix.plays)));
    if (const char* last = mix.lastPicture)
        parts.push_back(Call([this, last] { mixAnim_->setTexture(last); }));
    mixAnim_->runAction(Sequence(std::move(parts)));
}

// ---- closing the pop-up
// ------------------------------------------------------------------------------------

void FacialScene::ClosePackPopup() {
    Sprite* mixer = tools_[kMixer].tray;
    mixer->setVisible(true);
    mixer->runAction(mixing::SlideOut(kMixerGoesOut, true, 0.5));
    // The frame starts to shrink half a second after the side tray has left. The backdrop waits
    // out that 0.5 s shrink and then fades for 0.2 s, so PackOnTable is called while the fade is
    // just beginning.
    sideTray_->runAction(
        Sequence({mixing::SlideOut(mixing::kSideTrayTravel, false, 0.5), Delay(0.5), Call([this] {
                      Play("ZoomOut.mp3");
                      choice_.frame()->runAction(
                          Sequence({EaseBackIn(ScaleTo(0.5, 0)), Call([this] { PackOnTable(); })}));
                      dim_->runAction(Sequence({Delay(0.5), FadeOut(0.2)}));
                  })}));
}

// Carries the chosen recipe over to the salon table: the bowl, the face mask and the loaded brush
// all take its number, the mask also depending on the character.
void FacialScene::PackOnTable() {
    maskBowl_->setTexture(strf("Facial_BtmPTool1_%d.png", recipe_));
    if (look_.who == Who::Girl) {
        faceMask_->setTexture(strf("GFacial_FaceMask%d.png", recipe_));
    } else {
        faceMask_->setTexture(strf("Facial_FaceMask%d.png", recipe_));
    }
    tools_[kBrush].hand->setTexture(strf("Facial_BtmUTool1_%d.png", recipe_));
    // The plain table bowl and brush are parked, and the filled bowl and its brush take their
    // place at fixed points.
    Park(tableBowl_);
    Park(tableBrush_);
    maskBowl_->setPosition({384, 230});
    brush_->setPosition({437, 306});
    panel_->runAction(Sequence({Delay(0.5), Call([this] { PanelIn(); })}));
    // Half a second after the panel is told to come in at 0.5 s, so the brush is not offered
    // before the panel has begun to move.
    After(1, [this] { ShowIndication(kBrush); });
}
