/*
 * Plays skeletal animations on numbered tracks and draws the result as textured quads. Parsed data
 * is shared and read-only, so whatever changes while playing lives in State, in vectors indexed
 * like the bones, slots and atlas pages of that data. Time enters through step, which moves tracks
 * on and hands over to queued entries, then pose rebuilds the bones and shown attachments from the
 * set-up pose. Drawing only reads that pose, so a change to a track has to call pose before it can
 * show. After a failed load data_ is null, and pose must not be called.
 */
#include "engine/skeleton.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/renderer.h"
#include "engine/skeleton_data.h"
#include "engine/stage.h"

namespace eng {

namespace {

// The first five values are relative to the parent bone; world is derived from them at the end of
// pose, once the tracks have been applied.
struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    Affine world;
};

// Skeleton files turn counter-clockwise; our transforms turn clockwise.
Affine rotateCCW(float degrees) {
    return Affine::rotateClockwise(-degrees);
}

// Clamping comes first because products of colours may leave 0..1; 0.5 becomes 127.5 and rounds to
// 128.
unsigned char byte(float unit) {
    return (unsigned char)std::lround(std::clamp(unit, 0.0f, 1.0f) * 255);
}

// The last key at or before t (the first key before the first time).
template <class Key>
std::size_t keyAt(const std::vector<Key>& keys, double t) {
    // Needs at least one key, which the loader ensures by dropping empty timelines. Of several
    // keys at the same time the last one wins.
    std::size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
    return i;
}

// Interpolated values of a curve timeline at t, with angles taking the short way round.
std::pair<float, float> sample(const BoneTimeline& tl, double t) {
    const auto& keys = tl.keys;
    std::size_t i = keyAt(keys, t);
    const CurveKey& k = keys[i];
    // Past this line the next key is strictly later than t and this one strictly earlier, so the
    // division below cannot be by zero.
    if (i + 1 >= keys.size() || k.stepped || t <= k.time) return {k.a, k.b};
    const CurveKey& n = keys[i + 1];
    float f = float((t - k.time) / (n.time - k.time));
    if (tl.kind == BoneTimeline::Kind::Rotate) {
        // From 170 to -170 degrees the plain difference is -340; the remainder turns it into +20,
        // so halfway gives 180 and not 0.
        float delta = std::remainder(n.a - k.a, 360.0f);
        return {k.a + delta * f, 0};
    }
    return {k.a + (n.a - k.a) * f, k.b + (n.b - k.b) * f};
}

Color4F sample(const SlotColorTimeline& tl, double t) {
    const auto& keys = tl.keys;
    std::size_t i = keyAt(keys, t);
    const ColorKey& k = keys[i];
    // Holds the colour before the first key, after the last one and throughout a stepped key;
    // otherwise the four channels are mixed linearly.
    if (i + 1 >= keys.size() || k.stepped || t <= k.time) return k.color;
    const ColorKey& n = keys[i + 1];
    float f = float((t - k.time) / (n.time - k.time));
    auto mix = [f](float x, float y) { return x + (y - x) * f; };
    return {mix(k.color.r, n.color.r), mix(k.color.g, n.color.g), mix(k.color.b, n.color.b),
            mix(k.color.a, n.color.a)};
}

// Maps the ever-growing track time into the animation: with a duration of 2, time 5 gives 1 when
// looped and 2 when not. Negative time, used for a delayed start, shows the first moment.
double localTime(const Skeleton::TrackEntry& e, double duration) {
    double t = std::max(0.0, e.time);
    if (duration <= 0) return 0;
    return e.loop ? std::fmod(t, duration) : std::min(t, duration);
}

// Stands in for a page texture when there is no stage to fetch one from, so that draw still has a
// texture to pass on.
std::shared_ptr<Texture> placeholderPage(const std::string& name) {
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->width = t->height = 16;
    t->known = false;
    return t;
}

}  // namespace

