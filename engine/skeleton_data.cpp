/*
 * Turns a skeleton JSON file and its atlas text into one shared, read-only SkeletonData.
 * loadSkeletonData answers from a cache or reads both files, and the two parsers work on bytes
 * alone. Names are resolved to indices while reading, so bones must be read before slots, and both
 * before skins and animations. Structural errors are thrown as BadFile inside a parser and leave
 * it as an empty optional with a message. A bad JSON file yields null, while a bad atlas still
 * yields a skeleton that can be animated but has no pictures.
 */
#include "engine/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/resource_path.h"

namespace eng {

using nlohmann::json;

// ---- lookups -------------------------------------------------------------------------------------

const AtlasRegion* Atlas::find(const std::string& name) const {
    for (const auto& r : regions)
        if (r.name == name) return &r;
    return nullptr;
}

// Also used while the list is still being filled, where -1 means that no bone read so far has the
// name.
int SkeletonData::findBone(const std::string& name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return int(i);
    return -1;
}

int SkeletonData::findSlot(const std::string& name) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return int(i);
    return -1;
}

const AnimationData* SkeletonData::findAnimation(const std::string& name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

// Looks only in the first skin, which readSkins makes the one named "default" if there is one. An
// empty name means the slot shows nothing.
const RegionAttachment* SkeletonData::attachment(int slot, const std::string& name) const {
    if (skins.empty() || name.empty()) return nullptr;
    const auto& bySlot = skins.front().attachments;
    auto s = bySlot.find(slot);
    if (s == bySlot.end()) return nullptr;
    auto a = s->second.find(name);
    return a == s->second.end() ? nullptr : &a->second;
}

// ---- JSON ----------------------------------------------------------------------------------------

namespace {

// Carries the reason from a reader up to the parser that catches it; it does not leave this file.
struct BadFile {
    std::string why;
};

// Tolerant on purpose of the format's optional fields: a missing key, a value of another type or a
// non-object gives the fallback instead of an exception.
float num(const json& obj, const char* key, float fallback) {
    if (!obj.is_object()) return fallback;
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_number()) return fallback;
    double v = it->get<double>();
    return std::isfinite(v) ? float(v) : fallback;
}

// JSON null also gives the fallback, so a null attachment name arrives as an empty string.
std::string str(const json& obj, const char* key, const std::string& fallback = "") {
    if (!obj.is_object()) return fallback;
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : fallback;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "rrggbbaa" or "rrggbb"; anything else keeps the fallback.
Color4F hexColour(const std::string& s, Color4F fallback) {
    if (s.size() != 8 && s.size() != 6) return fallback;
    // Alpha begins at 1, so a six-digit colour is opaque.
    float part[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < s.size() / 2; ++i) {
        int hi = hexDigit(s[2 * i]), lo = hexDigit(s[2 * i + 1]);
        if (hi < 0 || lo < 0) return fallback;
        // "ff8000" gives 1, 128 / 255 (about 0.502) and 0, with alpha left at 1.
        part[i] = float(hi * 16 + lo) / 255.0f;
    }
    return {part[0], part[1], part[2], part[3]};
}

Color4F colourOf(const json& obj, const char* key) {
    return hexColour(str(obj, key), Color4F{});
}

// Fills d.bones in file order. A parent has to be listed before its children, which rules out
// cycles and lets the pose be computed in one forward pass.
void readBones(const json& root, float scale, SkeletonData& d) {
    auto it = root.find("bones");
    if (it == root.end() || !it->is_array() || it->empty()) throw BadFile{"no bones"};
    for (const auto& b : *it) {
        BoneData bone;
        bone.name = str(b, "name");
        if (bone.name.empty()) throw BadFile{"a bone without a name"};
        // Parents, slots and timelines refer to bones by name, so a repeated name would be
        // ambiguous.
        if (d.findBone(bone.name) >= 0) throw BadFile{"bone \"" + bone.name + "\" twice"};
        std::string parent = str(b, "parent");
        if (!parent.empty()) {
            bone.parent = d.findBone(parent);
            if (bone.parent < 0) throw BadFile{"bone \"" + bone.name + "\": unknown parent"};
        }
        // Only lengths take the file scale. Angles and scale factors are ratios and stay as they
        // are.
        bone.x = num(b, "x", 0) * scale;
        bone.y = num(b, "y", 0) * scale;
        bone.rotation = num(b, "rotation", 0);
        bone.scaleX = num(b, "scaleX", 1);
        bone.scaleY = num(b, "scaleY", 1);
        bone.length = num(b, "length", 0) * scale;
        d.bones.push_back(std::move(bone));
    }
}

// A file may have no slots at all, but a slot must name a known bone, because drawing uses the
// bone index unchecked. File order is kept, as it decides what is painted on top.
void readSlots(const json& root, SkeletonData& d) {
    auto it = root.find("slots");
    if (it == root.end()) return;
    if (!it->is_array()) throw BadFile{"slots are not a list"};
    for (const auto& s : *it) {
        SlotData slot;
        slot.name = str(s, "name");
        if (slot.name.empty()) throw BadFile{"a slot without a name"};
        slot.bone = d.findBone(str(s, "bone"));
        if (slot.bone < 0) throw BadFile{"slot \"" + slot.name + "\": unknown bone"};
        slot.color = colourOf(s, "color");
        slot.attachment = str(s, "attachment");
        d.slots.push_back(std::move(slot));
    }
}

void readSkinAttachments(const json& bySlot, float scale, const SkeletonData& d, Skin& skin) {
    if (!bySlot.is_object()) return;
    for (const auto& [slotName, attachments] : bySlot.items()) {
        int slot = d.findSlot(slotName);
        // Entries for unknown slots are passed over without failing the file, unlike a slot with
        // an unknown bone.
        if (slot < 0 || !attachments.is_object()) continue;
        for (const auto& [name, a] : attachments.items()) {
            std::string type = str(a, "type", "region");
            // The object check is needed as well, because str returns "region" for something that
            // is not an object.
            if (type != "region" || !a.is_object()) continue;  // meshes and the like are not drawn
            RegionAttachment r;
            r.name = str(a, "name", name);
            // The name falls back to the key and the path to the name: key "head" with name
            // "head2" and no path looks for atlas region "head2".
            r.path = str(a, "path", r.name);
            r.x = num(a, "x", 0) * scale;
            r.y = num(a, "y", 0) * scale;
            r.rotation = num(a, "rotation", 0);
            r.scaleX = num(a, "scaleX", 1);
            r.scaleY = num(a, "scaleY", 1);
            r.width = num(a, "width", 0) * scale;
            r.height = num(a, "height", 0) * scale;
            r.color = colourOf(a, "color");
            // Stored under the outer key and not r.name, since slots and attachment keys refer to
            // it by that key.
            skin.attachments[slot][name] = std::move(r);
        }
    }
}

// Skins come as an object of name -> slots (older files) or a list of {name, attachments}.
void readSkins(const json& root, float scale, SkeletonData& d) {
    auto it = root.find("skins");
    if (it == root.end()) return;
    if (it->is_object()) {
        for (const auto& [name, bySlot] : it->items()) {
            Skin skin;
            skin.name = name;
            readSkinAttachments(bySlot, scale, d, skin);
            d.skins.push_back(std::move(skin));
        }
    } else if (it->is_array()) {
        for (const auto& s : *it) {
            Skin skin;
            skin.name = str(s, "name");
            // The key is tested first because operator[] on a const json object requires the key
            // to exist.
            if (s.is_object() && s.contains("attachments"))
                readSkinAttachments(s["attachments"], scale, d, skin);
            d.skins.push_back(std::move(skin));
        }
    } else {
        throw BadFile{"skins are neither an object nor a list"};
    }
    // Attachment lookup uses the first skin, so "default" is moved to the front: red, default,
    // blue becomes default, red, blue. Without a "default" the order stays and the first skin read
    // is used.
    std::stable_partition(d.skins.begin(), d.skins.end(), [](const Skin& s) { return s.name == "default"; });
}

// A missing or negative time counts as 0, so keys never lie before the start.
double keyTime(const json& k) {
    float t = num(k, "time", 0);
    return t > 0 ? t : 0;
}

// A curve given as numbers is not a string and so counts as not stepped; such keys are
// interpolated linearly.
bool stepped(const json& k) {
    return str(k, "curve") == "stepped";
}

// Puts the keys in the ascending order the playback search relies on and stretches the animation
// to its latest key. The sort is stable, so among keys with equal times the later one in the file
// takes effect.
template <class Key>
void sortKeys(std::vector<Key>& keys, double& duration) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& x, const Key& y) { return x.time < y.time; });
    if (!keys.empty()) duration = std::max(duration, keys.back().time);
}

