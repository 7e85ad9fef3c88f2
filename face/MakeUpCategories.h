// The make-up's five categories and what each brings: its tray tool, its applicator, the face layers
// it fills, the rub spots, the applicator's tip and where its completion burst plays. Points are the
// scene layer's.
#pragma once

#include <array>

#include "engine/geometry.h"

namespace makeup {

// The categories, in the order they come up. Categories 1 to 4 are rubbed on, each in the step of its
// own number.
enum CategoryNo : int {
    kBlush = 1,
    kLips = 2,       // the one one-sided rubbing step
    kEyeShadow = 3,  // its applicator closes the eyes
    kEyeliner = 4,
    kEyeballs = 5,  // a pick shows the colour at once
};
constexpr int kCategories = 5;
constexpr int kRubbed = 4;         // the rubbed categories, 1 to kRubbed
constexpr float kTraySink = 500;   // later tray tools wait this far below their slots
constexpr float kHandSlide = 500;  // applicators 2 to 4 wait this far right of their rest points

struct Category {
    const char* trayFile;              // its tray tool
    eng::Vec2 traySlot;                // where the tray tool rests while in view
    const char* handFile;              // the applicator at set-up
    const char* handFormat;            // the applicator for item k ("%d"), or null when it keeps its picture
    eng::Vec2 handRest;                // where the applicator rests once in view, and where it flies home
    float restTurn;                    // its angle at rest
    float takenTurn;                   // its angle while in hand
    std::array<eng::Vec2, 2> markers;  // rub markers 1 (the left layer) and 2 (the right one)
    int sides;                         // layers filled: 2, or 1 for the lips, 0 for the eyeballs
    eng::Vec2 probeOffset;             // the applicator's tip from the finger
    float barPerMove;                  // percentage points a rubbing move adds
    eng::Vec2 burst;                   // where the completion burst plays
};

// Category c, 1..5.
const Category& CategoryOf(int c);

// The face layers' pictures for item k: left and right (the lips have one, the left), and for the eye
// shadow the open-lid pictures besides the closed-lid ones.
const char* LeftLayerFormat(int c);
const char* RightLayerFormat(int c);
constexpr const char* kOpenLidLeftFormat = "GMake_EShadOL%d.png";
constexpr const char* kOpenLidRightFormat = "GMake_EShadOR%d.png";
constexpr const char* kEyeballFormat = "GMake_EEball%d.png";
constexpr const char* kPickedBlushTray = "Gmake_Ptools1_1.png";  // tray tool 1 once a blush is picked

}  // namespace makeup
