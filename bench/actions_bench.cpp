// Frame cost of the action system: 10,000 nodes, each running a forever sequence of a move, a fade and
// a callback; one frame per iteration. Reports the time per node per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/action.h"
#include "engine/audio.h"
#include "engine/layer.h"
#include "engine/platform.h"
#include "engine/stage.h"

namespace {

void BM_ActionFrame(benchmark::State& state) {
    const int nodes = int(state.range(0));
    eng::HeadlessPlatform platform;
    eng::RecordingAudio audio;
    eng::Stage stage(platform, audio);
    stage.setDesignResolution({768, 1024});
    auto scene = eng::Scene::create();
    auto layer = std::make_unique<eng::Layer>();
    layer->init();
    eng::Layer* root = scene->addChild(std::move(layer));
    long calls = 0;
    for (int i = 0; i < nodes; ++i) {
        eng::Node* n = root->addChild(eng::Node::create());
        n->setPosition(float(i % 768), float(i % 1024));
        n->runAction(eng::RepeatForever(eng::Sequence(
            {eng::MoveBy(0.25, {10, 0}), eng::FadeTo(0.25, 100), eng::Call([&calls] { ++calls; })})));
    }
    stage.runWithScene(std::move(scene));
    for (auto _ : state) stage.frame(1.0 / 60);
    benchmark::DoNotOptimize(calls);
    // Seconds per node and frame, printed with an SI prefix ("27n" is 27 ns).
    state.counters["per_node_frame"] = benchmark::Counter(
        double(state.iterations()) * nodes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ActionFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
