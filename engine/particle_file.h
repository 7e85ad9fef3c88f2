// Particle-designer property lists: the settings an emitter is built from, parsed from XML (or binary)
// plists and cached by file name.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"

namespace eng {

struct ParticleSettings {
    enum class Mode { Gravity, Radius };
    Mode mode = Mode::Gravity;
    double duration = -1;  // seconds of emission; negative: for ever
    int maxParticles = 0;
    double lifespan = 0, lifespanVar = 0;
    double speed = 0, speedVar = 0;
    double angle = 0, angleVar = 0;  // degrees, counter-clockwise from +x, in the emitter's space
    Vec2 gravity;
    double radialAccel = 0, radialAccelVar = 0;
    double tangentialAccel = 0, tangentialAccelVar = 0;
    Color4F startColor, startColorVar{0, 0, 0, 0};
    Color4F finishColor, finishColorVar{0, 0, 0, 0};
    double startSize = 0, startSizeVar = 0;
    double finishSize = -1, finishSizeVar = 0;  // negative: the start size throughout
    double rotationStart = 0, rotationStartVar = 0;
    double rotationEnd = 0, rotationEndVar = 0;
    Vec2 sourcePositionVar;
    int positionType = 0;  // 0 free, 1 relative, 2 grouped
    std::string textureFileName;
    // Radius mode: particles circle the emitter, the radius going from max to min over a life.
    double maxRadius = 0, maxRadiusVar = 0;
    double minRadius = 0, minRadiusVar = 0;
    double rotatePerSecond = 0, rotatePerSecondVar = 0;

    // Particles born per second: the whole pool over one mean life.
    double emissionRate() const;
};

// Parses a property list held in memory. On failure returns nothing and says why in `error`.
std::optional<ParticleSettings> parseParticleSettings(const char* data, std::size_t size,
                                                      std::string* error = nullptr);

// Settings of the named file, found through the resource path and cached by name. A missing or
// malformed file prints one error naming it (once) and yields null.
std::shared_ptr<const ParticleSettings> loadParticleSettings(const std::string& file);
// Forgets every cached file (tests).
void clearParticleSettingsCache();

}  // namespace eng