void readBoneTimelines(const json& bones, float scale, const SkeletonData& d, AnimationData& anim) {
    if (!bones.is_object()) return;
    for (const auto& [boneName, timelines] : bones.items()) {
        int bone = d.findBone(boneName);
        // Timelines for bones this skeleton does not have are ignored.
        if (bone < 0 || !timelines.is_object()) continue;
        for (const auto& [kindName, keys] : timelines.items()) {
            BoneTimeline t;
            t.bone = bone;
            // These two cover the differences between kinds: only translations are lengths and
            // take the file scale, and a scale key without x or y means 1, which changes nothing.
            float fallback = 0, factor = 1;
            if (kindName == "rotate") {
                t.kind = BoneTimeline::Kind::Rotate;
            } else if (kindName == "translate") {
                t.kind = BoneTimeline::Kind::Translate;
                factor = scale;
            } else if (kindName == "scale") {
                t.kind = BoneTimeline::Kind::Scale;
                fallback = 1;
            } else {
                // Other kinds are left out entirely, so their keys do not lengthen the animation
                // either.
                continue;
            }
            if (!keys.is_array()) continue;
            for (const auto& k : keys) {
                CurveKey key;
                key.time = keyTime(k);
                key.stepped = stepped(k);
                if (t.kind == BoneTimeline::Kind::Rotate) {
                    // Accepts either field name for the angle, preferring "angle" when it holds a
                    // number.
                    key.a = num(k, "angle", num(k, "value", 0));
                } else {
                    key.a = num(k, "x", fallback) * factor;
                    key.b = num(k, "y", fallback) * factor;
                }
                t.keys.push_back(key);
            }
            sortKeys(t.keys, anim.duration);
            // Empty timelines are dropped here because playback reads the first key without
            // checking that there is one.
            if (!t.keys.empty()) anim.bones.push_back(std::move(t));
        }
    }
}

