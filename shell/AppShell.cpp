#include "shell/AppShell.h"

#include "engine/action.h"
#include "engine/stage.h"
#include "shell/GameState.h"
#include "shell/LoadingScreen.h"
#include "shell/ZORADS.h"

using namespace eng;

AppShell::AppShell() = default;

AppShell::~AppShell() {
    if (Stage::exists()) Stage::get().audio().end();
}

void AppShell::onContextAttributes() {
    ContextAttributes attrs;
    attrs.red = attrs.green = attrs.blue = attrs.alpha = 8;
    attrs.depth = 24;
    attrs.stencil = 8;
    attrs.multisamples = 0;
    setContextAttributes(attrs);
}

bool AppShell::onStartUp() {
    Stage& stage = Stage::get();
    if (!stage.hasRenderView()) stage.createRenderView("Fernwick");

    // No design resolution is set yet, so the visible size is the screen in pixels.
    WinSize = stage.visibleSize();
    ResolutionSize = WinSize;
    Device_Resosultion_Height = ResolutionSize.height;

    if (WinSize.width > WinSize.height) {
        stage.setDesignResolution(kLandscapeDesign);
    } else if (WinSize.width < WinSize.height) {
        stage.setDesignResolution(kPortraitDesign);
    }

    int code = stage.platformCode();
    if (code == 4 || code == 3) iPhone5 = true;

    stage.audio().play("BGMUSIC.mp3", true, MUSIC);

    // A start-up begins at the main screen, even when the library is started again in the same
    // process with a level left over from the last run.
    LEVEL = firstLevel_;
    stage.runWithScene(LoadingScreen::createScene());
    return true;
}

void AppShell::onBackground() {
    Stage& stage = Stage::get();
    stage.stopLoop();
    stage.audio().pauseAll();
}

void AppShell::onForeground() {
    Stage& stage = Stage::get();
    stage.startLoop();
    stage.audio().resumeAll();
}

void AppShell::GetBannerHeight(Layer* layer) {
    double scaleY = layer->scaleY();
    if (scaleY < 0.8 || scaleY > 0.81) return;
    layer->setAnchorPoint({0.5f, 0});
    layer->setPositionY(100);
    // Only a believable banner lowers the layer: no divisor, a negative height or one that would eat
    // a quarter of the screen or more counts as no banner.
    float height = float(ZORADS::GetBannerHeight());
    float divisor = Device_Resosultion_Height;
    if (!(divisor > 0) || !(height > 0) || !(height < divisor / 4)) return;
    layer->setScaleY(layer->scaleY() - height / divisor);
}

bool AppShell::SetUpScene(Layer* layer, Size& visibleSize, SceneHandlers handlers, bool bannerFit) {
    if (!layer->Layer::init()) return false;

    KeyListener keys;
    keys.onReleased = [fn = handlers.keyReleased](int code) {
        if (fn) fn(code);
    };
    layer->addKeyListener(std::move(keys));

    visibleSize = Stage::get().visibleSize();

    TouchListener touches;
    touches.swallow = true;
    touches.onBegan = [fn = handlers.touchBegan](Touch& t) { return fn ? fn(t) : true; };
    touches.onMoved = [fn = handlers.touchMoved](Touch& t) {
        if (fn) fn(t);
    };
    touches.onEnded = [fn = handlers.touchEnded](Touch& t) {
        if (fn) fn(t);
    };
    layer->addTouchListener(std::move(touches));

    // The squeeze leaves room for the banner along the longer side.
    if (iPhone5) {
        BtnPosI5 = 120;
        ToolPosI5 = 120;
        if (visibleSize.width > visibleSize.height) {
            layer->setScaleX(0.8f);
        } else {
            layer->setScaleY(0.8f);
        }
    } else {
        BtnPosI5 = 0;
        ToolPosI5 = 0;
    }

    if (bannerFit) {
        GetBannerHeight(layer);
        layer->runAction(RepeatForever(Sequence({Delay(1), Call([layer] { GetBannerHeight(layer); })})));
    }
    return true;
}
