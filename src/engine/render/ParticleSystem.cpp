/*
 * Advances a list of particles in time steps and draws each one as a tinted, turned sprite. Update
 * and Simulate both go through Step, which ages and moves the living particles, drops the expired
 * ones and then calls Emit while playing. Play resets the cycle clock, the emission remainder and
 * the burst flag that Step works from. Draw changes no particle: it works out colour and size from
 * age alone.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Time.h"
#include "engine/render/DrawContext.h"

namespace engine {

TIBERON_COMPONENT(ParticleSystem);

float ParticleSystem::Random01() {
    // Covers draws made before Awake has seeded the state. Zero must never be the state, since
    // xorshift maps zero to itself.
    if (state_ == 0) state_ = seed ? seed : 1u;
    // xorshift32: small, fast and the same everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the result runs from 0 up to
    // 16777215/16777216 and never reaches 1.
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

void ParticleSystem::Awake() {
    state_ = seed ? seed : 1u;
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Playing again midway leaves the current cycle alone; Simulate clears the flag first to force
    // a restart.
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
    burstDone_ = false;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    GameObject* go = gameObject();
    // Local particles start around zero and Draw carries them along with the object; world ones
    // take its position and rotation once, here.
    Vector3 origin = simulateInLocalSpace || !go ? Vector3() : go->position();
    float baseAngle = directionAngle + (go && !simulateInLocalSpace ? go->rotation() : 0.0f);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < std::max(0, maxParticles); ++i) {
        Particle p;
        // The square root spreads points evenly over the disc: a draw of 0.25 lands at half the
        // radius, which encloses a quarter of the area.
        float a = Random01() * 2.0f * static_cast<float>(M_PI), r = radius * std::sqrt(Random01());
        p.position = origin + Vector3(std::cos(a) * r, std::sin(a) * r, 0.0f);
        float dir = (baseAngle + (Random01() - 0.5f) * spreadAngle) * static_cast<float>(M_PI) / 180.0f;
        float speed = Range(speedMin, speedMax);
        p.velocity = {std::cos(dir) * speed, std::sin(dir) * speed, 0.0f};
        // The floor keeps the division by lifetime in Draw away from zero.
        p.lifetime = std::max(0.01f, Range(lifetimeMin, lifetimeMax));
        p.size = Range(sizeMin, sizeMax);
        const float turn = Random01() * 360.0f;  // drawn either way, so the other draws stay the same
        p.rotation = randomRotation ? turn : 0.0f;
        p.spin = (Random01() * 2.0f - 1.0f) * spinMax;
        particles_.push_back(p);
    }
}

void ParticleSystem::Step(float dt) {
    // Written negated so that NaN is refused along with zero and negative steps.
    if (!(dt > 0.0f)) return;
    dt = std::min(dt, 1.0f);
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        // Clamped because a large step would otherwise reverse the motion: drag 3 over 0.5 s gives
        // -0.5, taken as 0.
        if (drag > 0.0f) p.velocity *= std::max(0.0f, 1.0f - drag * dt);
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Removing the dead before emitting frees their places under maxParticles.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    // Comes after the movement, so particles left by Stop live out their time.
    if (!playing_) return;
    if (!burstDone_) {
        Emit(burstCount);
        burstDone_ = true;
    }
    if (!loop && cycleTime_ >= duration) return;
    float active = loop ? dt : std::min(dt, duration - cycleTime_);
    // Carries fractions between steps: at rate 10, a step of 0.16 s gives 1.6, so one is emitted
    // and 0.6 kept; the next makes 2.2 and emits two.
    emitDebt_ += std::max(0.0f, rateOverTime) * active;
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
    cycleTime_ += dt;
    if (loop && cycleTime_ >= duration && duration > 0.0f) {
        // Keeps the overshoot, so 1.25 s into a 1 s cycle becomes 0.25; the next step fires the
        // new cycle's burst.
        cycleTime_ = std::fmod(cycleTime_, duration);
        burstDone_ = false;
    }
}

void ParticleSystem::Update() { Step(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    if (restart) {
        particles_.clear();
        playing_ = false;
        Play();
    }
    Step(seconds);
    if (!withChildren || !gameObject()) return;
    for (ParticleSystem* child : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (child != this) {
            if (restart) {
                child->particles_.clear();
                child->playing_ = false;
                child->Play();
            }
            child->Step(seconds);
        }
}

float ParticleSystem::DrawnSize(float pixels) {
    if (!(pixels >= 16.0f) || !std::isfinite(pixels)) return pixels;
    // For example, 20 pixels is 4.32 octaves, rounded to 4.375, which gives 20.75 and is drawn at
    // 21.
    return std::round(std::exp2(std::round(std::log2(pixels) * 8.0f) / 8.0f));
}

void ParticleSystem::Draw(const DrawContext& ctx) {
    if (sprite.empty() || particles_.empty()) return;
    GameObject* go = gameObject();
    float ppu = ctx.pixelsPerUnit();
    float scale = std::fabs(go->lossyScale().x);
    platform::RenderDevice::Sprite s;
    s.picture = sprite;
    for (const auto& p : particles_) {
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        Color c = Color::Lerp(startColor, endColor, t);
        if (!(c.a > 0.0f)) continue;
        float size = p.size * (1.0f + (endSizeFactor - 1.0f) * t) * ppu * (simulateInLocalSpace ? scale : 1.0f);
        if (!(size > 0.25f)) continue;
        size = DrawnSize(size);
        Vector3 world = simulateInLocalSpace ? go->TransformPoint(p.position) : p.position;
        s.pivot = ctx.ToDevice(world);
        s.width = s.height = size;
        // Device angles turn clockwise, particle rotation counter-clockwise.
        s.angle = -p.rotation;
        s.color = c;
        ctx.device().DrawSprite(s);
    }
}

void ParticleSystem::LoadFields(const TemplateFields& f) {
    Renderer::LoadFields(f);
    f.StringInto("sprite", sprite);
    duration = f.Float("duration", duration);
    loop = f.Bool("loop", loop);
    playOnAwake = f.Bool("playOnAwake", playOnAwake);
    useUnscaledTime = f.Bool("useUnscaledTime", useUnscaledTime);
    simulateInLocalSpace = f.Bool("simulateInLocalSpace", simulateInLocalSpace);
    // Ranges are read as one vector, x the minimum and y the maximum; z is ignored.
    Vector3 life = f.Vector("lifetime", {lifetimeMin, lifetimeMax, 0.0f});
    lifetimeMin = life.x;
    lifetimeMax = life.y;
    Vector3 speed = f.Vector("speed", {speedMin, speedMax, 0.0f});
    speedMin = speed.x;
    speedMax = speed.y;
    Vector3 size = f.Vector("size", {sizeMin, sizeMax, 0.0f});
    sizeMin = size.x;
    sizeMax = size.y;
    endSizeFactor = f.Float("endSizeFactor", endSizeFactor);
    startColor = f.ColorValue("startColor", startColor);
    endColor = f.ColorValue("endColor", endColor);
    rateOverTime = f.Float("rateOverTime", rateOverTime);
    burstCount = std::clamp(f.Int("burstCount", burstCount), 0, 10000);
    radius = f.Float("radius", radius);
    directionAngle = f.Float("directionAngle", directionAngle);
    spreadAngle = f.Float("spreadAngle", spreadAngle);
    gravity = f.Float("gravity", gravity);
    drag = f.Float("drag", drag);
    spinMax = f.Float("spinMax", spinMax);
    randomRotation = f.Bool("randomRotation", randomRotation);
    maxParticles = std::clamp(f.Int("maxParticles", maxParticles), 0, 100000);
    seed = static_cast<std::uint32_t>(f.Int("seed", static_cast<int>(seed)));
}

}  // namespace engine
