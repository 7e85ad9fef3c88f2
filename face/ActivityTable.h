// The per-scene values of the activity frame, kept in one place: the level each scene is opened as,
// what its Next button writes into LEVEL, and which of the frame's elements it has.
#pragma once

#include <string_view>

// What kind of choice pop-up a scene has ("" for none).
enum class ChoicePopupKind { None, FacePack, Style, Colour, Video };

struct ActivityInfo {
    const char* name;         // the scene's class name
    int openedAsBoy;          // LEVEL under which the loading screen opens it for the boy (0: never)
    int openedAsGirl;         // the same for the girl (0: never)
    int nextLevel;            // what Next writes into LEVEL; -1: Next is never shown, or it opens no level
    int nextLevelIfHairWash;  // the hair spas' colour-wash visit writes this instead; -1: not used
    bool nextResetsCSceneNo;  // Next also sets CSCENENO back to 1
    bool celebration;
    bool timerClock;
    bool wallClock;  // the hair spas have it in the chair setting only
    bool breathing;
    bool eyeBlink;
    bool progressPanel;
    bool rubMarkers;  // the facial scenes make none
    bool waterDrops;
    ChoicePopupKind choicePopup;
};

// The row of the scene with that class name, or null for a name that is not an activity scene.
const ActivityInfo* FindActivity(std::string_view className);

// The LEVEL a Next tap writes for the scene, given the colour-wash flag; -1 when it has no Next level.
int NextLevelFor(const ActivityInfo& info, bool isHairWash);