// Handles colour and attachment changes; other slot timelines are ignored and add nothing to the
// duration.
void readSlotTimelines(const json& slots, const SkeletonData& d, AnimationData& anim) {
    if (!slots.is_object()) return;
    for (const auto& [slotName, timelines] : slots.items()) {
        int slot = d.findSlot(slotName);
        if (slot < 0 || !timelines.is_object()) continue;
        for (const auto& [kindName, keys] : timelines.items()) {
            if (!keys.is_array()) continue;
            if (kindName == "color" || kindName == "rgba") {
                SlotColorTimeline t;
                t.slot = slot;
                // The colour may be stored under either name, whatever the timeline itself is
                // called. An unreadable one becomes the default Color4F.
                for (const auto& k : keys)
                    t.keys.push_back(
                        {keyTime(k), colourOf(k, k.contains("color") ? "color" : "rgba"), stepped(k)});
                sortKeys(t.keys, anim.duration);
                if (!t.keys.empty()) anim.colors.push_back(std::move(t));
            } else if (kindName == "attachment") {
                SlotAttachmentTimeline t;
                t.slot = slot;
                // A null or missing name becomes an empty string, which finds no attachment and so
                // hides the slot from that time on.
                for (const auto& k : keys) t.keys.push_back({keyTime(k), str(k, "name")});
                sortKeys(t.keys, anim.duration);
                if (!t.keys.empty()) anim.attachments.push_back(std::move(t));
            }
        }
    }
}

