// The boy's hair style by numbers: the eleven styles of the pop-up, and the passes of the second comb
// that cut style 11 (where the comb parks after its drag, and where its sweep after the tap ends).
#pragma once

#include <array>
#include <string>

#include "engine/geometry.h"

namespace boyhairstyle {

constexpr int kStyles = 11;
constexpr int kCutStyle = 11;  // the style whose level goes on with the comb, trimmer, scissors and powder

// Box i (1..11) of the style pop-up holds its icon at kIconAt of the box, at kIconScale.
constexpr eng::Vec2 kIconAt{82, 82};
constexpr float kIconScale = 1.3f;

std::string StyleIcon(int style);  // "HStyle_PopSStyle%d.png"
// The style hair a pick gives: "Cmn_BoyHair%d.png" for 1..10; style 11 starts uncut.
std::string StyleHairPicture(int style);

// The second comb dropped on its target at a comb pass counter: mirrored or left as it is,
// turned and moved to its park spot in 0.5 s.
struct CombPark {
    int counter;
    bool mirrored;
    float rotation;
    eng::Vec2 at;
};
// The sweep after the tap on the parked comb (kCombTap), by the counter after the tap: what changes at
// the tap, where the comb ends its 0.5 s sweep, and the style hair it leaves.
struct CombSweep {
    int counter;
    bool arrowHidesAtTap;
    eng::Vec2 end;
    float rotation;
    const char* hair;
};

// The row for the counter, or null where the comb takes no pass at it.
const CombPark* ParkAt(int counter);
const CombSweep* SweepTo(int counter);

}  // namespace boyhairstyle
