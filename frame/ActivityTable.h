// What sets one activity scene's frame apart from the others'. What a scene's Next writes follows
// from the level order (shell/LevelOrder.h).
#pragma once

#include <string_view>

struct ActivityInfo {
    const char* name;  // the scene's class name
    bool rubMarkers;   // the facials and the dress-up make none
};

// The row of the scene with that class name, or null for a name that is not an activity scene.
const ActivityInfo* FindActivity(std::string_view className);
