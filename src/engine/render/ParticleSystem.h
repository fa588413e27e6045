#pragma once
// ParticleSystem: a simple emitter of picture particles (move, kill and refill effects). While
// playing it emits `rateOverTime` particles a second plus `burstCount` at the start of each
// cycle; each particle flies from a point in a circle of `radius` in a direction within
// `spreadAngle` of `directionAngle`, slows by `drag`, falls by `gravity`, and blends its colour
// and size from the start values to the end values over its life. It runs on game time, or on
// real time with `useUnscaledTime`; Simulate advances it by hand. Random numbers come from its
// own seeded generator, so a run is repeatable.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vector3 position;  // world, or local with simulateInLocalSpace
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.1f;
        float rotation = 0.0f;
        float spin = 0.0f;
    };

    std::string sprite;
    float duration = 1.0f;
    bool loop = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    bool simulateInLocalSpace = false;
    float lifetimeMin = 0.5f, lifetimeMax = 1.0f;
    float speedMin = 1.0f, speedMax = 2.0f;
    float sizeMin = 0.1f, sizeMax = 0.2f;
    float endSizeFactor = 0.0f;        // size at the end of life, times the start size
    Color startColor = Color::White();
    Color endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    float rateOverTime = 10.0f;
    int burstCount = 0;
    float radius = 0.0f;
    float directionAngle = 90.0f;      // degrees, counter-clockwise from +x
    float spreadAngle = 360.0f;
    float gravity = 0.0f;              // world units per second squared, downwards
    float drag = 0.0f;                 // fraction of speed lost per second
    float spinMax = 0.0f;              // degrees per second, either way
    // Each particle starts turned at random. Off for round pictures (dots), which look the same
    // either way: their particles stay upright and are drawn as plain copies, not as triangles.
    bool randomRotation = true;
    int maxParticles = 500;
    std::uint32_t seed = 12345;

    void Play();
    // Stops emitting; with clear, removes the living particles too.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Advances by `seconds`; children's systems too when withChildren; restart starts over first.
    void Simulate(float seconds, bool withChildren = true, bool restart = false);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && (loop || cycleTime_ < duration); }
    // Playing or with particles left.
    bool IsAlive() const { return isEmitting() || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void Draw(const DrawContext& context) override;
    // The size a particle of `pixels` is drawn at: from 16 pixels up, the nearest eighth of an
    // octave, so particles that grow or shrink (or a zooming camera) reuse a few pictures
    // instead of making one at every size they pass; below, as asked.
    static float DrawnSize(float pixels);
    void LoadFields(const TemplateFields& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Step(float dt);
    float Random01();
    float Range(float a, float b) { return a + (b - a) * Random01(); }

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool burstDone_ = false;
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;
    std::uint32_t state_ = 0;
};

}  // namespace engine
