/*
 * Runs one scene class in two modes, chosen by LSCENENO when init builds it: picking a character,
 * or paging through that character's board. Taps write the shared globals first and then replace
 * the scene, so the next init finds the new LSCENENO, CHARNO or SCROLLID already in place. The
 * touch and back-key handlers ignore input while busy_ is set, which covers the opening moments
 * and the time after a choice that leaves the screen. A non-null pageView_ is what marks the board
 * mode later on.
 */
#include "shell/LevelScreen.h"

#include <string>

#include "engine/action.h"
#include "engine/layout.h"
#include "engine/stage.h"
#include "engine/strf.h"
#include "shell/AppShell.h"
#include "shell/ButtonFeedback.h"
#include "shell/GameState.h"
#include "shell/GeneratorClass2.h"
#include "shell/HitTest.h"
#include "shell/LevelOrder.h"
#include "shell/MainScreen.h"
#include "shell/SceneMaker.h"
#include "shell/SceneRegistry.h"
#include "shell/SceneRequest.h"
#include "shell/ZORADS.h"

using namespace eng;

namespace {

// Frames "pattern" 1..count, for the pop-up and board lights.
std::vector<std::string> lightFrames(const char* pattern, int count) {
    std::vector<std::string> frames;
    for (int i = 1; i <= count; ++i) frames.push_back(strf(pattern, i));
    return frames;
}

// A light that glows up through its frames and back down, endlessly.
ActionPtr lightLoop(const char* pattern, int count, double before, double after) {
    // The light is hidden from the end of one glow until the next Show. Callers also hide the
    // sprite when they make it, which covers the first delay.
    return RepeatForever(
        Sequence({Delay(before), Show(), Animate(lightFrames(pattern, count), 0.15), Delay(0.5),
                  Reverse(Animate(lightFrames(pattern, count), 0.15)), Hide(), Delay(after)}));
}

// The more-games button's idle hop.
ActionPtr moreGamesIdle() {
    // The hop has no offset and the scaling ends at 1, so the button finishes each round where and
    // as it began. Scaling takes 0.9 seconds inside the 1-second jump.
    return RepeatForever(
        Sequence({Spawn({JumpBy(1, {0, 0}, 5, 2),
                         Sequence({ScaleTo(0.3, 0.9f, 1.0f), ScaleTo(0.3, 1.0f, 0.9f), ScaleTo(0.3, 1.0f)})}),
                  Delay(1.5)}));
}

}  // namespace

eng::ScenePtr LevelScreen::createScene() {
    return MakeScene<LevelScreen>("LevelScreen");
}

std::unique_ptr<LevelScreen> LevelScreen::create() {
    return CreateSceneLayer<LevelScreen>();
}

const char* LevelScreen::SceneForPage(int charNo, int page) {
    // Stricter than the table lookup, which takes every number but 1 as the girl; here a character
    // 3 gives null.
    if (charNo != 1 && charNo != 2) return nullptr;
    return SceneOfBoardPage(charNo, page);
}

bool LevelScreen::init() {
    if (!AppShell::SetUpScene(this, visibleSize_, AppShell::HandlersOf(this))) return false;

    // A new run through the levels starts with the hair spa's first visit.
    busy_ = true;
    IsHairWash = false;
    CSCENENO = 1;

    home_ = Gen.GetSprite(this, 1, "UI_Home.png", {70, 950.0f + BtnPosI5}, 8);
    more_ = Gen.GetSprite(this, 1, "UI_MoreGames.png", {700, 950.0f + BtnPosI5}, 8);
    if (!ISMoreGame) more_->setPosition(kParked);
    more_->runAction(moreGamesIdle());

    bg_ = Gen.GetSprite(this, 1, strf("LS_Bg%d.png", LSCENENO), {384, 512});
    // Input opens half a second after the scene is built.
    bg_->runAction(Sequence({Delay(0.5), Call([this] { busy_ = false; })}));
    tag_ = Gen.GetSprite(this, 1, strf("LS_SelectTag%d.png", LSCENENO), {384, 1000});

    // Any value but 1 builds the board, which reads CHARNO for its scenes and pictures, so the
    // character must have been chosen by then.
    if (LSCENENO == 1) {
        BuildCharacterChoice();
    } else {
        BuildBoard();
    }
    return true;
}