void readAnimations(const json& root, float scale, SkeletonData& d) {
    auto it = root.find("animations");
    if (it == root.end()) return;
    if (!it->is_object()) throw BadFile{"animations are not an object"};
    for (const auto& [name, a] : it->items()) {
        AnimationData anim;
        anim.name = name;
        // An entry that is not an object still becomes an animation without timelines, so its name
        // is known and playing it shows the set-up pose.
        if (a.is_object()) {
            if (a.contains("bones")) readBoneTimelines(a["bones"], scale, d, anim);
            if (a.contains("slots")) readSlotTimelines(a["slots"], d, anim);
        }
        d.animations.push_back(std::move(anim));
    }
}

std::string tooLarge() {
    return "larger than " + std::to_string(kMaxSkeletonFileBytes) + " bytes";
}

}  // namespace

// Gives either a complete skeleton or nothing; a partly filled one is not returned. The atlas
// fields are left for the loader to fill, and error may be null.
std::optional<SkeletonData> parseSkeletonJson(const char* data, std::size_t size, float scale,
                                              std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<SkeletonData> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!data || size == 0) return fail("empty");
    if (size > kMaxSkeletonFileBytes) return fail(tooLarge());
    // The scale is multiplied into lengths throughout, so an infinite or NaN scale is replaced by
    // 1 before any reading.
    if (!std::isfinite(scale)) scale = 1;
    // With exceptions off, a syntax error comes back as a discarded value, tested on the next
    // line.
    json root = json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return fail("not valid JSON");
    if (!root.is_object()) return fail("not a skeleton object");
    try {
        SkeletonData d;
        // The order matters: slots look up bones, skins look up slots, and animations look up
        // both.
        readBones(root, scale, d);
        readSlots(root, d);
        readSkins(root, scale, d);
        readAnimations(root, scale, d);
        return d;
    } catch (const BadFile& bad) {
        return fail(bad.why);
    } catch (const json::exception& e) {
        return fail(e.what());
    }
}

// ---- atlas ---------------------------------------------------------------------------------------

namespace {

// Removing the carriage return lets files with Windows line endings read the same as others.
std::string trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Comma-separated whole numbers; false when one is not a number.
bool numbers(const std::string& text, std::vector<int>& out) {
    out.clear();
    std::stringstream ss(text);
    std::string part;
    while (std::getline(ss, part, ',')) {
        part = trim(part);
        // "1, 2" passes because each part is trimmed, but "1,,2" fails on its empty middle part.
        if (part.empty()) return false;
        char* end = nullptr;
        long v = std::strtol(part.c_str(), &end, 10);
        // The end pointer rejects trailing text such as "12px". The range keeps the values well
        // inside int, and a number too big for long is clamped by strtol and so refused here too.
        if (*end != '\0' || v < -1000000 || v > 1000000) return false;
        out.push_back(int(v));
    }
    // Empty text has no parts and does not count as numeric.
    return !out.empty();
}

// Applies one "key: value" line to a region. Keys not listed here are ignored, and only those that
// need numbers complain when they are missing.
void regionValue(AtlasRegion& r, const std::string& key, const std::string& value, const std::vector<int>& n,
                 bool numeric) {
    auto need = [&](std::size_t count) {
        if (!numeric || n.size() < count) throw BadFile{"bad value for \"" + key + "\""};
    };
    if (key == "rotate") {
        // The value may be a word, so numeric is not consulted; anything but these two spellings
        // means not rotated.
        r.rotated = value == "true" || value == "90";
    } else if (key == "xy") {
        need(2);
        r.x = n[0], r.y = n[1];
    } else if (key == "size") {
        need(2);
        r.width = n[0], r.height = n[1];
    } else if (key == "bounds") {
        need(4);
        // Combines xy and size in one line, as "offsets" below combines offset and orig.
        r.x = n[0], r.y = n[1], r.width = n[2], r.height = n[3];
    } else if (key == "orig") {
        need(2);
        r.origWidth = n[0], r.origHeight = n[1];
    } else if (key == "offset") {
        need(2);
        r.offsetX = n[0], r.offsetY = n[1];
    } else if (key == "offsets") {
        need(4);
        r.offsetX = n[0], r.offsetY = n[1], r.origWidth = n[2], r.origHeight = n[3];
    } else if (key == "index") {
        need(1);
        r.index = n[0];
    }
}

}  // namespace

