#include "shell/AdPopup.h"

#include "engine/action.h"
#include "engine/stage.h"
#include "shell/AppShell.h"
#include "shell/ButtonFeedback.h"
#include "shell/GameState.h"
#include "shell/GeneratorClass2.h"
#include "shell/HitTest.h"
#include "shell/LevelScreen.h"
#include "shell/SceneMaker.h"
#include "shell/SceneRequest.h"
#include "shell/ZORADS.h"

using namespace eng;

eng::ScenePtr AdPopup::createScene() {
    return MakeScene<AdPopup>("AdPopup");
}

std::unique_ptr<AdPopup> AdPopup::create() {
    return CreateSceneLayer<AdPopup>();
}

bool AdPopup::init() {
    // Squeezed like every scene, but never lowered by the banner: the pop-up shows its own banner.
    if (!AppShell::SetUpScene(this, visibleSize_, AppShell::HandlersOf(this), false)) return false;

    eng::audio().pauseAll();
    ZORADS::HideBannerAd();
    ZORADS::ShowRectBannerAd();

    bg_ = Gen.GetSprite(this, 1, "Ad_Bg.png", {384, 512});
    text_ = Gen.GetSprite(this, 1, "Ad_Text.png", {384, 160});
    more_ = Gen.GetSprite(this, 1, "Ad_More.png", {384, 0});
    more_->runAction(RepeatForever(Sequence({Delay(2), PressBounce()})));
    if (!ISMoreGame) more_->setPosition(kParked);
    yes_ = Gen.GetSprite(this, 1, "Ad_Yes.png", {104, 0});
    no_ = Gen.GetSprite(this, 1, "Ad_No.png", {664, 0});
    return true;
}

// The banner comes back and the rectangular banner goes, whichever way the pop-up closes.
void AdPopup::Close() {
    done_ = true;
    ZORADS::ShowBannerAd();
    ZORADS::HideRectBannerAd();
}

bool AdPopup::onTouchBegan(Touch& touch) {
    if (done_) return true;
    if (IsHit(more_, touch) && more_->opacity() == kUnlockedOpacity) {
        eng::audio().play("UITap1.mp3", false, MUSIC);
        ZORADS::ShowMoreGames();
        more_->runAction(PressBounce());
        more_->setOpacity(254);
        more_->runAction(FadeTo(1, 255));
    } else if (IsHit(yes_, touch) && bg_->opacity() == kUnlockedOpacity) {
        Close();
        bg_->setOpacity(254);
        yes_->runAction(PressBounce());
        eng::audio().stopAll();
        eng::audio().play("UITap1.mp3", false, MUSIC);
        eng::audio().play("BGMUSIC.mp3", true, MUSIC);
        // The whole stack goes, so the activity under the pop-up is released too.
        ReplaceAllScenesFrom(this, &LevelScreen::createScene, 0.5f);
    } else if (IsHit(no_, touch) && bg_->opacity() == kUnlockedOpacity) {
        Close();
        bg_->setOpacity(254);
        eng::audio().resumeAll();
        eng::audio().play("UITap1.mp3", false, MUSIC);
        no_->runAction(Sequence({PressBounce(), Call([this] { PopSceneFrom(this); })}));
    }
    return true;
}

void AdPopup::onKeyReleased(int keyCode) {
    // A late back key after Yes or No would race the scene change under way.
    if (keyCode != kKeyBack || done_) return;
    Close();
    eng::audio().resumeAll();
    PopSceneFrom(this);
}
