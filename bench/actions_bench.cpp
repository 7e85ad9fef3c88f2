// Frame cost of the action system: 10,000 nodes, each running a forever sequence of a move, a fade and
// a callback; one frame per iteration. Reports the time per node per frame, and the ratio to the same
// motion written by hand (each node's own chain of steps, see HandWritten), timed turn about
// (the median of interleaved rounds, see interleave.h), so that the figure holds on a busy machine.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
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

// The same motion by hand, laid out in memory as the actions are (so that both meet a busy machine's
// crowded caches alike): each node's sequence is a chain of its own heap steps, a move, a fade and a
// call, each told the time since it began; no engine in between.
struct HandWritten {
    struct Step {
        virtual ~Step() = default;
        virtual void at(eng::Node& n, double t) = 0;  // t: 0..1 of the step
        virtual void begin(eng::Node& n) {}
        double seconds = 0;
    };
    struct Move : Step {
        eng::Vec2 from;
        void begin(eng::Node& n) override { from = n.position(); }
        void at(eng::Node& n, double t) override { n.setPosition(from + eng::Vec2{float(10 * t), 0}); }
    };
    struct Fade : Step {
        int from = 255;
        void begin(eng::Node& n) override { from = n.opacity(); }
        void at(eng::Node& n, double t) override { n.setOpacity(int(from + (100 - from) * t)); }
    };
    struct Callback : Step {
        std::function<void()> fn;
        void at(eng::Node&, double) override { fn(); }
    };
    struct Mover {
        eng::Node* node = nullptr;
        std::vector<std::unique_ptr<Step>> steps;
        std::size_t current = 0;
        double t = 0;
    };
    std::vector<std::unique_ptr<eng::Node>> nodes;
    std::vector<std::unique_ptr<Mover>> movers;
    long calls = 0;
    explicit HandWritten(int count) {
        for (int i = 0; i < count; ++i) {
            nodes.push_back(eng::Node::create());
            nodes.back()->setPosition(float(i % 768), float(i % 1024));
            auto m = std::make_unique<Mover>();
            m->node = nodes.back().get();
            auto move = std::make_unique<Move>();
            move->seconds = 0.25;
            auto fade = std::make_unique<Fade>();
            fade->seconds = 0.25;
            auto call = std::make_unique<Callback>();
            call->fn = [this] { ++calls; };
            m->steps.push_back(std::move(move));
            m->steps.push_back(std::move(fade));
            m->steps.push_back(std::move(call));
            m->steps[0]->begin(*m->node);
            movers.push_back(std::move(m));
        }
    }
    // Hands the time left of a finished step to the next, as a sequence does.
    void frame(double dt) {
        for (auto& m : movers) {
            double left = dt;
            while (true) {
                Step& s = *m->steps[m->current];
                if (s.seconds > 0 && m->t + left < s.seconds) {
                    m->t += left;
                    s.at(*m->node, m->t / s.seconds);
                    break;
                }
                left -= s.seconds - m->t;
                s.at(*m->node, 1);
                m->t = 0;
                m->current = (m->current + 1) % m->steps.size();
                m->steps[m->current]->begin(*m->node);
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    bench::InterleaveSettings settings = bench::interleaveSettings(argc, argv);
    settings.threadTime = true;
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
