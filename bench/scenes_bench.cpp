// Scene figures: the set-up of every built scene (its factory, then the first frame, drawn), and one
// frame of the busiest scene, the level board with its four previews, drawn by the engine through the
// software renderer against the very same quads handed to SDL_RenderGeometry in the same run.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/levels.h"
#include "engine/platform.h"
#include "engine/renderer.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/picture_surface.h"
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
    for (const char* name : {"BoyFacial", "GirlFacial", "BoyFaceSpa", "GirlFaceSpa", "BoyBeardStyle", "BoyHairSpa",
                             "GirlHairSpa", "GirlHairCut", "BoyHairStyle", "GirlHairStyle", "BoyHairColor",
                             "GirlHairColor", "MakeUp", "DressupView"}) {
        // The girl's scenes, and the make-up, are hers; the dress-up is measured with the boy.
        const int character = name[0] == 'G' || name[0] == 'M' ? 2 : 1;
        if (SceneFactory f = FindSceneFactory(name)) cases.push_back({name, character, 2, f});
    }
    return cases;
}

// Replaces the whole stack with a new scene and runs and draws its first frame (the frame also
// releases the scene before it).
void SceneSetUp(benchmark::State& state, SceneCase c) {
    Game game;
    CHARNO = c.character;
    LSCENENO = c.levelPage;
    eng::RecordingRenderer drawn;
    std::size_t quads = 0;
    for (auto _ : state) {
        game.stage->replaceAllScenes(c.make(), 0);
        game.stage->frame(kFrame);
        game.stage->draw(drawn);
        quads = drawn.items().size();
    }
    state.counters["drawn_items"] = double(quads);
}

// The boy's level board, scrolled to its first page, previews running.
void openBoard(Game& game) {
    CHARNO = 1;
    LSCENENO = 2;
    SCROLLID = 0;
    game.stage->replaceAllScenes(LevelScreen::createScene(), 0);
    for (int i = 0; i < 3 * 60; ++i) game.stage->frame(kFrame);
}

void BoardFrameEngine(benchmark::State& state) {
    Game game;
    openBoard(game);
    eng::OffscreenCanvas canvas(kW, kH);
    canvas.render(*game.stage);  // pictures made and uploaded before timing
    for (auto _ : state) canvas.render(*game.stage);
    state.counters["quads"] = double(canvas.renderer()->quadsDrawn());
}

// The engine's quads of one frame in pixels, each with its texture and clip, as SDL takes them.
struct RawFrame {
    std::vector<SDL_Vertex> vertices;  // four a quad
    std::vector<SDL_Texture*> textures;
    std::vector<SDL_Rect> clips;  // w 0: no clip
};

SDL_Rect pixels(const eng::Rect& r) {
    return {int(r.minX() * kW / 768), int((1024 - r.maxY()) * kH / 1024), int(r.size.width * kW / 768),
            int(r.size.height * kH / 1024)};
}

RawFrame captureFrame(eng::Stage& stage, SDL_Renderer* sdl, std::map<std::string, SDL_Texture*>& made) {
    eng::RecordingRenderer recording;
    stage.draw(recording);
    eng::LabelFont font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    RawFrame frame;
    for (const auto& item : recording.items()) {
        if (item.kind != eng::RecordingRenderer::Item::QuadItem) continue;
        SDL_Texture*& tex = made[item.picture];
        if (!tex) {
            auto texture = stage.textures().get(item.picture);
            eng::WarnedFiles warned;
            eng::SurfacePtr surface = eng::makePictureSurface(*texture, font, warned);
            tex = SDL_CreateTextureFromSurface(sdl, surface.get());
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        }
        frame.textures.push_back(tex);
        frame.clips.push_back(item.clipped ? pixels(item.rect) : SDL_Rect{0, 0, 0, 0});
        for (const eng::Vertex& v : item.quad.corner) {
            SDL_Vertex out;
            out.position = {v.position.x * kW / 768, (1024 - v.position.y) * kH / 1024};
            out.color = {v.color.r, v.color.g, v.color.b, v.color.a};
            out.tex_coord = {v.u, v.v};
            frame.vertices.push_back(out);
        }
    }
    return frame;
}

void BoardFrameRawSdl(benchmark::State& state) {
    Game game;
    openBoard(game);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::map<std::string, SDL_Texture*> textures;
    RawFrame frame = captureFrame(*game.stage, sdl, textures);
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (std::size_t q = 0; q < frame.textures.size(); ++q) {
            const SDL_Rect& clip = frame.clips[q];
            SDL_RenderSetClipRect(sdl, clip.w > 0 ? &clip : nullptr);
            SDL_RenderGeometry(sdl, frame.textures[q], &frame.vertices[q * 4], 4, kIndices, 6);
        }
        SDL_RenderFlush(sdl);
    }
    state.counters["quads"] = double(frame.textures.size());
    for (auto& [name, tex] : textures) SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

BENCHMARK(BoardFrameEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(BoardFrameRawSdl)->Unit(benchmark::kMillisecond);

// Keeps each board benchmark's time a frame so the ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}  // plain text, so the figures can be pasted
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // One run, or the median of repetitions (--benchmark_repetitions) on a busy machine.
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median"))
                perFrame[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> perFrame;
};

}  // namespace

int main(int argc, char** argv) {
    for (const SceneCase& c : builtScenes())
        benchmark::RegisterBenchmark((std::string("SceneSetUp/") + c.name).c_str(), SceneSetUp, c)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto engine = reporter.perFrame.find("BoardFrameEngine"),
         raw = reporter.perFrame.find("BoardFrameRawSdl");
    if (engine != reporter.perFrame.end() && raw != reporter.perFrame.end() && raw->second > 0)
        std::printf("level board frame, engine / raw SDL_RenderGeometry: %.3f ms / %.3f ms = %.2f\n",
                    engine->second, raw->second, engine->second / raw->second);
    benchmark::Shutdown();
    return 0;
}
