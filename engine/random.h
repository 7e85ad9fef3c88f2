// The one shared random generator of the game: a fixed Mersenne Twister with our own mappings, so a
// seed gives the same draws on every platform. Engine-internal randomness (particles) never uses it.
#pragma once

#include <cstddef>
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
    // and the log of the latest kLogLength draws in call order (bounded, as a game draws for as long
    // as it runs).
    static constexpr std::size_t kLogLength = 1000;
    void script(std::vector<double> values);
    const std::deque<Draw>& log() const { return log_; }
    void clearLog() { log_.clear(); }

  private:
    std::mt19937 engine_{1};
    std::deque<double> scripted_;
    void note(Draw d);
    std::deque<Draw> log_;
};

}  // namespace eng