// Playback state of one skeleton. The vectors are sized once in create, and pose and draw index
// them without checks.
struct Skeleton::State {
    struct Track {
        std::optional<TrackEntry> current;
        std::deque<TrackEntry> queue;
        double headStart = 0;  // the current entry's time at which the queue's head takes over
    };
    std::string file;
    std::vector<SkeletonSlot> slots;       // colours belong to the game once loaded
    std::vector<std::string> attachments;  // shown per slot this frame
    std::vector<BonePose> bones;
    std::map<int, Track> tracks;
    std::vector<std::shared_ptr<Texture>> pages;  // fetched on first draw
};

Skeleton::Skeleton() : state_(std::make_unique<State>()) {
    setWantsStep(true);
}
// Defined here because State is incomplete in the header and unique_ptr needs the full type to
// delete it.
Skeleton::~Skeleton() = default;

// Returns an object even when loading fails; callers tell the difference with loaded().
std::unique_ptr<Skeleton> Skeleton::create(const std::string& jsonFile, const std::string& atlasFile,
                                           float scale) {
    std::unique_ptr<Skeleton> s(new Skeleton());
    s->state_->file = jsonFile;
    s->data_ = loadSkeletonData(jsonFile, atlasFile, scale);
    if (s->data_) {
        // Colours are copied because the data is shared between skeletons and const, while each
        // skeleton changes its own.
        for (const auto& slot : s->data_->slots) s->state_->slots.push_back({slot.name, slot.color});
        s->state_->attachments.resize(s->data_->slots.size());
        s->state_->bones.resize(s->data_->bones.size());
        s->state_->pages.resize(s->data_->atlas.pages.size());
        // Has to follow the resizes, since pose writes into those vectors; it makes the skeleton
        // drawable before its first step.
        s->pose();
    }
    return s;
}

bool Skeleton::loaded() const {
    return data_ != nullptr;
}

double Skeleton::animationDuration(const std::string& name) const {
    const AnimationData* a = data_ ? data_->findAnimation(name) : nullptr;
    return a ? a->duration : 0;
}

bool Skeleton::knownAnimation(const std::string& name) const {
    if (!data_) return false;  // the load already reported the file
    if (data_->findAnimation(name)) return true;
    std::cerr << "warning: skeleton \"" << state_->file << "\" has no animation \"" << name << "\"\n";
    return false;
}

// An unknown name leaves the track and its queue as they were. A known one also proves data_ is
// set, which pose relies on.
void Skeleton::setAnimation(int track, const std::string& name, bool loop) {
    if (!knownAnimation(name)) return;
    auto& t = state_->tracks[track];
    t.current = TrackEntry{name, loop, 0, 0};
    t.queue.clear();
    pose();
}

void Skeleton::addAnimation(int track, const std::string& name, bool loop, float delay) {
    if (!knownAnimation(name)) return;
    auto& t = state_->tracks[track];
    TrackEntry entry{name, loop, std::max(0.0, double(delay)), 0};
    if (!t.current) {
        // A delay of 0.5 starts the clock at -0.5; step brings it to 0 half a second later, and
        // until then the first moment is shown.
        entry.time = -entry.delay;  // an empty track starts it after the delay
        t.current = entry;
        pose();
        return;
    }
    // Only the head of the queue has a start time. Later entries get theirs in step, when the
    // entry before them becomes current.
    if (t.queue.empty()) {
        // The head waits for the end of the play in progress: the first one for a fresh entry, the
        // current loop for a looped one already past it, and at once for a finished one.
        const TrackEntry& c = *t.current;
        double dur = animationDuration(c.animation), end = dur;
        // With a duration of 2 and a time of 5 the third loop is running, so end is (2 + 1) * 2 =
        // 6.
        if (c.loop && dur > 0 && c.time > dur) end = (std::floor(c.time / dur) + 1) * dur;
        // An entry of duration 1 that has been held until time 3 gives end = 3, so the delay
        // counts from now and not from the past.
        if (!c.loop) end = std::max(dur, c.time);
        t.headStart = end + entry.delay;
    }
    t.queue.push_back(entry);
}

