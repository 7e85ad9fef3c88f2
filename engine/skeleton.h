// Skeletal animation from "NAME.json" (the common public skeleton format: bones, slots, region
// attachments, bone and slot timelines) with "NAME.atlas". Tracks play one entry at a time; a
// non-looped entry holds its last pose. Slot colours set by the game persist across animation.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace eng {

struct SkeletonData;  // parsed files (skeleton_data.h)
struct RegionAttachment;
struct AtlasRegion;
struct AtlasPage;
struct Texture;

struct SkeletonSlot {
    std::string name;
    Color4F color;
};

class Skeleton : public Node {
  public:
    struct TrackEntry {
        std::string animation;
        bool loop = false;
        double delay = 0;  // for a queued entry: after the previous one's first full play
        double time = 0;   // seconds into the animation
    };

    // A missing or malformed file gives one error naming it and an empty skeleton.
    static std::unique_ptr<Skeleton> create(const std::string& jsonFile, const std::string& atlasFile,
                                            float scale = 1);
    ~Skeleton() override;

    // Replaces the track's entry at once and clears its queue; unknown names are ignored (warned).
    void setAnimation(int track, const std::string& name, bool loop);
    // Queues an entry that starts `delay` seconds after the previous entry's first full play.
    void addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    const TrackEntry* current(int track) const;
    std::vector<TrackEntry> queued(int track) const;
    // Null when there is no such slot (setting its alpha is then the caller's no-op).
    SkeletonSlot* findSlot(const std::string& name);
    std::vector<std::string> animationNames() const;
    double animationDuration(const std::string& name) const;
    bool loaded() const;

    void step(double dt) override;
    void draw(Renderer& renderer, const Affine& world) override;

    struct State;

  private:
    Skeleton();
    bool knownAnimation(const std::string& name) const;  // warns about an unknown name
    void pose();  // bones and attachments from the set-up pose and the tracks; colours persist
    static void drawRegion(Renderer& renderer, const Affine& boneWorld, const RegionAttachment& a,
                           const AtlasRegion& r, const AtlasPage& pageData, const Texture& page, Color4B c);
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<State> state_;
};

}  // namespace eng