void LevelScreen::BuildCharacterChoice() {
    struct Look {
        Vec2 pop, name, character;
        float slide;
        double blinkBefore, blinkAfter, lightBefore, lightAfter;
    };
    // Entry 0 is a blank so that the index equals the CHARNO value. The slides bring both pop-ups
    // to the same x: 84 + 300 and 684 - 300 are both 384.
    const Look looks[3] = {
        {},
        {.pop = {84, 634},
         .name = {166, 370},
         .character = {166, 50},
         .slide = 300,
         .blinkBefore = 1,
         .blinkAfter = 2,
         .lightBefore = 0.5,
         .lightAfter = 0.9},
        {.pop = {684, 134},
         .name = {166, 375},
         .character = {166, 49},
         .slide = -300,
         .blinkBefore = 1.5,
         .blinkAfter = 1.5,
         .lightBefore = 0.7,
         .lightAfter = 0.7},
    };
    for (int i = 1; i <= 2; ++i) {
        const Look& look = looks[i];
        pop_[i] = Gen.GetSprite(this, 1, "LS_ChPop.png", look.pop);
        name_[i] = Gen.GetSprite(pop_[i], 1, strf("LS_ChName%d.png", i), look.name);

        Sprite* character = Gen.GetSprite(pop_[i], 1, strf("LS_ChSechar%d_1.png", i), look.character);
        character_[i] = character;
        character->setAnchorPoint({0.5f, 0.05f});
        character->runAction(RepeatForever(Sequence({ScaleTo(1, 0.985f), ScaleTo(1, 1.0f)})));
        // The names are copied into the callbacks, which outlive this pass of the loop.
        const std::string open = strf("LS_ChSechar%d_1.png", i), closed = strf("LS_ChSechar%d_2.png", i);
        // Both characters blink every 3.3 seconds, from 1 + 0.3 + 2 and 1.5 + 0.3 + 1.5, but the
        // second starts half a second later, so they do not blink together.
        character->runAction(RepeatForever(Sequence(
            {Delay(look.blinkBefore), Call([character, closed] { character->setTexture(closed); }),
             Delay(0.3), Call([character, open] { character->setTexture(open); }), Delay(look.blinkAfter)})));

        Sprite* light = Gen.GetSprite(pop_[i], 1, "LS_ChPopLight1.png", Gen.GetCenter(pop_[i]));
        light_[i] = light;
        light->setVisible(false);
        // The light's loop starts only once the pop-up has arrived. look is captured by value
        // because the local array is gone when the callback runs 0.8 seconds later.
        pop_[i]->runAction(Sequence(
            {Delay(0.3), EaseBackOut(MoveBy(0.5, {look.slide, 0})), Call([light, look] {
                 light->runAction(lightLoop("LS_ChPopLight%d.png", 9, look.lightBefore, look.lightAfter));
             })}));
    }
}

void LevelScreen::BuildBoard() {
    // On the board this button leads back to the character choice, as GoHome decides.
    home_->setTexture("UI_Back.png");

    auto view = PageView::create();
    view->setContentSize({768, 920});
    view->setPosition(0, 0);
    view->setIndicatorEnabled(true);
    view->setIndicatorOffset({0, -85});
    view->setIndicatorColors({0, 0, 0}, {255, 255, 255});

    for (int page = 1; page <= kBoardPages; ++page) {
        auto container = Layout::create();
        container->setContentSize({768, 920});
        auto button = Button::create("LS_LPop.png", "", "LS_LPop.png");
        button->setPressZoom(false);
        button->setTouchEnabled(true);
        button->setPosition(384, 450);
        // The tag carries the page number to onButtonClicked, which has no other way to tell the
        // buttons apart.
        button->setTag(page);
        button->addTouchEventListener(
            [this](Node* sender, TouchEventType type) { onButtonClicked(sender, type); });
        // The container takes ownership of the button; the plain pointer kept here is for reaching
        // it afterwards.
        Button* b = container->addChild(std::move(button));
        pageButton_[page] = b;

        board_[page] = Gen.GetSprite(b, 1, "LS_LVBoard.png", {306, 720}, 2);
        const int caption = CaptionOf(SceneOfBoardPage(CHARNO, page));
        caption_[page] = Gen.GetSprite(b, 1, strf("LS_LVBoardTxt%d.png", caption), {306, 720}, 2);

        Sprite* light = Gen.GetSprite(board_[page], 1, "LS_LVPopLight1.png", Gen.GetCenter(board_[page]));
        pageLight_[page] = light;
        light->setVisible(false);
        light->runAction(lightLoop("LS_LVPopLight%d.png", 11, 0.5, 0.7));

        // The container is handed to the page view only after its button is filled, since the move
        // below leaves this variable empty.
        BuildPreview(page, b);
        view->addPage(std::move(container));
    }

    pageView_ = addChild(std::move(view));
    // The board opens on its last page, then scrolls to the page picked last.
    pageView_->setCurrentPage(3);
    // SCROLLID counts from 0, so page 4 is index 3. It must not be negative, because the cast
    // would turn it into a huge index.
    bg_->runAction(
        Sequence({Delay(0.4), Call([this] { pageView_->scrollToPage(std::size_t(SCROLLID), 1); })}));
}

