// The choice pop-up of the frame: a frame picture that zooms in over the dim backdrop with a box for
// each choice, the pick (a pulse and a burst on the picked box) and the zoom back out. Each scene
// opens it with one of the named styles below.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/sprite.h"

class ActivityScene;

// How a scene's pop-up opens, answers a pick and closes; the defaults are the face spa's.
struct PopupStyle {
    double backdropFade = 0.3;  // dim backdrop fade-in at open
    double openWait = 0.3;      // the wait before "ZoomIn.mp3" and the frame's 0.5 s growth
    double armDelay = 0.2;      // after full size, the choice step is armed
    float openScale = 1;        // the frame's full size
    bool tapSound = true;       // a pick plays "TapButton.mp3"
    float pulseScale = 0.9f;    // a picked box pulses to this, then back to pulseRest
    float pulseRest = 1;
    double pulseBack = 0.15;    // how long the box takes back to pulseRest
    double closeAfter = 0.5;    // after a pick, the close starts
    bool burstInFrame = false;  // the pick's burst is a child of the frame (else of the layer)
    bool stayOpen = false;      // the pick does not close the pop-up (the scene closes it later)
};

namespace popup {

// The face spa's face-pack choice.
inline constexpr PopupStyle kFacePack{};
// The beard and hair style grids: armed sooner, silent picks, small boxes pulsing 0.65 -> 0.55 -> 0.65
// and the burst inside the frame.
inline constexpr float kStyleBoxScale = 0.65f;
inline constexpr PopupStyle kStyleGrid{.armDelay = 0.1,
                                       .tapSound = false,
                                       .pulseScale = 0.55f,
                                       .pulseRest = kStyleBoxScale,
                                       .pulseBack = 0.1,
                                       .burstInFrame = true};
// The facial's face-pack choice: the mixing happens inside the frame, so a pick leaves it open.
inline constexpr PopupStyle kPackMixing{.armDelay = 0.1, .tapSound = false, .stayOpen = true};
// The hair colour's choice: the dye is mixed inside the frame, so a pick leaves it open.
inline constexpr float kColourBoxScale = 0.9f;
inline constexpr PopupStyle kColourMixing{.armDelay = 0.1,
                                          .tapSound = false,
                                          .pulseScale = 0.8f,
                                          .pulseRest = kColourBoxScale,
                                          .pulseBack = 0.1,
                                          .stayOpen = true};

// The four face-pack boxes of the face spa and the facial, frame points.
inline constexpr std::array<eng::Vec2, 4> kPackBoxes{{{203, 490}, {443, 490}, {203, 210}, {443, 210}}};

// The style grid of `styles` boxes (10 or 11), frame points: four on the top row, four below, and
// the bottom row's two, or three with a middle box.
std::vector<eng::Vec2> StyleGrid(int styles);

}  // namespace popup

class ChoicePopup {
  public:
    explicit ChoicePopup(ActivityScene& scene) : scene_(scene) {}

    // Frame "Facial_Pop.png" at (384, 512), scale 0, z 10, with boxes at the given frame points.
    void Make(const std::vector<eng::Vec2>& boxPoints, float boxScale = 1,
              const std::string& frameFile = "Facial_Pop.png",
              const std::string& boxFile = "Facial_FPPopBox.png");
    // Dim in, zoom the frame in, then arm `step` after the style's delay.
    void Open(int step, const PopupStyle& style = {});
    // The first box the layer point hits (1..n), or 0.
    int BoxAt(eng::Vec2 p) const;
    // A pick: sound, step done, burst, hint cleared, pulse; then, unless the style stays open, the
    // close after closeAfter, and `closed` when the frame has shrunk.
    void Pick(int step, int box, const PopupStyle& style, std::function<void()> closed);
    void Close(std::function<void()> closed);

    eng::Sprite* frame() const { return frame_; }
    eng::Sprite* box(int i) const;  // 1..n, null outside
    const std::vector<eng::Sprite*>& boxes() const { return boxes_; }

  private:
    ActivityScene& scene_;
    eng::Sprite* frame_ = nullptr;
    std::vector<eng::Sprite*> boxes_;  // box i at [i - 1]
};
