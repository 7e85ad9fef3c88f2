// Checks against the clock for the timing tests: a moment that must fall between its time and one
// frame after it, and the moments a sound was played at, both counted from a mark.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"

namespace clocktest {

// `took` seconds from the mark fell within the frame that ends at or after `seconds`.
inline void ExpectWithinAFrame(double took, double seconds, double frame, const std::string& what) {
    EXPECT_GE(took, seconds - 1e-6) << what << " early";
    EXPECT_LE(took, seconds + frame + 1e-6) << what << " late";
}

// Every play of `file` from the mark on, each within a frame of its expected seconds after the mark.
inline void ExpectPlays(const eng::RecordingAudio& audio, const std::string& file, double mark, double frame,
                        const std::vector<double>& expected) {
    std::vector<double> at;
    for (const auto& c : audio.calls())
        if (c.op == "play" && c.file == file && c.time >= mark - 1e-9) at.push_back(c.time - mark);
    ASSERT_EQ(at.size(), expected.size()) << file;
    for (std::size_t i = 0; i < at.size(); ++i)
        EXPECT_NEAR(at[i], expected[i], frame + 1e-6) << file << " play " << i + 1;
}

}  // namespace clocktest
