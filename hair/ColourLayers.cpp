/*
 * Sorts hair styles into three groups by layer count; zero, negatives and numbers above 10 take
 * the default.
 */
#include "hair/ColourLayers.h"

int ColourLayerCount(int hairStyleNo) {
    switch (hairStyleNo) {
        case 1:
        case 3:
        case 4:
            return 3;
        case 2:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            return 4;
        default:
            return 2;
    }
}
