// The game's whole state: plain process-wide globals, never saved. Scenes are built fresh on every
// visit and hand choices on to later scenes through these. Main thread only.
// The global names (`Device_Resosultion_Height`, `CSCENENO`, `ISMoreGame`, ...) are kept verbatim as
// the platform side knows them: do not correct their spelling or case.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/geometry.h"

constexpr std::size_t kVideoItemLockCount = 135;       // dress-up: 45 * CHARNO + 9 * category + item
constexpr std::size_t kMakeUpVideoItemLockCount = 54;  // make-up: 9 * category + item

extern float MUSIC;       // volume of every sound: 1.0 on, 0.0 off
extern int CHARNO;        // 1 boy, 2 girl
extern int LEVEL;         // the level the loading screen opens next; 0 is the main screen
extern int LSCENENO;      // level screen page: 1 character choice, 2 level board
extern int SCROLLID;      // board page (0 to 3) the board scrolls to once built
extern int CSCENENO;      // hair-spa setting: 1 wash basin, 2 chair
extern bool ISMoreGame;   // false would park every more-games button; it stays true
extern int HairColorNo;   // 1 to 5
extern int HairStyleNo;   // 0 until one is picked
extern int BeardStyleNo;  // 0 until one is picked; 10 is the clean shave
extern bool IsHairWash;   // the next hair spa runs its colour-wash visit
extern unsigned char VIDITEMLOCK[kVideoItemLockCount];         // 1 = unlocked
extern unsigned char MVIDITEMLOCK[kMakeUpVideoItemLockCount];  // 1 = unlocked
extern bool iPhone5;                                           // layout switch set at start-up
extern int BtnPosI5;                     // 120 when iPhone5, else 0: the top row sits at y 950 + BtnPosI5
extern int ToolPosI5;                    // set like BtnPosI5
extern eng::Size WinSize;                // screen size in pixels at start-up
extern eng::Size ResolutionSize;         // copy of WinSize
extern float Device_Resosultion_Height;  // height of ResolutionSize: the banner fit's divisor

// Puts every global back to its initial value (tests only; the game never calls it).
void ResetGameState();

// Every global as NAME -> value text (numbers in their shortest form, booleans 0/1, array elements as
// NAME[i]), so a host can report what changed between two snapshots.
std::map<std::string, std::string> GameStateSnapshot();
