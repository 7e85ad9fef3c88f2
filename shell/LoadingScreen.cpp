/*
 * Plays a loading animation for a fixed 5 seconds and then opens the scene that LEVEL names for
 * CHARNO. The time does not depend on any work being finished; the bar simply fills over the same
 * 5 seconds. The wording is chosen when the screen is built, but the target scene is looked up
 * when the timer fires.
 */
#include "shell/LoadingScreen.h"

#include <string>

#include "engine/action.h"
#include "engine/stage.h"
#include "shell/AppShell.h"
#include "shell/GameState.h"
#include "shell/GeneratorClass2.h"
#include "shell/LevelOrder.h"
#include "shell/MainScreen.h"
#include "shell/SceneMaker.h"
#include "shell/SceneRegistry.h"
#include "shell/SceneRequest.h"
#include "shell/ZORADS.h"

using namespace eng;

eng::ScenePtr LoadingScreen::createScene() {
    return MakeScene<LoadingScreen>("LoadingScreen");
}

std::unique_ptr<LoadingScreen> LoadingScreen::create() {
    return CreateSceneLayer<LoadingScreen>();
}

const char* LoadingScreen::SceneForLevel(int charNo, int level) {
    return SceneOfLevel(charNo, level);
}

bool LoadingScreen::init() {
    if (!AppShell::SetUpScene(this, visibleSize_, AppShell::HandlersOf(this))) return false;

    // Level 0 stands for the main screen, so any other value means an activity comes next.
    const bool betweenLevels = LEVEL != 0;
    bg_ = Gen.GetSprite(this, 1, "Loading_Bg.png", {384, 512});
    text_ = Gen.GetSprite(this, 1, betweenLevels ? "AdLoadingText.png" : "LoadingText.png", {384, 20});

    // The dots follow texts of different widths: they stand at x 575, 600 and 625, or at 510, 535
    // and 560.
    const float firstDotX = betweenLevels ? 575 : 510;
    for (int i = 0; i < 3; ++i) {
        dots_[i] = Gen.GetSprite(this, 1, "LoadingDot.png", {firstDotX + 25.0f * i, -20});
        dots_[i]->setVisible(false);
    }
    auto show = [this](int i) { return Call([this, i] { dots_[i]->setVisible(true); }); };
    // The dots appear one after another and vanish together, 0.5 + 3 times 0.3 = 1.4 seconds a
    // round.
    bg_->runAction(RepeatForever(
        Sequence({Delay(0.5), show(0), Delay(0.3), show(1), Delay(0.3), show(2), Delay(0.3), Call([this] {
                      for (Sprite* dot : dots_) dot->setVisible(false);
                  })})));

    barBack_ = Gen.GetSprite(this, 1, "LoadingBack.png", {384, 150});
    bar_ = Gen.GetHorizontalProgress(barBack_, 1, "LoadingFrnt.png", Gen.GetCenter(barBack_));
    bar_->runAction(ProgressTo(5, 100));

    skeleton_ = Gen.GetSkeletonAnimation(this, 1, "QX_190721_loading", {384, 470}, "S_1");
    // S_1 plays once, and S_2 is queued behind it on the same track and repeats.
    skeleton_->setAnimation(1, "S_1", false);
    skeleton_->addAnimation(1, "S_2", true, 0);

    // Textures of the scene before are no longer in use by now.
    bg_->runAction(Sequence({Delay(1.99), Call([] { Stage::get().purgeCachedData(); })}));
    // Timed just ahead of the 5-second scene change, and skipped on the way to the main screen.
    bg_->runAction(Sequence({Delay(4.99), Call([] {
                                 if (LEVEL != 0) ZORADS::ShowInterstitialAd();
                             })}));
    scheduleOnce([this](float elapsed) { ReplaceView(elapsed); }, 5, "ReplaceView");
    return true;
}

void LoadingScreen::ReplaceView(float) {
    const char* name = SceneForLevel(CHARNO, LEVEL);
    // A level outside the character's table leaves the loading screen up.
    if (!name) return;
    // The name becomes a std::string so that the text is compared and not the pointer.
    SceneMaker make = std::string(name) == "MainScreen" ? SceneMaker(&MainScreen::createScene)
                                                        : SceneMaker(FindSceneFactory(name));
    // A scene with no registered class (the shell alone, as in its own tests) opens nothing, like a
    // level outside the table.
    if (!make) return;
    ReplaceSceneFrom(this, make, 0.5f);
}
