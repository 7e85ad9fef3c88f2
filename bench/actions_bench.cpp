// Frame cost of the action system: 10,000 nodes, each running a forever sequence of a move, a fade and
// a callback; one frame per iteration. Reports the time per node per frame, and the ratio to the same
// motion written by hand (a loop that moves, fades and counts each node itself), timed turn about
// (the median of interleaved rounds, see interleave.h), so that the figure holds on a busy machine.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "bench/interleave.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/layer.h"
#include "engine/platform.h"
#include "engine/stage.h"

namespace {

constexpr int kNodes = 10000;
constexpr double kFrame = 1.0 / 60;

// A stage with `nodes` nodes in its scene, each running the sequence.
struct ActionStage {
    eng::HeadlessPlatform platform;
    eng::RecordingAudio audio;
    eng::Stage stage{platform, audio};
    long calls = 0;
    explicit ActionStage(int nodes) {
        stage.setDesignResolution({768, 1024});
        auto scene = eng::Scene::create();
        auto layer = std::make_unique<eng::Layer>();
        layer->init();
        eng::Layer* root = scene->addChild(std::move(layer));
        for (int i = 0; i < nodes; ++i) {
            eng::Node* n = root->addChild(eng::Node::create());
            n->setPosition(float(i % 768), float(i % 1024));
            n->runAction(eng::RepeatForever(eng::Sequence(
                {eng::MoveBy(0.25, {10, 0}), eng::FadeTo(0.25, 100), eng::Call([this] { ++calls; })})));
        }
        stage.runWithScene(std::move(scene));
    }
};

void BM_ActionFrame(benchmark::State& state) {
    const int nodes = int(state.range(0));
    ActionStage bench(nodes);
    for (auto _ : state) bench.stage.frame(kFrame);
    benchmark::DoNotOptimize(bench.calls);
    // Seconds per node and frame, printed with an SI prefix ("27n" is 27 ns).
    state.counters["per_node_frame"] = benchmark::Counter(
        double(state.iterations()) * nodes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ActionFrame)->Arg(kNodes)->Unit(benchmark::kMicrosecond);

// The same motion by hand: each node moves 10 to the right over a quarter second, then fades to 100
// over the next, then counts one call, and again.
struct HandWritten {
    struct Mover {
        eng::Node* node;
        double t = 0;
        eng::Vec2 from;
        int fromOpacity = 255;
    };
    std::vector<std::unique_ptr<eng::Node>> nodes;
    std::vector<Mover> movers;
    long calls = 0;
    explicit HandWritten(int count) {
        for (int i = 0; i < count; ++i) {
            nodes.push_back(eng::Node::create());
            nodes.back()->setPosition(float(i % 768), float(i % 1024));
            movers.push_back({nodes.back().get(), 0, nodes.back()->position(), 255});
        }
    }
    void frame(double dt) {
        for (Mover& m : movers) {
            m.t += dt;
            if (m.t >= 0.5) {  // the sequence ends: the call, and the move starts again from here
                m.t -= 0.5;
                ++calls;
                m.from = m.node->position();
                m.fromOpacity = m.node->opacity();
            }
            if (m.t < 0.25) {
                m.node->setPosition(m.from + eng::Vec2{float(10 * m.t / 0.25), 0});
            } else {
                m.node->setPosition(m.from + eng::Vec2{10, 0});
                const double f = (m.t - 0.25) / 0.25;
                m.node->setOpacity(int(m.fromOpacity + (100 - m.fromOpacity) * f));
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    const bench::InterleaveSettings settings = bench::interleaveSettings(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ActionStage actions(kNodes);
    HandWritten hand(kNodes);
    auto c = bench::interleave([&] { actions.stage.frame(kFrame); }, [&] { hand.frame(kFrame); }, settings);
    benchmark::DoNotOptimize(actions.calls + hand.calls);
    bench::printComparison("10,000 nodes, a frame per node (ns)", "actions", "by hand", c, settings,
                           1e9 / kNodes, "ns");
    return 0;
}