// Reads line by line with two pieces of state: whether a page name is due and which region is
// open. A blank line closes the page, a line without a colon opens a region, and a line with one
// sets a value on the open region or else on the page.
std::optional<Atlas> parseAtlas(const char* data, std::size_t size, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<Atlas> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!data || size == 0) return fail("empty");
    if (size > kMaxSkeletonFileBytes) return fail(tooLarge());
    Atlas atlas;
    std::stringstream in(std::string(data, size));
    std::string raw;
    bool expectPage = true;
    // Declared outside the try block so that the message can name the failing line. It counts from
    // 1 and includes blank lines.
    int lineNo = 0;
    AtlasRegion* region = nullptr;
    std::vector<int> n;
    try {
        while (std::getline(in, raw)) {
            ++lineNo;
            std::string line = trim(raw);
            if (line.empty()) {
                expectPage = true;
                region = nullptr;
                continue;
            }
            std::size_t colon = line.find(':');
            if (expectPage) {
                if (colon != std::string::npos) throw BadFile{"a value before any page"};
                atlas.pages.push_back({line, 0, 0});
                expectPage = false;
                region = nullptr;
                continue;
            }
            if (colon == std::string::npos) {
                AtlasRegion r;
                r.name = line;
                // Regions belong to the page opened last, and one always exists here because a
                // page name is demanded first.
                r.page = int(atlas.pages.size()) - 1;
                atlas.regions.push_back(std::move(r));
                // Taken afresh after each push_back, since growth of the vector may move the
                // regions and leave an older pointer dangling.
                region = &atlas.regions.back();
                continue;
            }
            std::string key = trim(line.substr(0, colon)), value = trim(line.substr(colon + 1));
            // Failing to be numeric is no error yet: a word such as "Linear" matters only if its
            // key needs numbers.
            bool numeric = numbers(value, n);
            if (region) {
                regionValue(*region, key, value, n, numeric);
            } else if (key == "size") {
                if (!numeric || n.size() < 2 || n[0] < 0 || n[1] < 0) throw BadFile{"bad page size"};
                atlas.pages.back().width = n[0];
                atlas.pages.back().height = n[1];
            }  // format, filter, repeat and the like change nothing here
        }
    } catch (const BadFile& bad) {
        return fail("line " + std::to_string(lineNo) + ": " + bad.why);
    }
    if (atlas.pages.empty()) return fail("no pages");
    // Done after reading because a region's values may come in any order. A region of 30 by 40
    // with no original size counts as untrimmed, with an original of 30 by 40.
    for (auto& r : atlas.regions) {
        if (r.width < 0 || r.height < 0) return fail("region \"" + r.name + "\": negative size");
        if (r.origWidth <= 0) r.origWidth = r.width;
        if (r.origHeight <= 0) r.origHeight = r.height;
    }
    return atlas;
}

