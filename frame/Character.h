// The customer of an activity scene: which character, and the body and face pictures the frame makes.
#pragma once

#include "engine/sprite.h"

enum class Who { Boy, Girl };

// The customer and the face pictures of the frame. Pointers a character does not have stay null
// (the boy has no eye line or back hair, the girl no beard).
struct Character {
    eng::Sprite* body = nullptr;
    eng::Sprite* whites = nullptr;
    eng::Sprite* eyeballs = nullptr;
    eng::Sprite* eyeLine = nullptr;
    eng::Sprite* eyelashes = nullptr;
    eng::Sprite* closedEyes = nullptr;
    eng::Sprite* eyebrows = nullptr;
    eng::Sprite* lips = nullptr;
    eng::Sprite* hair = nullptr;
    eng::Sprite* backHair = nullptr;
    eng::Sprite* beard = nullptr;
};
