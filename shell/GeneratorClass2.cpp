/*
 * Creates a node, sets it up, and moves it into the parent, which then owns it; callers get a
 * plain pointer that is good only while the node exists. Hints are the exception: nothing is
 * returned, and they are found again by their tag on the same node, so setting and clearing must
 * be given the same node.
 */
#include "shell/GeneratorClass2.h"

#include "engine/action.h"
#include "engine/particles.h"
#include "engine/stage.h"
#include "engine/strf.h"
#include "shell/GameState.h"

using namespace eng;

GeneratorClass2 Gen;

GeneratorClass2::~GeneratorClass2() = default;

Sprite* GeneratorClass2::GetSprite(Node* parent, float scale, const std::string& file, Vec2 position) {
    return GetSprite(parent, scale, file, position, 0);
}

Sprite* GeneratorClass2::GetSprite(Node* parent, float scale, const std::string& file, Vec2 position, int z) {
    Sprite* sprite = parent->addChild(Sprite::create(file), z);
    sprite->setScale(scale);
    sprite->setPosition(position);
    return sprite;
}

Vec2 GeneratorClass2::GetCenter(const Node* node) {
    Size s = node->contentSize();
    return {s.width / 2, s.height / 2};
}

namespace {

// The hint picture, parked until its first move places it.
Sprite* addHint(Node* node, Vec2 anchor) {
    // No earlier hint is looked for here, so setting two without clearing between them leaves both
    // on the node.
    Sprite* hint = node->addChild(Sprite::create("Indication.png"), kHintZ, kHintTag);
    hint->setScale(1);
    hint->setPosition(kParked);
    hint->setAnchorPoint(anchor);
    hint->stopAllActions();
    return hint;
}

}  // namespace

void GeneratorClass2::SetMoveInstruction(Node* node, Vec2 start, Vec2 end, float delay) {
    Sprite* hint = addHint(node, {0.2f, 0.9f});
    // The delay stands outside the repeat and is waited once; each round then takes 1.1 s. Place
    // has to open every round, or the second slide would start where the first ended.
    hint->runAction(Sequence(
        {Delay(delay), Repeat(Sequence({Place(start), MoveTo(0.8, end), Delay(0.3)}), kRepeatEndless)}));
}

void GeneratorClass2::SetScaleInstruction(Node* node, Vec2 point, float delay) {
    Sprite* hint = addHint(node, {0.1f, 0.9f});
    // The anchor puts a spot near the picture's top left corner on the point, and the pulse grows
    // around it. A round lasts 0.8 s.
    hint->runAction(Sequence({Delay(delay), Repeat(Sequence({Place(point), ScaleTo(0.3, 1.1f, 1.1f),
                                                             ScaleTo(0.3, 1.0f, 1.0f), Delay(0.2)}),
                                                   kRepeatEndless)}));
}

void GeneratorClass2::ClearInstruction(Node* node) {
    // One call takes away one hint, and a node without any is left alone.
    if (Node* hint = node->getChildByTag(kHintTag)) node->removeChild(hint, true);
}

ProgressBar* GeneratorClass2::GetHorizontalProgress(Node* parent, float scale, const std::string& file,
                                                    Vec2 position) {
    auto bar = ProgressBar::create(file);
    bar->setType(ProgressBar::Type::Bar);
    // The midpoint pins the left edge, and the change rate lets only the width follow the
    // percentage.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(0);
    bar->setPosition(position);
    bar->setScale(scale);
    return parent->addChild(std::move(bar), 0);
}

ProgressBar* GeneratorClass2::GetVerticalProgress(Node* parent, float scale, const std::string& file,
                                                  Vec2 position) {
    auto bar = ProgressBar::create(file);
    bar->setType(ProgressBar::Type::Bar);
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({0, 1});
    bar->setPercentage(100);
    bar->setScale(scale);
    bar->setPosition(position);
    // The bar is given up by the move, so the settings come first and the pointer returned is the
    // one from addChild.
    return parent->addChild(std::move(bar), 0);
}

void GeneratorClass2::PlayCompPar(Node* parent, Vec2 point, bool cheer) {
    Random& rng = eng::random();
    // With the sound off only the effect number is drawn, so the shared random sequence advances
    // by one step instead of two or three.
    auto effect = ParticleEffect::create(strf("EventParticle%d.plist", rng.intInRange(1, 11)));
    effect->setPosition(point);
    parent->addChild(std::move(effect), 50);
    // The burst's sounds are all or nothing: full volume while the sound is on.
    if (MUSIC == 1.0f) {
        eng::audio().play(strf("EventCompleteSFX%d.mp3", rng.intInRange(1, 12)), false, 1.0f);
        if (cheer) eng::audio().play(strf("vac_snd_%d.mp3", rng.intInRange(1, 16)), false, 1.0f);
    }
}

Skeleton* GeneratorClass2::GetSkeletonAnimation(Node* parent, float scale, const std::string& name,
                                                Vec2 position, const std::string& animation) {
    auto skeleton = Skeleton::create(strf("%s.json", name.c_str()), strf("%s.atlas", name.c_str()), 1);
    skeleton->setAnimation(1, animation, true);
    skeleton->setScale(scale);
    skeleton->setPosition(position);
    return parent->addChild(std::move(skeleton), 0);
}
