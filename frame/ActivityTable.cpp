/*
 * Looks up an activity scene's settings by comparing its class name with the rows of a constant
 * table, one after another.
 */
#include "frame/ActivityTable.h"

namespace {

constexpr ActivityInfo kActivities[] = {
    {.name = "BoyFacial", .rubMarkers = false},    {.name = "BoyFaceSpa", .rubMarkers = true},
    {.name = "BoyBeardStyle", .rubMarkers = true}, {.name = "BoyHairSpa", .rubMarkers = true},
    {.name = "BoyHairStyle", .rubMarkers = true},  {.name = "BoyHairColor", .rubMarkers = true},
    {.name = "GirlFacial", .rubMarkers = false},   {.name = "GirlFaceSpa", .rubMarkers = true},
    {.name = "GirlHairSpa", .rubMarkers = true},   {.name = "GirlHairCut", .rubMarkers = true},
    {.name = "GirlHairColor", .rubMarkers = true}, {.name = "GirlHairStyle", .rubMarkers = true},
    {.name = "MakeUp", .rubMarkers = true},        {.name = "DressupView", .rubMarkers = false},
};

}  // namespace

// The match is exact, including case. The result points into the static table, so it stays valid
// and is never freed.
const ActivityInfo* FindActivity(std::string_view className) {
    for (const auto& a : kActivities)
        if (className == a.name) return &a;
    return nullptr;
}
