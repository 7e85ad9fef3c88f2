// Scene figures: the set-up of every built scene (its factory, then the first frame, drawn), cold (the
// first time: every picture it holds made, as the window makes them before the scene shows) and warm
// (its pictures already made); and one frame of the level board with its four previews, drawn by the
// engine through the software renderer against the very same quads handed to SDL_RenderGeometry,
// turn about (the ratio is the median of interleaved rounds, see interleave.h).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/levels.h"
#include "bench/interleave.h"
#include "bench/raw_frame.h"
#include "engine/platform.h"
#include "engine/renderer.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/picture_ahead.h"
#include "engine/stage.h"
#include "shell/AdPopup.h"
#include "shell/AppShell.h"
#include "shell/GameState.h"
#include "shell/LevelScreen.h"
#include "shell/LoadingScreen.h"
#include "shell/MainScreen.h"
#include "shell/SceneRegistry.h"

namespace {

constexpr int kW = 1080, kH = 1920;
constexpr double kFrame = 1.0 / 60;

// The game started headless on a phone-sized screen, as salon --headless starts it.
struct Game {
    eng::HeadlessPlatform platform;
    eng::RecordingAudio audio;
    std::unique_ptr<eng::Stage> stage;
    std::unique_ptr<AppShell> app;
    Game() {
        platform.screen = {kW, kH};
        ResetGameState();
        RegisterAllLevelScenes();
        stage = std::make_unique<eng::Stage>(platform, audio);
        app = std::make_unique<AppShell>();
        app->onContextAttributes();
        app->onStartUp();
        stage->frame(kFrame);
    }
    ~Game() {
        app.reset();
        stage.reset();
    }
};

struct SceneCase {
    const char* name;
    int character;
    int levelPage;  // LSCENENO for the level screen
    std::function<eng::ScenePtr()> make;
};

std::vector<SceneCase> builtScenes() {
    std::vector<SceneCase> cases = {
        {"LoadingScreen", 1, 1, &LoadingScreen::createScene},
        {"MainScreen", 1, 1, &MainScreen::createScene},
        {"LevelScreen/choice", 1, 1, &LevelScreen::createScene},
        {"LevelScreen/board/boy", 1, 2, &LevelScreen::createScene},
        {"LevelScreen/board/girl", 2, 2, &LevelScreen::createScene},
        {"AdPopup", 1, 1, &AdPopup::createScene},
    };
    RegisterAllLevelScenes();
    for (const char* name : {"BoyFacial", "GirlFacial", "BoyFaceSpa", "GirlFaceSpa", "BoyBeardStyle",
                             "BoyHairSpa", "GirlHairSpa", "GirlHairCut", "BoyHairStyle", "GirlHairStyle",
                             "BoyHairColor", "GirlHairColor", "MakeUp", "DressupView"}) {
        // The girl's scenes, and the make-up, are hers; the dress-up is measured with the boy.
        const int character = name[0] == 'G' || name[0] == 'M' ? 2 : 1;
        if (SceneFactory f = FindSceneFactory(name)) cases.push_back({name, character, 2, f});
    }
    return cases;
}

// Replaces the whole stack with a new scene and runs and draws its first frame (the frame also
// releases the scene before it). Cold: the scene's pictures are made first, as the window makes them
// (pixels and texture, for the software renderer), none of them made before; warm: all made already.
void SceneSetUp(benchmark::State& state, SceneCase c, bool cold) {
    Game game;
    CHARNO = c.character;
    LSCENENO = c.levelPage;
    eng::OffscreenCanvas canvas(kW, kH);
    eng::RecordingRenderer drawn;
    std::size_t quads = 0, made = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            game.stage->replaceAllScenes(eng::Scene::create(), 0);
            game.stage->frame(kFrame);
            game.stage->purgeCachedData();  // no picture is left made
            state.ResumeTiming();
        }
        game.stage->replaceAllScenes(c.make(), 0);
        game.stage->frame(kFrame);
        eng::makePicturesAhead(game.stage->textures(), *canvas.renderer(), -1);
        game.stage->draw(drawn);
        quads = drawn.items().size();
    }
    game.stage->textures().forEachInUse([&](const eng::Texture&) { ++made; });
    state.counters["drawn_items"] = double(quads);
    state.counters["pictures"] = double(made);
}

// The boy's level board, scrolled to its first page, previews running.
void openBoard(Game& game) {
    CHARNO = 1;
    LSCENENO = 2;
    SCROLLID = 0;
    game.stage->replaceAllScenes(LevelScreen::createScene(), 0);
    for (int i = 0; i < 3 * 60; ++i) game.stage->frame(kFrame);
}

// The level board's frame: the engine through the software renderer, and the same quads by plain SDL.
void compareBoard(const bench::InterleaveSettings& s) {
    Game game;
    openBoard(game);
    eng::OffscreenCanvas canvas(kW, kH);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        bench::RawFrame raw(*game.stage, sdl, kW, kH);
        auto c = bench::interleave([&] { canvas.render(*game.stage); }, [&] { raw.draw(); }, s);
        bench::printComparison("level board frame (the engine drew " +
                                   std::to_string(canvas.renderer()->quadsDrawn()) + " quads, plain SDL " +
                                   std::to_string(raw.quads()) + ")",
                               "engine", "plain SDL", c, s);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

}  // namespace

int main(int argc, char** argv) {
    bench::InterleaveSettings settings = bench::interleaveSettings(argc, argv);
    settings.threadTime = true;  // the software renderer draws on this thread
    for (const SceneCase& c : builtScenes()) {
        for (bool cold : {true, false})
            benchmark::RegisterBenchmark(
                (std::string("SceneSetUp/") + c.name + (cold ? "/cold" : "/warm")).c_str(), SceneSetUp, c,
                cold)
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_Tabular);  // plain text, to paste
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    compareBoard(settings);
    return 0;
}
