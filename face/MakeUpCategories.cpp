#include "face/MakeUpCategories.h"

namespace makeup {

namespace {

// clang-format off
const std::array<Category, kCategories + 1> kTable{{
    {},
    // tray tool, its slot; applicator, its picture per item, rest point, rest and taken angles;
    // rub markers, sides, tip, bar per move, burst
    // blush: the brush waits hidden at its rest point, turned
    {"Gmake_Ptools1.png", {425, 245}, "GMake_Utools1_1.png", "GMake_Utools1_%d.png", {508, 173}, -62, -45,
     {{{325, 557}, {425, 557}}}, 2, {-70, 70}, 0.8f, {373, 562}},
    // lips: one layer, burst at its rub marker
    {"Gmake_Ptools2.png", {404, 213}, "GMake_Utools2_1.png", "GMake_Utools2_%d.png", {530, 350}, 0, -25,
     {{{378, 524}, {}}}, 1, {-30, 50}, 1.6f, {378, 524}},
    // eye shadow
    {"Gmake_Ptools3.png", {426, 240}, "GMake_Utools3_1.png", "GMake_Utools3_%d.png", {538, 345}, 0, -25,
     {{{330, 595}, {425, 595}}}, 2, {-30, 60}, 0.8f, {379, 593}},
    // eyeliner: the pencil keeps its picture
    {"Gmake_Ptools4.png", {390, 240}, "GMake_Utools4.png", nullptr, {538, 345}, 0, -25,
     {{{336, 600}, {436, 600}}}, 2, {-40, 70}, 0.8f, {379, 593}},
    // eyeball colour: no applicator, no rubbing
    {"Gmake_Ptools5.png", {426, 210}, nullptr, nullptr, {}, 0, 0, {}, 0, {}, 0, {382, 594}},
}};
// clang-format on

}  // namespace

const Category& CategoryOf(int c) {
    return kTable[c >= 1 && c <= kCategories ? c : 0];
}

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
