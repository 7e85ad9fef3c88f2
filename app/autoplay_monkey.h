// Test tooling: a seeded run of random commands (taps, drags, the back key and pauses, also off the
// screen) that plays before the autoplayer takes over, so that the autoplayer must finish the run from
// wherever the random play left the game.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "app/autoplay_player.h"
#include "engine/geometry.h"

namespace autoplay {

class Monkey {
  public:
    // `commands` random commands drawn from `seed`; `screen` is the design size touches fall round.
    Monkey(std::uint32_t seed, int commands, eng::Size screen);

    // Done once every command has played and the finger is up again.
    bool done() const { return left_ == 0 && frames_.empty(); }
    // One frame: the touch or key to make now. `scene` is the scene running and `fading` is true while
    // a scene change runs; the back key is never pressed on the main screen (it closes the game) nor
    // during a fade (it could reach the main screen as it comes).
    Touch next(const std::string& scene, bool fading);
    int played() const { return played_; }

  private:
    void plan(const std::string& scene, bool fading);
    eng::Vec2 anywhere();

    std::mt19937 rng_;
    int left_;
    int played_ = 0;
    eng::Size screen_;
    std::deque<Touch> frames_;  // the touches of the command under way, one a frame
};

}  // namespace autoplay
