// The scene toolkit: makes pictures, hints, progress bars, completion bursts and skeletons, adds them
// to the node it is given and hands them back. It keeps no state of its own; its one object `Gen` is
// built statically and never set up, so constructing it touches no engine service.
#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/layer.h"
#include "engine/node.h"
#include "engine/progress_bar.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"

// Tag of the one hint picture of a node, and its z order.
constexpr int kHintTag = 101;
constexpr int kHintZ = 100;
// Where a node out of play is parked.
constexpr eng::Vec2 kParked{100000, 100000};

class GeneratorClass2 : public eng::Layer {
  public:
    GeneratorClass2() = default;
    ~GeneratorClass2() override;

    eng::Sprite* GetSprite(eng::Node* parent, float scale, const std::string& file, eng::Vec2 position);
    eng::Sprite* GetSprite(eng::Node* parent, float scale, const std::string& file, eng::Vec2 position,
                           int z);
    // Half the node's content size: the point that centres a child on it.
    eng::Vec2 GetCenter(const eng::Node* node);

    // The drag hint: slides from start to end, endlessly, after the delay.
    void SetMoveInstruction(eng::Node* node, eng::Vec2 start, eng::Vec2 end, float delay);
    // The tap hint: pulses at the point, endlessly, after the delay.
    void SetScaleInstruction(eng::Node* node, eng::Vec2 point, float delay);
    // Removes the node's first hint, if it has one.
    void ClearInstruction(eng::Node* node);

    // Fills from the left edge, starting at 0 %.
    eng::ProgressBar* GetHorizontalProgress(eng::Node* parent, float scale, const std::string& file,
                                            eng::Vec2 position);
    // Fills from the bottom, starting full (100 %).
    eng::ProgressBar* GetVerticalProgress(eng::Node* parent, float scale, const std::string& file,
                                          eng::Vec2 position);

    // The completion burst: a random particle effect at the point (z 50), and while the sound is on
    // (MUSIC exactly 1) a random completion sound and, with the cheer, a random cheer.
    void PlayCompPar(eng::Node* parent, eng::Vec2 point, bool cheer);

    // Loads "NAME.json" with "NAME.atlas" and plays the animation looped on track 1.
    eng::Skeleton* GetSkeletonAnimation(eng::Node* parent, float scale, const std::string& name,
                                        eng::Vec2 position, const std::string& animation);
};

extern GeneratorClass2 Gen;
