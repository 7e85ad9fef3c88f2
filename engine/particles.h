// Particle effects from particle-designer property lists (".plist"). A new effect emits at once; a
// finite effect stops by itself and stays until removed. Particles draw from their own random stream.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/texture.h"

namespace eng {

struct ParticleSettings;  // parsed file contents (particle_file.h)

class ParticleEffect : public Node {
  public:
    enum class PositionType { Free, Relative, Grouped };
    // Loads (and caches) the file; a missing or malformed file gives one error naming it and an
    // effect that emits nothing.
    static std::unique_ptr<ParticleEffect> create(const std::string& file);
    ~ParticleEffect() override;

    void resetSystem();  // restarts emission from scratch (live particles are dropped)
    void stopSystem();   // ends emission; live particles finish their lives
    bool isActive() const { return active_; }
    void setPositionType(PositionType t) { positionType_ = t; }
    PositionType positionType() const { return positionType_; }
    const std::string& file() const { return file_; }
    bool loaded() const;
    std::size_t particleCount() const;
    int resetCount() const { return resets_; }
    int stopCount() const { return stops_; }

    void step(double dt) override;
    void draw(Renderer& renderer, const Affine& world) override;

    struct Particle;

  private:
    ParticleEffect();
    void emit();
    // The space particles live in: design space (free), the parent's (relative), the emitter's own
    // (grouped); the emitter's transform into it.
    Affine simulationFrame() const;
    std::string file_;
    std::shared_ptr<const ParticleSettings> settings_;
    std::shared_ptr<Texture> texture_;
    std::vector<std::unique_ptr<Particle>> particles_;
    PositionType positionType_ = PositionType::Free;
    bool active_ = true;
    double elapsed_ = 0, emitCarry_ = 0;
    int resets_ = 0, stops_ = 0;
    std::mt19937 rng_;
    bool seeded_ = false;
};

}  // namespace eng
