/*
 * Hands out integers and reals from scripted values while there are some, else from the seeded
 * engine, and logs each result. A scripted draw leaves the engine untouched, so the seeded stream
 * resumes where it stood.
 */
#include "engine/random.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Restarts the engine only; queued scripted values and the log stay.
void Random::seed(std::uint32_t s) {
    engine_.seed(s);
}

void Random::note(Draw d) {
    log_.push_back(std::move(d));
    if (log_.size() > kLogLength) log_.pop_front();
}

void Random::script(std::vector<double> values) {
    for (double v : values) scripted_.push_back(v);
}

int Random::intInRange(int a, int b) {
    if (a > b) std::swap(a, b);
    int value;
    if (!scripted_.empty()) {
        const double v = scripted_.front();
        scripted_.pop_front();
        value = int(std::clamp(std::floor(v), double(a), double(b)));
    } else {
        const std::uint64_t range = std::uint64_t(std::int64_t(b) - std::int64_t(a)) + 1;
        std::uint64_t x = engine_();
        // For a range of 6 the limit is 4294967292, so the top 4 engine values are drawn again.
        // The full int range, 2^32, skips this and uses the raw draw.
        if (range <= 0xFFFFFFFFull) {
            // Rejection keeps every value equally likely.
            const std::uint64_t limit = (0x100000000ull / range) * range;
            while (x >= limit) x = engine_();
            x %= range;
        }
        value = int(std::int64_t(a) + std::int64_t(x));
    }
    note({"int", double(a), double(b), double(value)});
    return value;
}

double Random::real01() {
    double value;
    if (!scripted_.empty()) {
        value = std::clamp(scripted_.front(), 0.0, std::nextafter(1.0, 0.0));
        scripted_.pop_front();
    } else {
        // 53 random bits: 27 from one draw, 26 from the next.
        const std::uint64_t hi = engine_() >> 5, lo = engine_() >> 6;
        // This is (hi * 2^26 + lo) / 2^53, at most (2^53 - 1) / 2^53, hence below 1.
        value = double(hi * 67108864ull + lo) / 9007199254740992.0;
    }
    note({"real", 0, 1, value});
    return value;
}

}  // namespace eng
