/*
 * Defines the shared globals with their start values, resets them to those same values, and turns
 * them into text for comparing snapshots. Each global is therefore written out in three places,
 * its definition, the reset and the snapshot, and a change to one has to be carried to the others.
 * Left out of the snapshot, a global's changes would go unreported.
 */
#include "shell/GameState.h"

#include <algorithm>
#include <charconv>

float MUSIC = 1.0f;
int CHARNO = 1;
int LEVEL = 0;
int LSCENENO = 1;
int SCROLLID = 0;
int CSCENENO = 1;
bool ISMoreGame = true;
int HairColorNo = 1;
int HairStyleNo = 0;
int BeardStyleNo = 0;
bool IsHairWash = false;
unsigned char VIDITEMLOCK[kVideoItemLockCount] = {};
unsigned char MVIDITEMLOCK[kMakeUpVideoItemLockCount] = {};
bool iPhone5 = false;
int BtnPosI5 = 0;
int ToolPosI5 = 0;
eng::Size WinSize{0, 0};
eng::Size ResolutionSize{0, 0};
float Device_Resosultion_Height = 0;

void ResetGameState() {
    MUSIC = 1.0f;
    CHARNO = 1;
    LEVEL = 0;
    LSCENENO = 1;
    SCROLLID = 0;
    CSCENENO = 1;
    ISMoreGame = true;
    HairColorNo = 1;
    HairStyleNo = 0;
    BeardStyleNo = 0;
    IsHairWash = false;
    std::fill(std::begin(VIDITEMLOCK), std::end(VIDITEMLOCK), 0);
    std::fill(std::begin(MVIDITEMLOCK), std::end(MVIDITEMLOCK), 0);
    iPhone5 = false;
    BtnPosI5 = 0;
    ToolPosI5 = 0;
    WinSize = {0, 0};
    ResolutionSize = {0, 0};
    Device_Resosultion_Height = 0;
}

namespace {

// The shortest text that reads back as the same float.
std::string number(float v) {
    // std::to_chars writes no terminating zero, so the string is cut at the returned end. 1.0f
    // reads "1" and 0.8f reads "0.8".
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

std::string number(int v) {
    return std::to_string(v);
}
std::string number(bool v) {
    return v ? "1" : "0";
}

// N is deduced from the array itself, so the loop follows its declared length. The map sorts keys
// as text, which puts "VIDITEMLOCK[10]" before "VIDITEMLOCK[2]".
template <std::size_t N>
void addArray(std::map<std::string, std::string>& out, const char* name, const unsigned char (&a)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        out[std::string(name) + "[" + std::to_string(i) + "]"] = number(int(a[i]));
}

}  // namespace

std::map<std::string, std::string> GameStateSnapshot() {
    std::map<std::string, std::string> s;
    s["MUSIC"] = number(MUSIC);
    s["CHARNO"] = number(CHARNO);
    s["LEVEL"] = number(LEVEL);
    s["LSCENENO"] = number(LSCENENO);
    s["SCROLLID"] = number(SCROLLID);
    s["CSCENENO"] = number(CSCENENO);
    s["ISMoreGame"] = number(ISMoreGame);
    s["HairColorNo"] = number(HairColorNo);
    s["HairStyleNo"] = number(HairStyleNo);
    s["BeardStyleNo"] = number(BeardStyleNo);
    s["IsHairWash"] = number(IsHairWash);
    addArray(s, "VIDITEMLOCK", VIDITEMLOCK);
    addArray(s, "MVIDITEMLOCK", MVIDITEMLOCK);
    s["iPhone5"] = number(iPhone5);
    s["BtnPosI5"] = number(BtnPosI5);
    s["ToolPosI5"] = number(ToolPosI5);
    // Both sides share one entry, so a 768 by 1024 screen reads "768x1024".
    s["WinSize"] = number(WinSize.width) + "x" + number(WinSize.height);
    s["ResolutionSize"] = number(ResolutionSize.width) + "x" + number(ResolutionSize.height);
    s["Device_Resosultion_Height"] = number(Device_Resosultion_Height);
    return s;
}