// Points into the track itself, so what it shows changes when step hands over or setAnimation
// replaces the entry.
const Skeleton::TrackEntry* Skeleton::current(int track) const {
    auto it = state_->tracks.find(track);
    return it != state_->tracks.end() && it->second.current ? &*it->second.current : nullptr;
}

std::vector<Skeleton::TrackEntry> Skeleton::queued(int track) const {
    auto it = state_->tracks.find(track);
    if (it == state_->tracks.end()) return {};
    return {it->second.queue.begin(), it->second.queue.end()};
}

SkeletonSlot* Skeleton::findSlot(const std::string& name) {
    for (auto& s : state_->slots)
        if (s.name == name) return &s;
    return nullptr;
}

std::vector<std::string> Skeleton::animationNames() const {
    std::vector<std::string> names;
    if (data_)
        for (const auto& a : data_->animations) names.push_back(a.name);
    return names;
}

// Track time is not wrapped for loops, because headStart is measured on the same running clock.
void Skeleton::step(double dt) {
    if (!data_) return;
    if (dt < 0) dt = 0;
    for (auto& [index, t] : state_->tracks) {
        if (!t.current) continue;
        t.current->time += dt;
        // Hand over to queued entries, each starting with the time left past its start.
        while (!t.queue.empty() && t.current->time >= t.headStart) {
            // The leftover is carried over so that a long frame loses no time: with headStart 1
            // and time 1.3 the next entry begins at 0.3. The loop lets one frame pass through
            // several short entries.
            double left = t.current->time - t.headStart;
            t.current = t.queue.front();
            t.queue.pop_front();
            t.current->time = left;
            if (!t.queue.empty())
                t.headStart = animationDuration(t.current->animation) + t.queue.front().delay;
        }
    }
    pose();
}

// Starts again from the set-up pose each time, so nothing accumulates between frames. Slot colours
// are left out of the reset, which is why a colour set by the game or left by an animation stays.
void Skeleton::pose() {
    const SkeletonData& d = *data_;
    State& s = *state_;
    for (std::size_t i = 0; i < d.bones.size(); ++i) {
        const BoneData& b = d.bones[i];
        s.bones[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY, {}};
    }
    for (std::size_t i = 0; i < d.slots.size(); ++i) s.attachments[i] = d.slots[i].attachment;
    // The map runs by ascending track number, and values are set and not blended, so the higher
    // track wins where two move the same property of a bone.
    for (const auto& [index, t] : s.tracks) {
        if (!t.current) continue;
        const AnimationData* a = d.findAnimation(t.current->animation);
        if (!a) continue;
        double time = localTime(*t.current, a->duration);
        for (const auto& tl : a->bones) {
            auto [x, y] = sample(tl, time);
            const BoneData& setup = d.bones[tl.bone];
            BonePose& p = s.bones[tl.bone];
            if (tl.kind == BoneTimeline::Kind::Rotate) {
                // Rotation and translation keys are offsets from the set-up pose, while scale keys
                // multiply it.
                p.rotation = setup.rotation + x;
            } else if (tl.kind == BoneTimeline::Kind::Translate) {
                p.x = setup.x + x;
                p.y = setup.y + y;
            } else {
                p.scaleX = setup.scaleX * x;
                p.scaleY = setup.scaleY * y;
            }
        }
        // Overwrites the game's colour for as long as a current entry has a colour timeline for
        // this slot.
        for (const auto& tl : a->colors) s.slots[tl.slot].color = sample(tl, time);
        for (const auto& tl : a->attachments) {
            // Before its first key the timeline has no say, and the attachment from the set-up
            // pose or a lower track remains.
            if (time < tl.keys.front().time) continue;
            s.attachments[tl.slot] = tl.keys[keyAt(tl.keys, time)].name;
        }
    }
    // One forward pass is enough because the loader accepts only parents listed earlier, so the
    // parent's world transform is already final.
    for (std::size_t i = 0; i < d.bones.size(); ++i) {
        BonePose& p = s.bones[i];
        Affine local =
            Affine::translate(p.x, p.y) * rotateCCW(p.rotation) * Affine::scale(p.scaleX, p.scaleY);
        int parent = d.bones[i].parent;
        p.world = parent >= 0 ? s.bones[std::size_t(parent)].world * local : local;
    }
}

