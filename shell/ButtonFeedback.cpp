/*
 * Builds the press animations, both ending at scale 1 whatever the button's earlier scale.
 */
#include "shell/ButtonFeedback.h"

using namespace eng;

ActionPtr PressBounce() {
    return Sequence({ScaleTo(0.2, 0.7f), EaseElasticOut(ScaleTo(0.3, 1.0f), 0.3f)});
}

ActionPtr ShortPress() {
    return Sequence({ScaleTo(0.1, 0.9f), ScaleTo(0.15, 1.0f)});
}
