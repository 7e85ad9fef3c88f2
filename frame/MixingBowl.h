// The mixing corner shared by the facial and the hair colour: the side tray that brings the tools in
// from the right edge, the mixing bowl inside the pop-up frame with its stacked layers, the hand bowl
// that carries the empty bowl in, the mixer's stirring stroke and the spoonful that drops into the bowl.
#pragma once

#include <functional>
#include <string>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace mixing {

// The side tray rests off the right edge; tools riding on it rest off the edge too, at the same z.
constexpr eng::Vec2 kSideTrayRest{998, -20};
constexpr float kSideTrayTravel = 400;
constexpr int kSideTrayZ = 10;
// Where the mixing bowl settles in the pop-up frame, and how long it takes to get there.
constexpr eng::Vec2 kBowlRest{326, 307};
constexpr double kBowlSettleSeconds = 0.3;
// The hand bowl's way home when it is let go.
constexpr eng::Vec2 kHandBowlHome{610, 37};

// "Cmn_SideTray.png" at its rest point.
eng::Sprite* MakeSideTray(eng::Node* parent);
// The hand tool that carries the empty bowl: "Facial_FPBwlNS.png" at half size, parked.
eng::Sprite* MakeHandBowl(eng::Node* parent);

// A side-tray move: in is to the left with a back ease-out, out is to the right with a back ease-in,
// 0.5 s, after an optional wait. The leading move plays "entry_sfx.mp3" (in) or "exit_sfx.mp3" (out)
// as it starts; a picture moving along with it passes withSound false.
eng::ActionPtr SlideIn(float amount, bool withSound, double wait = 0);
eng::ActionPtr SlideOut(float amount, bool withSound, double wait = 0);

// The mixer's stirring: five strokes of 50 left in 0.3 s, 100 right in 0.6 s, 50 left in 0.3 s (6 s).
eng::ActionPtr Stirring();

// The spoonful's way into the bowl: wait 0.5 s, "drop_in_bowl.mp3", one jump of height 25 by
// (20, -100) in 0.5 s, then hidden and put back at the spoon's centre, ready for the next scoop.
eng::ActionPtr SpoonfulDrop(eng::Vec2 spoonCentre);

// How an ingredient layer waits in the bowl before its ingredient arrives.
enum class LayerStart { Hidden, Transparent };

// The mixing bowl inside the pop-up frame: parked at half size until the empty bowl is dropped in;
// its front rim (z 1) is drawn over every ingredient layer, and later layers over earlier ones.
class MixingBowl {
  public:
    // Makes "Facial_FPBwlNS.png" in the frame (z 10) with its front "Facial_FPBwlFrnt.png".
    void Make(eng::Node* frame);
    // An ingredient layer at the bowl's centre, z 0.
    eng::Sprite* AddLayer(const std::string& file, LayerStart start);
    // The empty bowl lands: it turns into "Facial_FPBwl.png" and takes the hand bowl's position with
    // its numbers unchanged (they are read in the frame's space), the hand bowl is parked, and the
    // bowl moves to its rest point while growing to full size; `landed` runs when it has settled.
    void Drop(eng::Node* handBowl, std::function<void()> landed);

    eng::Sprite* bowl() const { return bowl_; }
    eng::Sprite* front() const { return front_; }
    eng::Vec2 centre() const;

  private:
    eng::Sprite* bowl_ = nullptr;
    eng::Sprite* front_ = nullptr;
};

}  // namespace mixing
