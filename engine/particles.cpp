/*
 * Simulates a particle effect and draws it as textured quads. Each step first ages, moves and
 * removes the live particles, then turns elapsed time into births, which emit sets up from the
 * file's settings. Positions are kept in a frame chosen by the position type: simulationFrame maps
 * the emitter into it at birth, and draw maps from it to the screen, so the two must agree on each
 * type. Random values come from one stream per effect, seeded just before its first emission, and
 * the order of the draws decides what a run looks like.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/particle_file.h"
#include "engine/renderer.h"
#include "engine/stage.h"

namespace eng {

namespace {

constexpr double kDegrees = std::numbers::pi / 180.0;

// The linear part of a transform applied to a direction.
Vec2 turn(const Affine& m, Vec2 v) {
    return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y};
}

// A zero vector stays zero instead of being divided by its length, so a particle right at its
// origin gets no radial or tangential push.
Vec2 normalised(Vec2 v) {
    float len = v.length();
    return len > 0 ? Vec2{v.x / len, v.y / len} : Vec2{};
}

// Rounds to the nearest step: 0.5 gives 127.5, hence 128. The clamp absorbs small overshoots from
// the per-second colour changes.
unsigned char byte(float unit) {
    return (unsigned char)std::lround(std::clamp(unit, 0.0f, 1.0f) * 255);
}

// The product wraps modulo 2^32, which unsigned arithmetic guarantees. Reading the characters as
// unsigned keeps names with bytes above 127 independent of the platform's char.
std::uint32_t hashName(const std::string& s) {
    std::uint32_t h = 2166136261u;  // FNV-1a: a fixed seed per file, the same on every platform
    for (unsigned char ch : s) h = (h ^ ch) * 16777619u;
    return h;
}

// A small white disc for effects whose file names no picture.
std::shared_ptr<Texture> placeholderTexture() {
    auto t = std::make_shared<Texture>();
    t->name = "particle";
    t->width = t->height = 16;
    t->known = false;
    t->look.shape = "round";
    t->look.color = {255, 255, 255, 255};
    return t;
}

}  // namespace

// One live particle. Lengths and directions are already in the simulation frame, angles are in
// degrees, and the delta fields are changes per second, worked out once at birth from the
// particle's own life.
struct ParticleEffect::Particle {
    Vec2 origin;  // the emitter's point at birth, in the simulation frame
    // Kept apart from the origin because radial and tangential acceleration are measured from the
    // birth point.
    Vec2 offset;  // from the origin
    Vec2 velocity, gravity;
    float radialAccel = 0, tangentialAccel = 0;
    // Radius mode: the circle's axes in the frame, the angle and radius on it.
    Vec2 axisX, axisY;
    float angle = 0, degreesPerSecond = 0, radius = 0, radiusDelta = 0;
    Color4F colour, colourDelta;
    float size = 0, sizeDelta = 0, rotation = 0, rotationDelta = 0;
    double life = 0;
};

ParticleEffect::ParticleEffect() {
    setWantsStep(true);
}
// Defined here, where Particle is complete; the vector of unique pointers cannot be destroyed
// without the full type.
ParticleEffect::~ParticleEffect() = default;

std::unique_ptr<ParticleEffect> ParticleEffect::create(const std::string& file) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<ParticleEffect> e(new ParticleEffect());
    e->file_ = file;
    e->settings_ = loadParticleSettings(file);
    if (e->settings_) {
        // Relies on the enumerators standing in the order of the file's numbers: 0 Free, 1
        // Relative, 2 Grouped.
        e->positionType_ = PositionType(e->settings_->positionType);
        if (!e->settings_->textureFileName.empty() && Stage::exists())
            e->texture_ = Stage::get().textures().get(e->settings_->textureFileName);
    }
    return e;
}

bool ParticleEffect::loaded() const {
    return settings_ != nullptr;
}
std::size_t ParticleEffect::particleCount() const {
    return particles_.size();
}

// The random stream is not seeded again, so a restarted burst differs from the one before it.
void ParticleEffect::resetSystem() {
    ++resets_;
    active_ = true;
    elapsed_ = 0;
    emitCarry_ = 0;
    particles_.clear();
}

void ParticleEffect::stopSystem() {
    ++stops_;
    active_ = false;
    emitCarry_ = 0;
}

namespace {

// Uniform in [-1, 1] from the effect's own stream.
float spread(std::mt19937& rng) {
    // The generator yields 0 to 4294967295, which maps to -1 and 1 at the ends. Plain arithmetic
    // gives the same sequence everywhere, whereas the standard distributions may differ between
    // libraries.
    return float(rng() / 4294967295.0 * 2.0 - 1.0);
}

Color4F vary(const Color4F& base, const Color4F& var, std::mt19937& rng) {
    auto one = [&](float b, float v) { return std::clamp(b + v * spread(rng), 0.0f, 1.0f); };
    Color4F c;
    c.r = one(base.r, var.r);
    c.g = one(base.g, var.g);
    c.b = one(base.b, var.b);
    c.a = one(base.a, var.a);
    return c;
}

}  // namespace

void ParticleEffect::step(double dt) {
    if (dt < 0) dt = 0;
    for (auto it = particles_.begin(); it != particles_.end();) {
        Particle& p = **it;
        p.life -= dt;
        if (p.life <= 0) {
            // Erasing keeps the others in order of birth, which is also the drawing order, so
            // newer particles stay on top.
            it = particles_.erase(it);
            continue;
        }
        if (settings_ && settings_->mode == ParticleSettings::Mode::Radius) {
            p.angle += float(p.degreesPerSecond * dt);
            // Stops at the centre; a negative radius would bring the particle out on the opposite
            // side.
            p.radius = std::max(0.0f, float(p.radius + p.radiusDelta * dt));
            float a = float(p.angle * kDegrees);
            p.offset = p.axisX * (std::cos(a) * p.radius) + p.axisY * (std::sin(a) * p.radius);
        } else {
            Vec2 radial = normalised(p.offset);
            // The radial direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
            Vec2 tangential{-radial.y, radial.x};
            Vec2 accel = p.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
            // The velocity is updated before it is used for the move; swapping the two lines would
            // change every path.
            p.velocity += accel * float(dt);
            p.offset += p.velocity * float(dt);
        }
        p.colour.r += float(p.colourDelta.r * dt);
        p.colour.g += float(p.colourDelta.g * dt);
        p.colour.b += float(p.colourDelta.b * dt);
        p.colour.a += float(p.colourDelta.a * dt);
        p.size = std::max(0.0f, float(p.size + p.sizeDelta * dt));
        p.rotation += float(p.rotationDelta * dt);
        ++it;
    }
    // Placed after the loop above so that particles of a stopped effect still live out their time.
    if (!active_ || !settings_) return;
    double rate = settings_->emissionRate();
    if (rate > 0) {
        // Waits for the first emission because the seed uses the node's place in the tree, which
        // it does not have yet while being created.
        if (!seeded_) {
            // Each effect its own stream: the file and the node's place in the tree, so two bursts of
            // one file differ while a run stays reproducible.
            rng_.seed(hashName(file_) ^ std::uint32_t(arrival() * 2654435761u));
            seeded_ = true;
        }
        // More than a full pool in one step is a pool (a long frame must not loop for ever).
        emitCarry_ = std::min(emitCarry_ + dt * rate, double(settings_->maxParticles) + 1);
        // The fraction is carried between steps. At 50 births a second and steps of 1/60, the
        // carry is 0.83 after the first step, with no birth, then 1.67, which gives one birth and
        // leaves 0.67.
        while (emitCarry_ >= 1) {
            emitCarry_ -= 1;
            // A birth that finds the pool full is spent, not saved, so no backlog bursts out when
            // room appears.
            if (particles_.size() < std::size_t(settings_->maxParticles)) emit();
        }
    }
    // Counted after emitting, so an effect of duration 0 still gets one step of emission.
    elapsed_ += dt;
    if (settings_->duration >= 0 && elapsed_ >= settings_->duration) {
        active_ = false;  // a finite effect ends by itself and stays until removed
        emitCarry_ = 0;
    }
}

Affine ParticleEffect::simulationFrame() const {
    switch (positionType_) {
        case PositionType::Free:
            return nodeToWorldTransform();
        case PositionType::Relative:
            return nodeToParentTransform();
        case PositionType::Grouped:
            break;
    }
    return Affine::identity();
}

// Adds at most one particle. The settings must be present, which step checks before calling.
void ParticleEffect::emit() {
    const ParticleSettings& s = *settings_;
    Affine frame = simulationFrame();
    // The square root of the area scale serves as one factor for plain lengths: a node scaled 4 by
    // 1 gives 2. Rotation does not affect it, and abs covers mirrored nodes.
    float frameScale = std::sqrt(std::abs(frame.a * frame.d - frame.b * frame.c));
    auto p = std::make_unique<Particle>();
    p->life = std::max(0.0, s.lifespan + s.lifespanVar * spread(rng_));
    // A variance larger than the lifespan can leave no life at all; leaving here also protects the
    // divisions by life below.
    if (p->life <= 0) return;
    p->origin = frame.apply({0, 0});
    Vec2 source{s.sourcePositionVar.x * spread(rng_), s.sourcePositionVar.y * spread(rng_)};
    p->offset = turn(frame, source);
    float dirDeg = float(s.angle + s.angleVar * spread(rng_));
    Vec2 dir{float(std::cos(dirDeg * kDegrees)), float(std::sin(dirDeg * kDegrees))};
    if (s.mode == ParticleSettings::Mode::Radius) {
        // The axes carry the frame's rotation and scale, so the radius itself stays in the
        // emitter's units and is not multiplied by frameScale.
        p->axisX = turn(frame, {1, 0});
        p->axisY = turn(frame, {0, 1});
        float start = float(s.maxRadius + s.maxRadiusVar * spread(rng_));
        float end = float(s.minRadius + s.minRadiusVar * spread(rng_));
        p->angle = dirDeg;
        p->radius = start;
        // From 100 to 20 over a life of 2 seconds is -40 a second.
        p->radiusDelta = float((end - start) / p->life);
        p->degreesPerSecond = float(s.rotatePerSecond + s.rotatePerSecondVar * spread(rng_));
        float a = float(p->angle * kDegrees);
        // Replaces the offset taken from the source variance; in this mode a particle starts on
        // its circle.
        p->offset = p->axisX * (std::cos(a) * start) + p->axisY * (std::sin(a) * start);
    } else {
        float speed = float(s.speed + s.speedVar * spread(rng_));
        p->velocity = turn(frame, dir * speed);
        // Turned once at birth, so rotating the emitter later does not bend the paths of particles
        // already out.
        p->gravity = turn(frame, s.gravity);
        p->radialAccel = float((s.radialAccel + s.radialAccelVar * spread(rng_)) * frameScale);
        p->tangentialAccel = float((s.tangentialAccel + s.tangentialAccelVar * spread(rng_)) * frameScale);
    }
    Color4F start = vary(s.startColor, s.startColorVar, rng_);
    Color4F end = vary(s.finishColor, s.finishColorVar, rng_);
    p->colour = start;
    float life = float(p->life);
    p->colourDelta = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                      (end.a - start.a) / life};
    float startSize = std::max(0.0f, float(s.startSize + s.startSizeVar * spread(rng_)));
    float endSize =
        s.finishSize < 0 ? startSize : std::max(0.0f, float(s.finishSize + s.finishSizeVar * spread(rng_)));
    p->size = startSize * frameScale;
    p->sizeDelta = (endSize - startSize) * frameScale / life;
    float rotStart = float(s.rotationStart + s.rotationStartVar * spread(rng_));
    float rotEnd = float(s.rotationEnd + s.rotationEndVar * spread(rng_));
    p->rotation = rotStart;
    p->rotationDelta = (rotEnd - rotStart) / life;
    particles_.push_back(std::move(p));
}

void ParticleEffect::draw(Renderer& renderer, const Affine& world) {
    if (particles_.empty()) return;
    if (!texture_) texture_ = placeholderTexture();
    // Where the simulation frame lands on screen: the emitter itself for grouped particles, the
    // parent for relative ones, design space for free ones.
    Affine toWorld = world;
    // Mirrors simulationFrame. The world argument is used as it is only for grouped particles; the
    // others must not follow the emitter's later moves.
    if (positionType_ == PositionType::Free)
        toWorld = Affine::identity();
    else if (positionType_ == PositionType::Relative)
        toWorld = parent() ? parent()->nodeToWorldTransform() : Affine::identity();
    Color3B tint = color();
    float fade = opacity() / 255.0f;
    for (const auto& ptr : particles_) {
        const Particle& p = *ptr;
        if (p.size <= 0) continue;
        // The node's colour tints the three channels, and its opacity scales alpha alone.
        Color4B c{byte(p.colour.r * tint.r / 255.0f), byte(p.colour.g * tint.g / 255.0f),
                  byte(p.colour.b * tint.b / 255.0f), byte(p.colour.a * fade)};
        if (c.a == 0) continue;
        // The rotation applies first, about the quad's own centre, and then the quad is moved into
        // place.
        Affine local = Affine::translate(p.origin.x + p.offset.x, p.origin.y + p.offset.y) *
                       Affine::rotateClockwise(p.rotation);
        Affine m = toWorld * local;
        float h = p.size / 2;
        const Vec2 corners[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
        const float us[4] = {0, 1, 1, 0}, vs[4] = {1, 1, 0, 0};
        Quad q;
        for (int i = 0; i < 4; ++i) q.corner[i] = {m.apply(corners[i]), us[i], vs[i], c};
        renderer.drawQuad(*texture_, q);
    }
}

}  // namespace eng
