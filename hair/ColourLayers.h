// How many colour layers the boy's hair carries for a hair style: the hair colour dyes that many and
// the colour-wash visit of the hair spa washes them out.
#pragma once

// 3 for styles 1, 3 and 4; 4 for styles 2 and 5 to 10; 2 for any other value (style 11).
int ColourLayerCount(int hairStyleNo);
