// Frame cost of drawing: 500 turned, tinted pictures drawn by the engine (scene graph, transforms,
// the SDL back end) through the software renderer at phone resolution, and the very same quads
// handed to SDL_RenderGeometry directly. Prints both and their ratio.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/platform.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/picture_surface.h"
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

// The engine's quads of one frame, in pixels, with the textures SDL needs for them.
struct RawFrame {
    std::vector<SDL_Vertex> vertices;  // four a quad
    std::vector<SDL_Texture*> textures;
};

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

void RawGeometry(benchmark::State& state) {
    BenchStage bench;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::map<std::string, SDL_Texture*> textures;
    RawFrame frame = captureFrame(bench.stage, sdl, textures);
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (std::size_t q = 0; q < frame.textures.size(); ++q)
            SDL_RenderGeometry(sdl, frame.textures[q], &frame.vertices[q * 4], 4, kIndices, 6);
        SDL_RenderFlush(sdl);
    }
    state.counters["quads"] = double(frame.textures.size());
    for (auto& [name, tex] : textures) SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

BENCHMARK(EngineFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(RawGeometry)->Unit(benchmark::kMillisecond);

// Remembers each benchmark's time a frame so the ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) perFrame[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> perFrame;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto engine = reporter.perFrame.find("EngineFrame"), raw = reporter.perFrame.find("RawGeometry");
    if (engine != reporter.perFrame.end() && raw != reporter.perFrame.end() && raw->second > 0)
        std::printf("engine frame / raw SDL_RenderGeometry: %.3f ms / %.3f ms = %.2f\n", engine->second,
                    raw->second, engine->second / raw->second);
    benchmark::Shutdown();
    return 0;
}
