// Frame cost of drawing, engine against plain SDL on the very same quads: the engine draws its scene
// graph (transforms, clips, the SDL back end); plain SDL_RenderGeometry calls draw the quads of that
// frame's draw list, turned into pixels beforehand. Two scenes: 500 turned, tinted pictures, and the
// busiest real scene, the make-up at its fullest (every earlier step done, the last step's panel
// open). Two renderers: the software one on a memory surface, and SDL's OpenGL renderer on a hidden
// window (under Xvfb, Mesa's software rasteriser), as the window draws. The ratios are medians of
// interleaved rounds (see interleave.h); the Google Benchmark figures are single runs.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/replay_host.h"
#include "app/replay_script.h"
#include "bench/gl_target.h"
#include "bench/interleave.h"
#include "bench/raw_frame.h"
#include "engine/layer.h"
#include "engine/platform.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sprite.h"
#include "engine/stage.h"

namespace {

constexpr int kQuads = 500;
constexpr int kPictures = 10;
constexpr int kW = 1080, kH = 1920;

std::string pictureName(int i) {
    return "Bench_" + std::to_string(i % kPictures) + ".png";
}

// A stage whose scene holds the pictures, spread over the screen, each turned and tinted.
struct BenchStage {
    eng::HeadlessPlatform platform;
    eng::RecordingAudio audio;
    eng::Stage stage{platform, audio};
    BenchStage() {
        platform.screen = {kW, kH};
        stage.setDesignResolution({768, 1024});
        for (int i = 0; i < kPictures; ++i) stage.textures().define(pictureName(i), 64, 64);
        auto scene = eng::Scene::create();
        auto layer = std::make_unique<eng::Layer>();
        layer->init();
        for (int i = 0; i < kQuads; ++i) {
            auto s = eng::Sprite::create(pictureName(i));
            s->setPosition(float(40 + (i % 20) * 36), float(60 + (i / 20) * 38));
            s->setRotation(float(i * 7 % 360));
            s->setScale(0.8f + float(i % 5) * 0.1f);
            s->setColor({255, static_cast<unsigned char>(155 + i % 100), 255});
            s->setOpacity(200 + i % 56);
            layer->addChild(std::move(s));
        }
        scene->addChild(std::move(layer));
        stage.runWithScene(std::move(scene));
        stage.frame(0);
    }
};

void EngineFrame(benchmark::State& state) {
    BenchStage bench;
    eng::OffscreenCanvas canvas(kW, kH);
    canvas.render(bench.stage);  // pictures made and uploaded before timing
    for (auto _ : state) canvas.render(bench.stage);
    state.counters["quads"] = double(canvas.renderer()->quadsDrawn());
}

void RawGeometry(benchmark::State& state) {
    BenchStage bench;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        bench::RawFrame frame(bench.stage, sdl, kW, kH);
        for (auto _ : state) frame.draw();
        state.counters["quads"] = double(frame.quads());
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

BENCHMARK(EngineFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(RawGeometry)->Unit(benchmark::kMillisecond);

// The girl's make-up played from its loading screen through four steps, and the fifth step's panel
// opened: every make-up drawn, the panel's items over it.
std::unique_ptr<replay::ReplayHost> fullestMakeUp() {
    replay::Script script = replay::loadScript(SALON_SOURCE_DIR "/tests/e2e/girl_makeup.replay");
    if (!script.ok()) {
        std::fprintf(stderr, "render_bench: %s\n", script.error.c_str());
        return nullptr;
    }
    // Up to the fifth step's tray tap and the wait for its panel to slide in.
    auto& cmds = script.commands;
    std::size_t cut = 0, taps = 0;
    for (std::size_t i = 0; i < cmds.size(); ++i)
        if (cmds[i].op == replay::Op::Tap && cmds[i].x == 426 && cmds[i].y == 210 && ++taps == 1) cut = i + 2;
    if (cut == 0 || cut > cmds.size()) {
        std::fprintf(stderr, "render_bench: the make-up script has no fifth step\n");
        return nullptr;
    }
    cmds.resize(cut);
    replay::RunOptions options;
    options.startCharacter = 2;
    options.startLevel = 7;
    auto host = std::make_unique<replay::ReplayHost>(options);
    if (host->run(script, "girl_makeup.replay (to the fifth step's panel)") != replay::kExitOk)
        return nullptr;
    return host;
}

// One scene's frame, engine and plain SDL turn about, on the software renderer and on OpenGL.
void compareScene(const std::string& what, eng::Stage& stage, const bench::InterleaveSettings& s) {
    {
        eng::OffscreenCanvas canvas(kW, kH);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
        {
            bench::RawFrame raw(stage, sdl, kW, kH);
            bench::InterleaveSettings onThisThread = s;  // the software renderer draws on the caller's thread
            onThisThread.threadTime = true;
            auto c = bench::interleave([&] { canvas.render(stage); }, [&] { raw.draw(); }, onThisThread);
            printComparison(what + ", software renderer (" + std::to_string(raw.quads()) +
                                " quads, the engine drew " + std::to_string(canvas.renderer()->quadsDrawn()) +
                                ")",
                            "engine", "plain SDL", c, onThisThread);
        }
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    bench::GlTarget gl(kW, kH);
    if (!gl.ok()) {
        std::printf("%s, OpenGL renderer: skipped (%s)\n", what.c_str(), gl.reason().c_str());
        return;
    }
    eng::SdlRenderer engine(gl.sdl());
    bench::RawFrame raw(stage, gl.sdl(), kW, kH);
    bench::InterleaveSettings glSettings = s;
    glSettings.threadTime = bench::GlTarget::rasteriserThreads() == "0";
    auto c = bench::interleave(
        [&] {
            stage.draw(engine);
            gl.finish();
        },
        [&] {
            raw.draw();
            gl.finish();
        },
        glSettings);
    printComparison(what + ", OpenGL renderer, hidden window, LP_NUM_THREADS=" +
                        bench::GlTarget::rasteriserThreads() + " (" + std::to_string(raw.quads()) +
                        " quads, the engine drew " + std::to_string(engine.quadsDrawn()) + ")",
                    "engine", "plain SDL", c, glSettings);
}

}  // namespace

int main(int argc, char** argv) {
    const bench::InterleaveSettings settings = bench::interleaveSettings(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    {
        BenchStage pictures;
        compareScene("500 pictures", pictures.stage, settings);
    }
    if (auto host = fullestMakeUp())
        compareScene("make-up at its fullest, panel open", host->stage(), settings);
    return 0;
}
