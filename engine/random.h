// The one shared random generator of the game: a fixed Mersenne Twister with our own mappings, so a
// seed gives the same draws on every platform. Engine-internal randomness (particles) never uses it.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace eng {

class Random {
public:
    struct Draw {
        std::string kind;  // "int" or "real"
        double lo = 0, hi = 0, value = 0;
    };

    void seed(std::uint32_t s);
    // Integer in [a, b], both ends included.
    int intInRange(int a, int b);
    // Real in [0, 1), never 1.
    double real01();

    // Test support: values handed out before the stream is consulted (clamped into the asked range),
    // and the log of every draw in call order.
    void script(std::vector<double> values);
    const std::vector<Draw>& log() const { return log_; }
    void clearLog() { log_.clear(); }

private:
    std::mt19937 engine_{1};
    std::deque<double> scripted_;
    std::vector<Draw> log_;
};

}  // namespace eng
