/*
 * Builds the title scene's pictures and looping animations in init, then turns touches into a
 * scene change, a sound switch or the more-games page. MUSIC is both the on/off flag and the
 * volume passed to each sound, so SwitchSound sets it before starting the music. Two locks keep a
 * press from being handled twice: busy_ shuts out all touches once play is pressed, while the
 * other two buttons use their own opacity.
 */
#include "shell/MainScreen.h"

#include "engine/action.h"
#include "engine/stage.h"
#include "engine/strf.h"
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

eng::ScenePtr MainScreen::createScene() {
    return MakeScene<MainScreen>("MainScreen");
}

std::unique_ptr<MainScreen> MainScreen::create() {
    return CreateSceneLayer<MainScreen>();
}

bool MainScreen::init() {
    // On failure CreateSceneLayer gets false and returns null, and MakeScene then hands back a
    // scene without this layer.
    if (!AppShell::SetUpScene(this, visibleSize_, AppShell::HandlersOf(this))) return false;

    bg_ = Gen.GetSprite(this, 1, "MS_bg.png", {384, 512});
    dim_ = Gen.GetSprite(this, 1, "BlackBg.png", {384, 512});
    dim_->setOpacity(100);
    capBack_ = Gen.GetSprite(this, 1, "MS_CapBack.png", {640, 760});

    skeleton_ = Gen.GetSkeletonAnimation(this, 1, "QX_190721_main", {384, -140}, "Random_1");
    // The first change comes after 3 s, then one every 3.5 s (0.5 s and 3 s of delay). The same
    // number may be drawn twice running.
    skeleton_->runAction(RepeatForever(
        Sequence({Delay(3), Call([this] {
                      skeleton_->setAnimation(1, strf("Random_%d", eng::random().intInRange(1, 3)), true);
                  }),
                  Delay(0.5)})));

    title_ = Gen.GetSprite(this, 1, "MS_Title.png", {225, 830});
    // MUSIC is read when the call runs, so a switch made in the first 0.5 s still decides the
    // volume. RepeatForever does not end, so it has to stay last in its sequence.
    title_->runAction(
        Sequence({Delay(0.5), Call([] { eng::audio().play("TitleVac.mp3", false, MUSIC); }),
                  RepeatForever(Sequence({RotateTo(0.5, Vec3{5, -3, 0}), RotateTo(0.5, Vec3{0, 0, 0}),
                                          RotateTo(0.5, Vec3{-5, 3, 0}), RotateTo(0.5, Vec3{0, 0, 0})}))}));

    // Starts with 0 where the other pictures have 1; the ScaleTo below brings it to full size
    // between 1.2 s and 1.7 s.
    play_ = Gen.GetSprite(this, 0, "MS_play.png", {165, 350});
    // Starts left of the screen and slides in by 300: sound_ from x -55 to 245, more_ from -215 to
    // 85. Changing a start position moves the resting place too.
    sound_ = Gen.GetSprite(this, 1, MUSIC == 1.0f ? "MS_SoundOn.png" : "MS_SoundOff.png", {-55, 500});
    more_ = Gen.GetSprite(this, 1, "MS_MoreGame.png", {-215, 500});
    // The slide below is relative, so a parked button still runs it and ends 300 to the right of
    // kParked.
    if (!ISMoreGame) more_->setPosition(kParked);

    sound_->runAction(Sequence({Delay(0.5), EaseBackOut(MoveBy(0.5, {300, 0})),
                                RepeatForever(Sequence({Delay(1.5), RotateTo(0.2, 5.0f), RotateTo(0.4, -5.0f),
                                                        RotateTo(0.2, 0.0f), Delay(0.5)}))}));
    more_->runAction(Sequence(
        {Delay(0.7), EaseBackOut(MoveBy(0.5, {300, 0})),
         RepeatForever(Sequence(
             {Spawn({JumpBy(1, {0, 0}, 5, 2),
                     Sequence({ScaleTo(0.3, 0.9f, 1.0f), ScaleTo(0.3, 1.0f, 0.9f), ScaleTo(0.3, 1.0f)})}),
              Delay(1.5)}))}));
    play_->runAction(Sequence(
        {Delay(1.2), ScaleTo(0.5, 1.0f),
         RepeatForever(Sequence({Delay(0.5), ScaleTo(0.1, 0.9f), ScaleTo(0.15, 1.0f), Delay(1.2)}))}));

    // Shares capBack_'s position but is created after the skeleton, title and buttons, which puts
    // them between the two cap pictures in creation order.
    capFront_ = Gen.GetSprite(this, 1, "MS_CapFrnt.png", {640, 760});
    return true;
}

bool MainScreen::onTouchBegan(Touch& touch) {
    if (busy_) return true;
    if (IsHit(play_, touch)) {
        eng::audio().play("UITap1.mp3", false, MUSIC);
        // Set before the bounce starts and not cleared again here: the scene is on its way out,
        // and a second tap would queue another change.
        busy_ = true;
        play_->runAction(Sequence(
            {PressBounce(), Call([this] { ReplaceSceneFrom(this, &LevelScreen::createScene, 0.5f); })}));
    } else if (IsHit(sound_, touch) && sound_->opacity() == kUnlockedOpacity) {
        eng::audio().play("UITap1.mp3", false, MUSIC);
        // An opacity of 254 looks the same as full but fails the check above, so taps during the
        // bounce are ignored. FadeIn(0) restores full opacity at once when the bounce ends.
        sound_->setOpacity(254);
        sound_->runAction(Sequence({PressBounce(), FadeIn(0)}));
        SwitchSound();
    } else if (IsHit(more_, touch) && more_->opacity() == kUnlockedOpacity) {
        eng::audio().play("UITap1.mp3", false, MUSIC);
        ZORADS::ShowMoreGames();
        more_->setOpacity(254);
        more_->runAction(Sequence({PressBounce(), FadeIn(0)}));
    }
    return true;
}

void MainScreen::SwitchSound() {
    if (MUSIC != 1.0f) {
        MUSIC = 1.0f;
        sound_->setTexture("MS_SoundOn.png");
        eng::audio().play("BGMUSIC.mp3", true, MUSIC);
    } else {
        MUSIC = 0.0f;
        sound_->setTexture("MS_SoundOff.png");
        eng::audio().stopAll();
    }
}

void MainScreen::onKeyReleased(int keyCode) {
    if (keyCode == kKeyBack) Stage::get().end();
}
