/*
 * Holds the tool rows and the rows of the two sides as constant data, with an accessor for each
 * that turns a 1-based number into a valid index. GirlHairCut copies most of a tool row into its
 * own tools while building, and reads the side rows as the cut goes on.
 */
#include "hair/GirlHairCutTable.h"

#include <algorithm>

namespace haircut {

// Row order matters: row k - 1 must describe the tool of step k, because MakeTools fills tools_[k]
// from ToolAt(k). Swapping two rows would give both steps the wrong pictures and probe offsets.
const std::array<ToolRow, kToolCount> kTools{{
    // spray
    {.tray = "Beard_Ptool1.png",
     .slot = {134, 252},
     .page = 1,
     .hand = "Beard_Utool1.png",
     .anchor = {0.5f, 0.5f},
     .mirrored = false,
     .rotation = 0,
     .probeOffset = {70, 100},
     .closesEyes = true,
     .loopSound = "SpraySfx.mp3"},
    // dryer
    {.tray = "HSpa_Ptool5.png",
     .slot = {392, 203},
     .page = 1,
     .hand = "HSpa_Utool5.png",
     .anchor = {0.4f, 0.85f},
     .mirrored = false,
     .rotation = 0,
     .probeOffset = {-150, 150},
     .closesEyes = true,
     .loopSound = "HairDryerSfx.mp3"},
    // comb
    {.tray = "HStyle_Ptool3.png",
     .slot = {654, 201},
     .page = 1,
     .hand = "HStyle_Utool4.png",
     .anchor = {0.5f, 0.2f},
     .mirrored = true,
     .rotation = -25,
     .probeOffset = {0, 0},
     .closesEyes = false,
     .loopSound = ""},
    // trimmer
    {.tray = "Beard_PTool6.png",
     .slot = {125, 206},
     .page = 2,
     .hand = "Beard_UTool6.png",
     .anchor = {0.5f, 0.3f},
     .mirrored = false,
     .rotation = 0,
     .probeOffset = {0, 100},
     .closesEyes = false,
     .loopSound = ""},
    // second comb
    {.tray = "HStyle_Ptool3.png",
     .slot = {386, 201},
     .page = 2,
     .hand = "HStyle_Utool4.png",
     .anchor = {0.5f, 0.2f},
     .mirrored = true,
     .rotation = -45,
     .probeOffset = {-70, 70},
     .closesEyes = false,
     .loopSound = ""},
    // scissors
    {.tray = "Beard_BtmPTool5.png",
     .slot = {647, 194},
     .page = 2,
     .hand = "Beard_BtmUTool5.png",
     .anchor = {0.5f, 0.3f},
     .mirrored = false,
     .rotation = -25,
     .probeOffset = {-30, 60},
     .closesEyes = false,
     .loopSound = "ScissorCut.mp3"},
    // gel tube
    {.tray = "HSpa_Ptool7.png",
     .slot = {384, 205},
     .page = 3,
     .hand = "",
     .anchor = {0.5f, 0.5f},
     .mirrored = false,
     .rotation = 0,
     .probeOffset = {0, 0},
     .closesEyes = false,
     .loopSound = ""},
}};

// Numbers out of range are clamped: 0 gives the spray and 31, the slide step, gives the gel tube,
// so a wrong k yields a wrong tool and not a read outside the table.
const ToolRow& ToolAt(int k) {
    return kTools[std::clamp(k, 1, int(kToolCount)) - 1];
}

// The left cutLine equals kCutLineAt, where the line picture is first placed, so the two have to
// change together. The slide ends kSlideLength past trimmerStart.x: at 325 on the left and 496 on
// the right.
const std::array<Side, 2> kSides{{
    // left
    {.cutLine = {281, 393},
     .trimmerStart = {265, 270},
     .slideHair = "GHairCut_Hstep2.png",
     .combTarget = {283, 388},
     .combHair = "GHairCut_Hstep4.png",
     .scissorsPoint = {278, 389}},
    // right
    {.cutLine = {460, 393},
     .trimmerStart = {436, 270},
     .slideHair = "GHairCut_Hstep3.png",
     .combTarget = {461, 395},
     .combHair = "GHairCut_Hstep5.png",
     .scissorsPoint = {461, 395}},
}};

// Any value other than 2 selects the left side.
const Side& SideOf(int cutSide) {
    return kSides[cutSide == 2 ? 1 : 0];
}

}  // namespace haircut
