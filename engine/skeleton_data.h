// Skeleton files: the skeleton JSON (bones, slots, skins of region attachments, animations) and the
// text atlas its regions come from. Parsed from memory, loaded by name and cached.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace eng {

struct AtlasPage {
    std::string name;  // the picture file
    int width = 0, height = 0;
};

struct AtlasRegion {
    std::string name;
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;  // packed rectangle in the page (y down)
    bool rotated = false;                     // packed turned 90 degrees
    int origWidth = 0, origHeight = 0;        // size before blank edges were stripped
    int offsetX = 0, offsetY = 0;             // where the packed part sits in the original (y up)
    int index = -1;
};

struct Atlas {
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;
    const AtlasRegion* find(const std::string& name) const;
};

struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;  // rotation: degrees, CCW
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color4F color;
    std::string attachment;  // "" for none
};

struct RegionAttachment {
    std::string name;
    std::string path;  // the atlas region's name
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    Color4F color;
};

struct Skin {
    std::string name;
    std::map<int, std::map<std::string, RegionAttachment>> attachments;  // slot -> name -> attachment
};

struct CurveKey {
    double time = 0;
    float a = 0, b = 0;  // angle; or x, y
    bool stepped = false;
};

struct BoneTimeline {
    enum class Kind { Rotate, Translate, Scale };
    int bone = 0;
    Kind kind = Kind::Rotate;
    std::vector<CurveKey> keys;
};

struct ColorKey {
    double time = 0;
    Color4F color;
    bool stepped = false;
};

struct SlotColorTimeline {
    int slot = 0;
    std::vector<ColorKey> keys;
};

struct AttachmentKey {
    double time = 0;
    std::string name;  // "" hides
};

struct SlotAttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

struct AnimationData {
    std::string name;
    double duration = 0;  // the last key's time
    std::vector<BoneTimeline> bones;
    std::vector<SlotColorTimeline> colors;
    std::vector<SlotAttachmentTimeline> attachments;
};

struct SkeletonData {
    std::vector<BoneData> bones;  // parents before children
    std::vector<SlotData> slots;  // in drawing order
    std::vector<Skin> skins;      // "default" first when there is one
    std::vector<AnimationData> animations;
    Atlas atlas;
    bool hasAtlas = false;
    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    const AnimationData* findAnimation(const std::string& name) const;
    // The attachment a slot shows under a name, looked up in the default skin.
    const RegionAttachment* attachment(int slot, const std::string& name) const;
};

// The largest skeleton JSON or atlas read: a few times the largest the game has.
constexpr std::size_t kMaxSkeletonFileBytes = 4 << 20;

// Parsers over buffers; on failure they return nothing and say why in `error` (a buffer past
// kMaxSkeletonFileBytes is refused unread). `scale` multiplies every length of the skeleton
// (positions, sizes, translations).
std::optional<SkeletonData> parseSkeletonJson(const char* data, std::size_t size, float scale = 1,
                                              std::string* error = nullptr);
std::optional<Atlas> parseAtlas(const char* data, std::size_t size, std::string* error = nullptr);

// Both files by name through the resource path, cached by (json, atlas, scale). A missing or
// malformed JSON prints one error naming it and yields null; a bad atlas prints one error naming it
// and yields a skeleton without pictures.
std::shared_ptr<const SkeletonData> loadSkeletonData(const std::string& jsonFile,
                                                     const std::string& atlasFile, float scale);
void clearSkeletonDataCache();  // tests

}  // namespace eng
