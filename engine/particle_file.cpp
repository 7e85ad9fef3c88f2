/*
 * Turns a particle-designer property list into ParticleSettings and remembers the result by file
 * name. loadParticleSettings answers from a map shared by the whole process; on a miss
 * loadUncached finds and reads the file and hands its bytes to parseParticleSettings. That
 * function checks the bounds first, lets libplist build the tree, and has readSettings copy the
 * values out before the tree is freed. Problems travel back as text and are printed in
 * loadUncached; the null result is stored too, so a bad file is not read again until the cache is
 * cleared.
 */
#include "engine/particle_file.h"

#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/plist_bounds.h"
#include "engine/resource_path.h"

namespace eng {

namespace {

// A pool larger than this is a broken file, not a look.
constexpr int kMaxParticles = 5000;

// Frees the tree on every way out of parseParticleSettings. The root stays null until a parser
// fills it in, and then there is nothing to free.
struct PlistHolder {
    plist_t root = nullptr;
    ~PlistHolder() {
        if (root) plist_free(root);
    }
};

// A number under the key, whichever way the file wrote it; the fallback when absent or not finite.
double number(plist_t dict, const char* key, double fallback) {
    // The node still belongs to the dictionary, so it must not be freed here.
    plist_t node = plist_dict_get_item(dict, key);
    if (!node) return fallback;
    double value = fallback;
    switch (plist_get_node_type(node)) {
        case PLIST_REAL:
            plist_get_real_val(node, &value);
            break;
        // The cast restores the sign: -5 arrives as 18446744073709551611 and leaves as -5.
        case PLIST_UINT: {
            uint64_t u = 0;
            plist_get_uint_val(node, &u);
            value = double(int64_t(u));  // negative integers come back two's complement
            break;
        }
        case PLIST_BOOLEAN: {
            uint8_t b = 0;
            plist_get_bool_val(node, &b);
            value = b ? 1 : 0;
            break;
        }
        case PLIST_STRING: {
            uint64_t len = 0;
            const char* s = plist_get_string_ptr(node, &len);
            if (s) {
                // strtod needs a terminated string, hence the copy. It takes a leading number and
                // ignores the rest, so "12px" gives 12, while "abc" leaves end at the start and
                // keeps the fallback.
                std::string text(s, len);
                char* end = nullptr;
                double parsed = std::strtod(text.c_str(), &end);
                if (end != text.c_str()) value = parsed;
            }
            break;
        }
        default:
            break;
    }
    // Also catches strings such as "nan" and "inf", which strtod accepts as numbers.
    return std::isfinite(value) ? value : fallback;
}

// An absent key and a value of another type both give "", so callers cannot tell them apart.
std::string text(plist_t dict, const char* key) {
    plist_t node = plist_dict_get_item(dict, key);
    if (!node || plist_get_node_type(node) != PLIST_STRING) return "";
    uint64_t len = 0;
    const char* s = plist_get_string_ptr(node, &len);
    return s ? std::string(s, len) : std::string();
}

float unit(double v) {
    return float(std::clamp(v, 0.0, 1.0));
}

// Builds each key from prefix and suffix, "startColor" and "Red" giving "startColorRed". The
// fallback applies per channel, so a file may give only some of the four.
Color4F colour(plist_t dict, const std::string& prefix, Color4F fallback) {
    auto part = [&](const char* suffix, float f) { return unit(number(dict, (prefix + suffix).c_str(), f)); };
    return {part("Red", fallback.r), part("Green", fallback.g), part("Blue", fallback.b),
            part("Alpha", fallback.a)};
}

double nonNegative(double v) {
    return v < 0 ? 0 : v;
}

// Cannot fail: a key that is absent or unusable takes the default given beside it.
ParticleSettings readSettings(plist_t d) {
    ParticleSettings s;
    s.mode =
        number(d, "emitterType", 0) == 1 ? ParticleSettings::Mode::Radius : ParticleSettings::Mode::Gravity;
    s.duration = number(d, "duration", -1);
    // Clamped while still a double, because converting a double outside int's range is undefined.
    // 1e12 becomes 5000 and 12.7 becomes 12.
    s.maxParticles = int(std::clamp(number(d, "maxParticles", 0), 0.0, double(kMaxParticles)));
    s.lifespan = nonNegative(number(d, "particleLifespan", 0));
    s.lifespanVar = nonNegative(number(d, "particleLifespanVariance", 0));
    s.speed = number(d, "speed", 0);
    s.speedVar = number(d, "speedVariance", 0);
    s.angle = number(d, "angle", 0);
    s.angleVar = number(d, "angleVariance", 0);
    s.gravity = {float(number(d, "gravityx", 0)), float(number(d, "gravityy", 0))};
    s.radialAccel = number(d, "radialAcceleration", 0);
    s.radialAccelVar = number(d, "radialAccelVariance", 0);
    s.tangentialAccel = number(d, "tangentialAcceleration", 0);
    s.tangentialAccelVar = number(d, "tangentialAccelVariance", 0);
    s.startColor = colour(d, "startColor", {1, 1, 1, 1});
    s.startColorVar = colour(d, "startColorVariance", {0, 0, 0, 0});
    // Must follow the start colour, which supplies the missing channels. A file with only
    // finishColorAlpha 0 fades out without changing hue.
    s.finishColor = colour(d, "finishColor", s.startColor);
    s.finishColorVar = colour(d, "finishColorVariance", {0, 0, 0, 0});
    s.startSize = nonNegative(number(d, "startParticleSize", 0));
    s.startSizeVar = nonNegative(number(d, "startParticleSizeVariance", 0));
    // Not passed through nonNegative: a negative value is the signal to keep the start size.
    s.finishSize = number(d, "finishParticleSize", -1);
    s.finishSizeVar = nonNegative(number(d, "finishParticleSizeVariance", 0));
    s.rotationStart = number(d, "rotationStart", 0);
    s.rotationStartVar = number(d, "rotationStartVariance", 0);
    s.rotationEnd = number(d, "rotationEnd", 0);
    s.rotationEndVar = number(d, "rotationEndVariance", 0);
    s.sourcePositionVar = {float(number(d, "sourcePositionVariancex", 0)),
                           float(number(d, "sourcePositionVariancey", 0))};
    // Kept within 0..2 because ParticleEffect::create casts it straight to PositionType.
    s.positionType = int(std::clamp(number(d, "positionType", 0), 0.0, 2.0));
    s.textureFileName = text(d, "textureFileName");
    s.maxRadius = number(d, "maxRadius", 0);
    s.maxRadiusVar = number(d, "maxRadiusVariance", 0);
    s.minRadius = number(d, "minRadius", 0);
    s.minRadiusVar = number(d, "minRadiusVariance", 0);
    s.rotatePerSecond = number(d, "rotatePerSecond", 0);
    s.rotatePerSecondVar = number(d, "rotatePerSecondVariance", 0);
    return s;
}

struct Cache {
    std::map<std::string, std::shared_ptr<const ParticleSettings>> files;  // null: failed once
};

// Built on the first call, so it does not depend on the order in which static objects are set up.
Cache& cache() {
    static Cache c;
    return c;
}

std::shared_ptr<const ParticleSettings> loadUncached(const std::string& file) {
    auto fail = [&](const std::string& why) {
        std::cerr << "error: particle file \"" << file << "\": " << why << "\n";
        return std::shared_ptr<const ParticleSettings>();
    };
    std::string path = resourcePath(file);
    if (path.empty()) return fail("not found");
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot be read");
    // One byte past the limit is enough to refuse a file that is too large.
    std::string bytes(PlistLimits{}.maxBytes + 1, '\0');
    // A file shorter than the buffer makes the stream report failure, which is expected; gcount
    // tells how much arrived, and the buffer is cut to that.
    in.read(bytes.data(), std::streamsize(bytes.size()));
    bytes.resize(std::size_t(in.gcount()));
    std::string why;
    auto settings = parseParticleSettings(bytes.data(), bytes.size(), &why);
    if (!settings) return fail(why);
    return std::make_shared<const ParticleSettings>(std::move(*settings));
}

}  // namespace

// A pool of 100 with a lifespan of 2 gives 50 births a second, which keeps the pool about full. A
// zero lifespan gives 0 instead of a division by zero.
double ParticleSettings::emissionRate() const {
    return lifespan > 0 ? maxParticles / lifespan : 0;
}

std::optional<ParticleSettings> parseParticleSettings(const char* data, std::size_t size,
                                                      std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<ParticleSettings> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!data || size == 0) return fail("empty");
    // Has to come before libplist is given the bytes, since the parsers below build the whole tree
    // in one go.
    const std::string beyond = checkPlistBounds(data, size);
    if (!beyond.empty()) return fail(beyond);
    PlistHolder plist;
    if (isBinaryPlist(data, size))
        plist_from_bin(data, uint32_t(size), &plist.root);
    else
        plist_from_xml(data, uint32_t(size), &plist.root);
    // The parsers' return codes are not used; a root that is still null is the sign of failure.
    if (!plist.root) return fail("not a property list");
    if (plist_get_node_type(plist.root) != PLIST_DICT) return fail("not a dictionary");
    return readSettings(plist.root);
}

std::shared_ptr<const ParticleSettings> loadParticleSettings(const std::string& file) {
    auto& files = cache().files;
    auto it = files.find(file);
    // A stored null is a hit as well, which is why a bad file is reported only once.
    if (it != files.end()) return it->second;
    auto settings = loadUncached(file);
    files.emplace(file, settings);
    return settings;
}

void clearParticleSettingsCache() {
    // Effects that already hold settings keep them through their own shared pointers; only later
    // loads read the files again.
    cache().files.clear();
}

}  // namespace eng
