/*
 * Holds the fixed per-category data of the make-up as a constant table and hands it out by
 * category number. CategoryOf answers a whole record for any number, while the two layer functions
 * answer picture name patterns, with null where a category has no such layer. Nothing here changes
 * at run time, so the references and strings stay valid for the whole program.
 */
#include "face/MakeUpCategories.h"

namespace makeup {

namespace {

// The index is the category number, so the entries must stay in the order of CategoryNo. Entry 0
// is empty and stands for every number outside 1 to 5. Filling a bar from 0 by barPerMove alone
// takes about 125 moves at 0.8 and 63 at 1.6.
const std::array<Category, kCategories + 1> kTable{{
    {},
    // blush: the brush waits hidden at its rest point, turned
    {
        .trayFile = "Gmake_Ptools1.png",
        .traySlot = {425, 245},
        .handFile = "GMake_Utools1_1.png",
        .handFormat = "GMake_Utools1_%d.png",
        .handRest = {508, 173},
        .restTurn = -62,
        .takenTurn = -45,
        .markers = {{{325, 557}, {425, 557}}},
        .sides = 2,
        .probeOffset = {-70, 70},
        .barPerMove = 0.8f,
        .burst = {373, 562},
    },
    // lips: one layer, burst at its rub marker
    {
        .trayFile = "Gmake_Ptools2.png",
        .traySlot = {404, 213},
        .handFile = "GMake_Utools2_1.png",
        .handFormat = "GMake_Utools2_%d.png",
        .handRest = {530, 350},
        .restTurn = 0,
        .takenTurn = -25,
        .markers = {{{378, 524}, {}}},
        .sides = 1,
        .probeOffset = {-30, 50},
        .barPerMove = 1.6f,
        .burst = {378, 524},
    },
    // eye shadow
    {
        .trayFile = "Gmake_Ptools3.png",
        .traySlot = {426, 240},
        .handFile = "GMake_Utools3_1.png",
        .handFormat = "GMake_Utools3_%d.png",
        .handRest = {538, 345},
        .restTurn = 0,
        .takenTurn = -25,
        .markers = {{{330, 595}, {425, 595}}},
        .sides = 2,
        .probeOffset = {-30, 60},
        .barPerMove = 0.8f,
        .burst = {379, 593},
    },
    // eyeliner: the pencil keeps its picture
    {
        .trayFile = "Gmake_Ptools4.png",
        .traySlot = {390, 240},
        .handFile = "GMake_Utools4.png",
        .handFormat = nullptr,
        .handRest = {538, 345},
        .restTurn = 0,
        .takenTurn = -25,
        .markers = {{{336, 600}, {436, 600}}},
        .sides = 2,
        .probeOffset = {-40, 70},
        .barPerMove = 0.8f,
        .burst = {379, 593},
    },
    // eyeball colour: no applicator, no rubbing
    {
        .trayFile = "Gmake_Ptools5.png",
        .traySlot = {426, 210},
        .handFile = nullptr,
        .handFormat = nullptr,
        .handRest = {},
        .restTurn = 0,
        .takenTurn = 0,
        .markers = {},
        .sides = 0,
        .probeOffset = {},
        .barPerMove = 0,
        .burst = {382, 594},
    },
}};

}  // namespace

const Category& CategoryOf(int c) {
    // Numbers such as 0, -1 or 6 land on the empty entry, whose file names are null and whose
    // sides is 0, so the table is never read out of bounds.
    return kTable[c >= 1 && c <= kCategories ? c : 0];
}

// Eye shadow gets its closed-lid picture here; the open-lid one has its own constant. The eyeballs
// fall to null because they fill no rubbed layer.
const char* LeftLayerFormat(int c) {
    switch (c) {
        case 1:
            return "GMake_BlushL%d.png";
        case 2:
            return "GMake_Flips%d.png";
        case 3:
            return "GMake_EShadCL%d.png";
        case 4:
            return "GMake_Eline%d.png";
        default:
            return nullptr;
    }
}

// Lips answer null here, being one-sided, so the result has to be tested before it is used as a
// format.
const char* RightLayerFormat(int c) {
    switch (c) {
        case 1:
            return "GMake_BlushR%d.png";
        case 3:
            return "GMake_EShadCR%d.png";
        case 4:
            return "GMake_Eline%d.png";  // the left picture, flipped
        default:
            return nullptr;
    }
}

}  // namespace makeup