// ---- loading -------------------------------------------------------------------------------------

namespace {

// Fills bytes on success or why on failure, and prints nothing, so the caller can add which kind
// of file it was.
bool readFile(const std::string& name, std::string& bytes, std::string& why) {
    std::string path = resourcePath(name);
    if (path.empty()) {
        why = "not found";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot be read";
        return false;
    }
    // One byte past the limit is enough for the parser to refuse the file.
    bytes.assign(kMaxSkeletonFileBytes + 1, '\0');
    // A file shorter than the buffer sets the stream's fail state, which is expected; gcount tells
    // how much really arrived.
    in.read(bytes.data(), std::streamsize(bytes.size()));
    bytes.resize(std::size_t(in.gcount()));
    return true;
}

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other globals.
std::map<std::string, std::shared_ptr<const SkeletonData>>& cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>> files;
    return files;
}

// Collects each missing path once over all skins and prints a single line. It is only a warning,
// because drawing skips an attachment whose region is not found.
void warnMissingRegions(const SkeletonData& d, const std::string& atlasFile) {
    std::vector<std::string> missing;
    for (const auto& skin : d.skins)
        for (const auto& [slot, byName] : skin.attachments)
            for (const auto& [name, a] : byName)
                if (!d.atlas.find(a.path) &&
                    std::find(missing.begin(), missing.end(), a.path) == missing.end())
                    missing.push_back(a.path);
    if (missing.empty()) return;
    std::cerr << "warning: atlas \"" << atlasFile << "\" lacks region";
    for (const auto& m : missing) std::cerr << " \"" << m << "\"";
    std::cerr << "\n";
}

// Prints at most one error for each file. Only a JSON failure returns null; after an atlas failure
// the data is returned without hasAtlas, so animations still run while draw does nothing.
std::shared_ptr<const SkeletonData> loadUncached(const std::string& jsonFile, const std::string& atlasFile,
                                                 float scale) {
    std::string bytes, why;
    if (!readFile(jsonFile, bytes, why)) {
        std::cerr << "error: skeleton file \"" << jsonFile << "\": " << why << "\n";
        return nullptr;
    }
    auto data = parseSkeletonJson(bytes.data(), bytes.size(), scale, &why);
    if (!data) {
        std::cerr << "error: skeleton file \"" << jsonFile << "\": " << why << "\n";
        return nullptr;
    }
    if (!readFile(atlasFile, bytes, why)) {
        std::cerr << "error: atlas file \"" << atlasFile << "\": " << why << "\n";
    } else if (auto atlas = parseAtlas(bytes.data(), bytes.size(), &why)) {
        data->atlas = std::move(*atlas);
        data->hasAtlas = true;
        warnMissingRegions(*data, atlasFile);
    } else {
        std::cerr << "error: atlas file \"" << atlasFile << "\": " << why << "\n";
    }
    return std::make_shared<const SkeletonData>(std::move(*data));
}

}  // namespace

std::shared_ptr<const SkeletonData> loadSkeletonData(const std::string& jsonFile,
                                                     const std::string& atlasFile, float scale) {
    // The scale is part of the key because it is already multiplied into the parsed lengths. The
    // newlines keep the two file names from running together, as "a" + "bc" and "ab" + "c" would.
    std::string key = jsonFile + "\n" + atlasFile + "\n" + std::to_string(scale);
    auto& files = cache();
    auto it = files.find(key);
    // A stored null is returned as well, so a broken file is read and reported once and not for
    // each skeleton that asks for it.
    if (it != files.end()) return it->second;
    auto data = loadUncached(jsonFile, atlasFile, scale);
    files.emplace(key, data);
    return data;
}

// Skeletons in use hold their own shared pointer and are not affected. The next load reads the
// files again, including ones that failed before.
void clearSkeletonDataCache() {
    cache().clear();
}

}  // namespace eng
