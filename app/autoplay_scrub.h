// Scrubbing around a point until the work counts: small moves at first, then rings that widen
// whenever nothing has counted for a while, and a fresh start wherever something did count.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay_sight.h"

namespace autoplay {

class Scrubber {
  public:
    static constexpr float kSpacing = 10;   // between rings and between the points of a ring
    static constexpr float kLargest = 260;  // the widest ring tried
    static constexpr int kPatience = 12;    // small moves made before the rings start to widen

    // A new scrub; `fromRadius` > 0 goes on with the rings where an earlier scrub round the same point
    // left off.
    void begin(eng::Vec2 centre, float fromRadius = 0);
    eng::Vec2 next();
    // Something counted while the finger was at `finger`: scrub there from now on.
    void counted(eng::Vec2 finger);
    // Scrub round another point from now on, as freshly as after a count, keeping the counts.
    void moveTo(eng::Vec2 centre);
    // The rings have grown past the widest one without anything counting.
    bool exhausted() const { return radius_ > kLargest; }
    eng::Vec2 centre() const { return centre_; }
    float radius() const { return radius_; }
    int movesSinceCount() const { return sinceCount_; }
    int counts() const { return counts_; }
    long moves() const { return moves_; }  // since begin()

  private:
    eng::Vec2 centre_;
    float radius_ = 0;
    int ringPoint_ = 0;
    int small_ = 0;
    int sinceCount_ = 0;
    int counts_ = 0;
    long moves_ = 0;
};

// Tells when the screen shows a state it has not shown since the last reset: a layer fading, a
// bar filling, a picture changing, appearing or going. Motion alone (breathing, a tool following the
// finger, clock hands) changes nothing here; the hint and particle swarms are left out.
class ChangeWatch {
  public:
    // Forgets the states seen and which pictures were particles (a step is done: what comes may look
    // like what came before).
    void reset();
    // A new scene: also forgets which pictures change by themselves.
    void resetScene();
    // A frame while nobody touches: pictures whose opacity (or number shown) goes up and down on its
    // own here, like twinkling drops, count afterwards only by how many of them are drawn; pictures
    // that come and go on their own, like closed eyelids, not at all.
    void idle(const Sight& sight, double now);
    // True when this frame shows something new.
    bool novel(const Sight& sight);
    // Where the news was, when it was one item of many going or coming (a bubble washed away, a drop
    // dried, a foam spot popping in): the centre of that item.
    std::optional<eng::Vec2> where() const { return where_; }
    // The picture of that item, and whether it went (else it came).
    const std::string& whereName() const { return whereName_; }
    bool whereGone() const { return whereGone_; }

  private:
    using Shown = std::map<std::string, std::vector<eng::Vec2>>;
    struct Odd {
        eng::Vec2 at;
        std::string picture;
        bool gone;
    };
    static std::optional<Odd> oddOneOut(const Shown& before, const Shown& now);
    struct Trend {
        int value = -1, direction = 0, flips = 0;
        double turned = -1e9;  // when the direction last turned
    };
    std::set<std::size_t> states_;
    std::set<std::string> swarms_;            // particles
    std::set<std::string> restless_;          // pictures that flicker by themselves
    static constexpr double kBlinkGap = 1.0;  // seconds between coming and going that make a blink
    void toggled(const std::string& name, double now);
    std::set<std::string> blinkers_;            // pictures that come and go by themselves
    std::map<std::string, double> lastToggle_;  // when each picture last came or went, idle
    std::set<std::string> presentBefore_;       // the pictures of the last idle frame
    std::map<std::string, Trend> trends_;
    std::map<std::string, std::vector<eng::Vec2>> shownBefore_;  // the last frame's items shown, by name
    static constexpr int kPendingFrames = 30;
    std::optional<Odd> pending_;  // the last item that came or went, not yet told as news
    int pendingFrames_ = 0;
    std::map<std::string, int> drawnBefore_;  // the last frame's pictures drawn, by name
    std::optional<eng::Vec2> where_;
    std::string whereName_;
    bool whereGone_ = false;
};

}  // namespace autoplay
