// Whole runs played by the autoplayer, headless: how many simulated seconds pass per wall-clock second,
// and the peak memory (resident set) of a salon process playing one run from launch to its end.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "app/autoplay_host.h"

namespace {

void AutoplayRun(benchmark::State& state) {
    const int character = int(state.range(0));
    replay::RunOptions options;
    double simulated = 0;
    int scenes = 0;
    for (auto _ : state) {
        autoplay::Outcome o = autoplay::play(character, options);
        if (o.status != replay::kExitOk) {
            state.SkipWithError(o.message.c_str());
            return;
        }
        simulated += o.seconds;
        scenes = o.sceneChanges;
    }
    state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["simulated_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    state.counters["scene_changes"] = scenes;
}

// A separate salon process, so the figure is that of the program alone.
void AutoplayRunPeakMemory(benchmark::State& state) {
    const char* who = state.range(0) == 1 ? "boy" : "girl";
    long peakKiB = 0;
    for (auto _ : state) {
        pid_t child = fork();
        if (child == 0) {
            std::freopen("/dev/null", "w", stderr);
            execl(SALON_PROGRAM, SALON_PROGRAM, "--headless", "--autoplay", who, static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("salon --autoplay did not finish its run");
            return;
        }
        peakKiB = usage.ru_maxrss;
    }
    state.counters["peak_rss_MiB"] = double(peakKiB) / 1024;
}

BENCHMARK(AutoplayRun)->Arg(1)->Arg(2)->ArgName("character")->Unit(benchmark::kMillisecond);
BENCHMARK(AutoplayRunPeakMemory)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("character")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