void Skeleton::draw(Renderer& renderer, const Affine& world) {
    if (!data_ || !data_->hasAtlas) return;
    const SkeletonData& d = *data_;
    State& s = *state_;
    Color3B tint = color();
    float fade = opacity() / 255.0f;
    // Slot order is paint order, from back to front.
    for (std::size_t i = 0; i < d.slots.size(); ++i) {
        const Color4F& sc = s.slots[i].color;
        if (sc.a <= 0) continue;  // a hidden item
        const RegionAttachment* a = d.attachment(int(i), s.attachments[i]);
        const AtlasRegion* r = a ? d.atlas.find(a->path) : nullptr;
        // The original size is a divisor in drawRegion, so a region without one is skipped here.
        if (!r || r->origWidth <= 0 || r->origHeight <= 0) continue;
        Color4B c{byte(sc.r * a->color.r * tint.r / 255.0f), byte(sc.g * a->color.g * tint.g / 255.0f),
                  byte(sc.b * a->color.b * tint.b / 255.0f), byte(sc.a * a->color.a * fade)};
        if (c.a == 0) continue;
        auto& page = s.pages[std::size_t(r->page)];
        const AtlasPage& pageData = d.atlas.pages[std::size_t(r->page)];
        // Fetched once per page and kept, so later frames and other regions of the page reuse it.
        if (!page)
            page =
                Stage::exists() ? Stage::get().textures().get(pageData.name) : placeholderPage(pageData.name);
        drawRegion(renderer, world * s.bones[std::size_t(d.slots[i].bone)].world, *a, *r, pageData, *page, c);
    }
}

void Skeleton::drawRegion(Renderer& renderer, const Affine& boneWorld, const RegionAttachment& a,
                          const AtlasRegion& r, const AtlasPage& pageData, const Texture& page, Color4B c) {
    // Applied from right to left: the quad is scaled, turned and moved within the bone, then
    // carried along by the bone.
    Affine m =
        boneWorld * Affine::translate(a.x, a.y) * rotateCCW(a.rotation) * Affine::scale(a.scaleX, a.scaleY);
    // The packed part of the picture inside its original rectangle, centred on the attachment.
    float sx = a.width / float(r.origWidth), sy = a.height / float(r.origHeight);
    // Example: width 100 over an original 50 gives sx = 2; with offsetX 5 and a packed width of
    // 40, left is -50 + 10 = -40 and right is 40.
    float left = -a.width / 2 + r.offsetX * sx, bottom = -a.height / 2 + r.offsetY * sy;
    float right = left + r.width * sx, top = bottom + r.height * sy;
    // A turned region of 30 by 10 takes up 10 by 30 on the page.
    int packedW = r.rotated ? r.height : r.width, packedH = r.rotated ? r.width : r.height;
    // When the atlas gives no page size, the region's own far edge is used as the page extent,
    // which puts u1 or v1 at 1.
    float pw = pageData.width > 0 ? float(pageData.width) : float(r.x + packedW);
    float ph = pageData.height > 0 ? float(pageData.height) : float(r.y + packedH);
    if (pw <= 0 || ph <= 0) return;
    float u0 = r.x / pw, u1 = (r.x + packedW) / pw, v0 = r.y / ph, v1 = (r.y + packedH) / ph;
    const Vec2 pos[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    // Page v runs downward; a region packed turned a quarter clockwise has its top edge on the right.
    const float plainU[4] = {u0, u1, u1, u0}, plainV[4] = {v1, v1, v0, v0};
    // Here u follows the picture's height and v its width, in the corner order of pos.
    const float turnU[4] = {u0, u0, u1, u1}, turnV[4] = {v0, v1, v1, v0};
    Quad q;
    for (int k = 0; k < 4; ++k)
        q.corner[k] = {m.apply(pos[k]), r.rotated ? turnU[k] : plainU[k], r.rotated ? turnV[k] : plainV[k],
                       c};
    renderer.drawQuad(page, q);
}

}  // namespace eng
