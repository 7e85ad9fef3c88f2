/*
 * Builds a hidden drop and runs its endless loop, which changes opacity and position but not
 * visibility, so setVisible on the sprite decides whether the flashes are seen.
 */
#include "frame/WaterDrops.h"

#include "engine/action.h"
#include "engine/stage.h"
#include "shell/GeneratorClass2.h"

using namespace eng;

namespace waterdrops {

Sprite* Make(Node* parent, Vec2 at, int k, Draws& draws) {
    Sprite* d = Gen.GetSprite(parent, 1, "Facial_BtmUTool3_1.png", at, 1);
    d->setOpacity(0);
    d->setVisible(false);
    draws.r1 = eng::random().real01();
    draws.r2 = eng::random().real01();
    Twinkle(d, k, draws);
    return d;
}

void Twinkle(Sprite* d, int k, Draws draws) {
    auto flash = Spawn({MoveBy(0.5, {0, -10}), Sequence({Delay(0.4), FadeOut(0.1)})});
    // With k 2 and r1 0.5 each flash waits 0.7 s; the instant move back by 10 keeps repeats from
    // drifting.
    auto twinkle = Sequence({Delay(k * (0.2 + 0.3 * draws.r1)), Call([d] { d->setOpacity(255); }), flash,
                             MoveBy(0, {0, 10}), Delay(0.1 + 0.1 * draws.r2)});
    d->runAction(Repeat(twinkle, kRepeatEndless));
}

}  // namespace waterdrops
