// The autoplayer's decisions: frame by frame it looks at what is drawn and touches the screen as a
// child would: the play button, its character, the first board page, then whatever the hint shows
// (drag from where it starts to where it points and scrub there, or tap where it pulses), a box of a
// choice pop-up and the Next button. It knows no scene's insides; only the step and scene events of
// the trace tell it that a step has moved on.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay_hint.h"
#include "app/autoplay_scrub.h"
#include "app/autoplay_sight.h"

namespace autoplay {

struct Touch {
    enum Kind { None, Down, Move, Up, Back } kind = None;  // Back: the back key
    eng::Vec2 at;
};

class Player {
  public:
    // character 1 is the boy, 2 the girl; the seed varies the choices (which pop-up box).
    Player(int character, std::uint32_t seed);

    // One frame: what the screen shows at simulated time `now`; the touch to make now.
    Touch decide(const Sight& sight, double now);
    // While a fade runs nothing can be touched: the player lets go and waits.
    Touch hold(double now);
    // With a chance > 0, after a finished step the player sometimes leaves through the Level button's
    // pop-up: mostly No (back to the same step), sometimes Yes (to the level board, from where it
    // starts the run again). The soak test plays like this; a plain run never does.
    void setDetours(double chance) { detourChance_ = chance; }
    void stepChanged(int step, int state);
    void sceneChanged(double now);

    // What it is doing or waiting for, for the message when it is stuck.
    std::string doing() const;
    int nextTaps() const { return nextTaps_; }
    // How often it left for the level board (the pop-up's Yes), to play the run again from there.
    int boardTrips() const { return boardTrips_; }

  private:
    enum class Mode { Look, Tapping, Dragging, Scrubbing, Swiping };

    Touch look(const Sight& sight, double now);
    Touch drag(const Sight& sight, double now);
    Touch scrub(const Sight& sight, double now);
    Touch tap(eng::Vec2 at, const std::string& what, double now, double rest);
    Touch swipe(eng::Vec2 from, eng::Vec2 to, const std::string& what);
    Touch swipeToFirstPage(const Sight& sight);
    Touch letGo(double now, double rest);
    Touch startDrag(const HintReading& r, double now);
    // Whether `at` has stayed put for that many frames (at 60 a second).
    bool steady(const std::string& key, eng::Vec2 at, int frames);
    Touch tapShellButton(const Sight& sight, double now);
    Touch tapPopUpBox(const Sight& sight, double now);
    Touch tapAdPopUp(const Sight& sight, double now);
    Touch tapPanel(const Sight& sight, double now);
    bool chance(double p);
    eng::Vec2 retryOffset(eng::Vec2 point);
    void sweep(const eng::Rect& area, eng::Vec2 offset);
    void learnOffset(long key, eng::Vec2 offset);
    void forgetOffset(long key);
    bool chase(const Sight& sight);
    static void grow(eng::Rect& area, eng::Vec2 p);

    int character_;
    std::mt19937 rng_;
    Mode mode_ = Mode::Look;
    double restUntil_ = 0;
    HintWatcher hints_;
    Scrubber scrubber_;
    ChangeWatch changes_;
    std::deque<eng::Vec2> path_;
    eng::Vec2 finger_;
    eng::Vec2 dragFrom_, dragTo_;
    bool stepMoved_ = false;                              // a step changed since the finger went down
    std::map<long, eng::Vec2> offsets_;                   // by the drag's start point: where the work counted
    std::map<long, std::vector<eng::Vec2>> offsetsSeen_;  // by the drag's start point: finger minus item
    std::map<long, int> tries_;                           // by a touched point: attempts that changed nothing
    std::map<long, float> searched_;     // by the drag's start point: the rings already scrubbed in vain
    std::map<long, eng::Vec2> lastEnd_;  // by the drag's start point: where its hint pointed last time
    std::set<long> fixedHints_;          // drags whose hint points at the same spot every time
    eng::Rect itemsArea_;                // where the items changed by this step lie
    eng::Vec2 tipOffset_;                // finger minus the item it changed, as seen most
    std::string workPicture_;            // in this drag: the picture of the items the work takes away
    std::set<std::string> workKinds_;    // in this scene: pictures whose items the work changed
    std::set<long> chased_;              // items gone after in this drag, by their place
    long chasedAt_ = 0;                  // the scrub's moves when it last went after an item
    bool swept_ = false;                 // the items' area has been swept once in this scrub
    double pickedAt_ = -1;               // when an item of the panel in view was picked
    double busyUntil_ = 0;               // a hint or a touch of the work was seen until then
    std::map<std::string, std::pair<eng::Vec2, double>> steady_;  // where a thing is, and since when
    double now_ = 0;                                              // the time of the frame looked at
    std::string doing_ = "waiting for the game";
    int nextTaps_ = 0;
    int boardTrips_ = 0;
    double detourChance_ = 0;
    bool detour_ = false;
};

}  // namespace autoplay
