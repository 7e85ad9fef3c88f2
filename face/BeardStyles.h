// The beard style's tables: the ten styles of the pop-up, the thirteen tools of its tray, and the
// fixed points of its layout. Points on the character are in the character picture's own space;
// the rest are layer points.
#pragma once

#include <array>

#include "engine/geometry.h"

constexpr int kBeardStyles = 10;
constexpr int kCleanShaveStyle = 10;  // the beard is shaved off instead of trimmed to a shape
constexpr int kBeardTools = 13;

// What a picked style changes: the shape left under the beard, and what page 2 of the tray holds.
struct BeardStyleRow {
    int style;
    bool cleanShave;      // page 2 has no trimmer; the scissors lead to spray, foam and razor
    eng::Vec2 towelSlot;  // where page 2's towel and scissors rest once risen
    eng::Vec2 scissorsSlot;
};

// The row of style 1..10 (a value outside that reads as style 1).
const BeardStyleRow& BeardStyleFor(int style);

// One tool of the tray: its resting picture, where it is made, its hand picture and how the hand
// works. Tools 7 and 10 are tubes that are tapped and have no hand.
struct BeardToolRow {
    int k;
    const char* tray;
    eng::Vec2 madeAt;  // a later page's tool is made 500 below its slot
    const char* hand;  // null for a tapped tube
    eng::Vec2 anchor;
    float rotation;
    const char* frame;  // the other frame of a hand that animates while in hand (null: none)
    double frameDelay;
    const char* particles;  // on the hand, made stopped (null: none)
    eng::Vec2 particlesAt;
    int particlesZ;
    const char* loop;    // looping while in hand, from the take (null: none, or a rub sound)
    eng::Vec2 probeOff;  // the tool-tip probe at the finger plus this
    bool closesEyes;
};

const BeardToolRow& BeardTool(int k);  // 1..13

// The fixed layout.
extern const std::array<eng::Vec2, 8> kBeardCharDrops;       // character drops, character space
extern const std::array<eng::Vec2, 42> kBeardFoamSpots;      // foam spots 1..42, character space
extern const std::array<eng::Vec2, 7> kBeardCutPoints;       // scissors' cut points, layer points
extern const std::array<eng::Vec2, 8> kShaveCharDrops;       // the drops' clean-shave points
extern const std::array<eng::Vec2, 26> kShaveFoamSpots;      // foam spots 1..26 for the clean shave
extern const std::array<eng::Vec2, 2> kBeardFaceBlobs;       // left, right; character space
extern const std::array<eng::Vec2, 2> kBeardFaceGelMarkers;  // the face-gel rub's markers
