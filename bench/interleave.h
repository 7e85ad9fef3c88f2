// Two ways of doing the same work, timed turn about so that both see the same machine: on a shared,
// noisy machine a single run of each swings by tens of per cent, while the median of many short
// interleaved turns holds from run to run. Each round times a turn of one and then a turn of the
// other (the order swaps every round); a turn repeats its work for a fixed span of wall-clock time.
// The printed ratio is the median of the rounds' ratios, with the median time of each beside it.
#pragma once

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct InterleaveSettings {
    int rounds = 21;
    double turnSeconds = 0.15;
    // Time the turns by this thread's processor time, not the wall clock: a turn then does not count
    // the time the machine gave to others. Only for work done wholly on the calling thread.
    bool threadTime = false;
};

// "--rounds=N" and "--turn_s=S" on the command line change the settings (and are taken out, so that
// Google Benchmark does not see them).
inline InterleaveSettings interleaveSettings(int& argc, char** argv) {
    InterleaveSettings s;
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0) {
            s.rounds = std::max(1, std::atoi(argv[i] + 9));
        } else if (std::strncmp(argv[i], "--turn_s=", 9) == 0) {
            s.turnSeconds = std::max(0.001, std::atof(argv[i] + 9));
        } else {
            argv[out++] = argv[i];
        }
    }
    argc = out;
    return s;
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Comparison {
    double a = 0, b = 0;  // median seconds per call
    double ratio = 0;     // median of the rounds' a / b
    double spread = 0;    // (largest - smallest) / median of the rounds' ratios, the middle half of them
};

inline double seconds(bool threadTime) {
    if (threadTime) {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Seconds per call of `work`, repeated for at least `span` (and at least twice).
inline double turn(const std::function<void()>& work, double span, bool threadTime) {
    const double start = seconds(threadTime);
    long calls = 0;
    double elapsed = 0;
    do {
        work();
        ++calls;
        elapsed = seconds(threadTime) - start;
    } while (elapsed < span || calls < 2);
    return elapsed / double(calls);
}

inline Comparison interleave(const std::function<void()>& a, const std::function<void()>& b,
                             const InterleaveSettings& s) {
    a();  // warm: first calls may still make pictures or grow buffers
    b();
    std::vector<double> ta, tb, ratios;
    for (int r = 0; r < s.rounds; ++r) {
        double x = 0, y = 0;
        if (r % 2 == 0) {
            x = turn(a, s.turnSeconds, s.threadTime);
            y = turn(b, s.turnSeconds, s.threadTime);
        } else {
            y = turn(b, s.turnSeconds, s.threadTime);
            x = turn(a, s.turnSeconds, s.threadTime);
        }
        ta.push_back(x);
        tb.push_back(y);
        ratios.push_back(x / y);
    }
    Comparison c;
    c.a = median(ta);
    c.b = median(tb);
    c.ratio = median(ratios);
    std::sort(ratios.begin(), ratios.end());
    const std::size_t q = ratios.size() / 4;
    c.spread = c.ratio > 0 ? (ratios[ratios.size() - 1 - q] - ratios[q]) / c.ratio : 0;
    return c;
}

// One line: "WHAT: A / B = RATIO (medians of N interleaved rounds, ...)".
inline void printComparison(const std::string& what, const std::string& aName, const std::string& bName,
                            const Comparison& c, const InterleaveSettings& s, double unit = 1e3,
                            const char* unitName = "ms") {
    std::printf(
        "%s: %s %.3f %s / %s %.3f %s = %.3f (medians of %d interleaved rounds, %s time, middle half within "
        "%.1f %%)\n",
        what.c_str(), aName.c_str(), c.a * unit, unitName, bName.c_str(), c.b * unit, unitName, c.ratio,
        s.rounds, s.threadTime ? "thread" : "wall", c.spread * 100);
    std::fflush(stdout);
}

}  // namespace bench