void LevelScreen::DisablePageView() {
    if (pageView_) pageView_->setEnabled(false);
}

// The board steps back to the character choice, and LSCENENO must be 1 before the new scene's init
// reads it. The character choice itself leaves for the main screen.
void LevelScreen::GoHome() {
    if (pageView_) {
        LSCENENO = 1;
        ReplaceSceneFrom(this, &LevelScreen::createScene, 0.5f);
    } else {
        ReplaceSceneFrom(this, &MainScreen::createScene, 0.5f);
    }
}

bool LevelScreen::onTouchBegan(Touch& touch) {
    if (busy_) return true;
    if (IsHit(home_, touch)) {
        eng::audio().play("UITap1.mp3", false, MUSIC);
        busy_ = true;
        // The pages take touches through their own listeners, so busy_ alone would not stop a page
        // pick during the bounce.
        DisablePageView();
        home_->runAction(Sequence({PressBounce(), Call([this] { GoHome(); })}));
    } else if (IsHit(more_, touch) && more_->opacity() == kUnlockedOpacity) {
        eng::audio().play("UITap1.mp3", false, MUSIC);
        ZORADS::ShowMoreGames();
        // The lowered opacity serves as this button's own lock: the test above fails until
        // FadeIn(0) restores it after the bounce. busy_ is left alone because the screen stays
        // open.
        more_->setOpacity(254);
        more_->runAction(Sequence({PressBounce(), FadeIn(0)}));
    } else if (!pageView_) {
        // The first pop-up hit wins.
        if (!PickCharacter(touch, 1)) PickCharacter(touch, 2);
    }
    return true;
}

// Tells the caller whether the pop-up was hit, so that a touch over both counts for one. A miss
// changes nothing.
bool LevelScreen::PickCharacter(Touch& touch, int index) {
    if (!IsHit(pop_[index], touch)) return false;
    busy_ = true;
    LSCENENO = 2;
    // pop_ is indexed by the same numbers as CHARNO, so the index can be stored directly.
    CHARNO = index;
    Gen.PlayCompPar(this, pop_[index]->position(), false);
    pop_[index]->runAction(
        Sequence({PressBounce(), Call([this] { ReplaceSceneFrom(this, &LevelScreen::createScene, 0.5f); })}));
    return true;
}

void LevelScreen::onButtonClicked(Node* sender, TouchEventType type) {
    // A press also reports its earlier phases; acting on the end alone gives one pick per tap.
    if (type != TouchEventType::Ended) return;
    busy_ = true;
    DisablePageView();
    ZORADS::ShowInterstitialAd();
    // This is the page number, not the level: the boy's page 3 writes LEVEL 3 and SCROLLID 2, yet
    // opens his level 4 scene. The callback below reads LEVEL back as a page.
    LEVEL = sender->tag();
    SCROLLID = sender->tag() - 1;
    Gen.PlayCompPar(this, {384, 464}, false);
    sender->runAction(Sequence({ShortPress(), Call([this] {
                                    if (CHARNO != 1 && CHARNO != 2) return;
                                    if (const char* name = SceneForPage(CHARNO, LEVEL)) {
                                        // An activity with no registered class opens nothing.
                                        ReplaceSceneFrom(this, FindSceneFactory(name), 0.5f);
                                    } else {
                                        ReplaceSceneFrom(this, &LevelScreen::createScene, 0.5f);
                                    }
                                })}));
}

void LevelScreen::onKeyReleased(int keyCode) {
    // Sharing busy_ with the touch handler keeps the key from starting a second scene change while
    // one is under way.
    if (keyCode != kKeyBack || busy_) return;
    busy_ = true;
    DisablePageView();
    GoHome();
}
