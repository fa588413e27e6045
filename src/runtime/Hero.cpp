/*
 * Keeps a hero's speed, battery and looks up to date. Move lets Enemy advance the hero, then adds
 * distance, accelerates, drains the battery and repaints leaves, face and particles from its
 * level. Battery, top speed and total distance live in the HeroStats of the CharactersManager, so
 * one hero's drain or refill affects the others. An empty battery stores the speed in the hero
 * itself for UseRefillBooster, while a kill stores it in the shared stats, where ShowComplete
 * finds it after a respawn.
 */
#include "runtime/Hero.h"

#include "audio/SoundFX.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/TemplateFields.h"
#include "engine/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ColourVision.h"
#include "runtime/BatteryEnemy.h"
#include "runtime/CharactersManager.h"
#include "runtime/EnemyEye.h"
#include "runtime/Game.h"
#include "runtime/HeroStats.h"

TIBERON_COMPONENT(Hero);

namespace {
// Entries that are not strings or name no object are dropped and later ones move up. That matters
// for eyesVariants and mouthVariants, where the index is the battery band.
std::vector<engine::Ref<engine::GameObject>> ReadObjects(const engine::TemplateFields& fields, std::string_view key) {
    std::vector<engine::Ref<engine::GameObject>> out;
    for (const auto& path : engine::Json::GetArray(fields.json(), key))
        if (path.is_string())
            if (engine::GameObject* o = fields.root().Find(path.get<std::string>())) out.emplace_back(o);
    return out;
}
}  // namespace

Hero::Hero() { TakeColours(); }

void Hero::TakeColours() {
    leafsRedColor = ColourVision::Color("leafs.low", "eb4747");
    leafsYellowColor = ColourVision::Color("leafs.half", "e8cb38");
    leafsGreenColor = ColourVision::Color("leafs.full", "34cd37");
}

void Hero::LoadFields(const engine::TemplateFields& fields) {
    Enemy::LoadFields(fields);
    refillParticles = fields.Object("refillParticles");
    leafs = ReadObjects(fields, "leafs");
    eyesVariants = ReadObjects(fields, "eyesVariants");
    mouthVariants = ReadObjects(fields, "mouthVariants");
    particleVariants.clear();
    for (const auto& v : engine::Json::GetArray(fields.json(), "particleVariants"))
        if (v.is_string()) particleVariants.push_back(v.get<std::string>());
}

HeroStats& Hero::stats() const {
    CharactersManager* cm = charactersManager.get();
    // The spare set is mutable so that this const method can hand out a writable reference.
    return cm ? cm->heroStats : spare_;
}

void Hero::Start() {
    removeAfterHiding = false;
    isAlive_ = true;
    // Start overwrites whatever speed, acceleration and drain were set before it.
    baseSpeed = kBaseSpeed;
    speedDelta = 0.0004f;
    batteryDelta = 0.02f;
    UpdateEyesAndMouth();
    if (engine::GameObject* r = refillParticles.get()) r->SetActive(false);
    // The leaves are tinted every frame, so the next frame shows the new palette.
    colourChange_ = ColourVision::OnColourVisionChange().Add([this] { TakeColours(); });
    Enemy::Start();
}

void Hero::SetMoveSpeed(float value) {
    Enemy::SetMoveSpeed(value);
    HeroStats& s = stats();
    // Compares the speed read back after the base call, not the argument, so the record holds what
    // was really set.
    if (moveSpeed() > s.maxSpeed) s.maxSpeed = moveSpeed();
}

void Hero::Move() {
    Enemy::Move();
    // A dead hero adds no distance, drains nothing and collides with nothing.
    if (!isAlive_) return;
    HeroStats& s = stats();
    const bool running = engine::Time::timeScale() != 0.0f;
    if (moveSpeed() > 0.0f && running) {
        way += step;
        s.totalWay += step;
        // The gain is per call, not per second: 60 calls at 0.0004 add 0.024. Going through
        // SetMoveSpeed also keeps maxSpeed current.
        SetMoveSpeed(moveSpeed() + speedDelta);
    }
    if (s.battery > 0.0f && running) {
        // At a steady base speed of 5 this takes 0.02 a second, so a full battery lasts 50 s; at
        // speed 10 it lasts 25 s. A standing hero drains nothing.
        s.battery -= batteryDelta * (moveSpeed() / kBaseSpeed) * engine::Time::smoothDeltaTime();
        if (s.battery <= 0.0f) {
            s.battery = 0.0f;
            // The speed must be stored before it is zeroed, and the flag set before the callback,
            // so that a listener refilling at once finds both. Other heroes then see a battery of
            // zero and skip this block, so one emptying is reported once.
            storedMoveSpeed = moveSpeed();
            stoppedByBattery_ = true;
            SetMoveSpeed(0.0f);
            OnBatteryEmpty.Invoke(*this);
        }
    }
    CheckCollisions();  // it looks only while moving and shown
    if (!leafs.empty()) {
        const engine::Color c = GetBatteryColor();
        for (auto& leaf : leafs)
            if (engine::GameObject* o = leaf.get())
                if (auto* sprite = o->GetComponent<engine::SpriteRenderer>()) sprite->color = c;
    }
    UpdateEyesAndMouth();
}

void Hero::Interact(Enemy& other) {
    switch (other.enemyType()) {
        // Hero itself reports None, so two heroes that meet merge.
        case EnemyType::None: MergeWith(other); break;
        case EnemyType::Bit:
            if (Game* game = GetGame()) ++game->bits;
            other.Kill();
            PlaySoundFX(SoundFX::BitCollect);
            break;
        case EnemyType::Battery:
            stats().battery = 1.0f;
            other.Kill();
            PlaySoundFX(SoundFX::CollectBattery);
            ShowRefillParticles();
            PlaySoundFX(SoundFX::BatteryCollect);
            break;
        default: break;
    }
}

void Hero::Kill() {
    // A second kill would overwrite the speed saved for the respawn.
    if (!isAlive_) return;
    // A hero killed while it stands keeps the speed it would have gone on at.
    stats().speedBeforeKill = movingSpeed();
    Enemy::Kill();
    VanishAfterKill();
}

void Hero::ShowComplete() {
    Enemy::ShowComplete();
    // A first appearance leaves the speed alone; only a respawned hero takes the saved one.
    if (isRespawn) GoOnAt(stats().speedBeforeKill);
}

void Hero::Respawn(const engine::Vector3& position, Node* node, float dist) {
    // Set before the base call, so a ShowComplete reached from it already sees the flag.
    isRespawn = true;
    Enemy::Respawn(position, node, dist);
}

void Hero::UseRefillBooster() {
    stats().battery = 1.0f;
    // Only the hero the empty battery stopped takes its stored speed back; every other hero
    // goes on as it was (running, or standing with the speed it will go on at).
    if (stoppedByBattery_) {
        // Cleared so that a later refill doesn't bring back an old speed.
        stoppedByBattery_ = false;
        GoOnAt(storedMoveSpeed);
    }
    ShowRefillParticles();
}

void Hero::ShowRefillParticles() {
    if (engine::GameObject* r = refillParticles.get()) r->SetActive(true);
}

// Solid colours joined by two blends. At 0.7 the blend is (0.7 - 0.6) / (0.8 - 0.6) = 0.5, halfway
// from yellow to green; 0.5 is plain yellow, 0.3 halfway from red to yellow, and anything under
// 0.2 red.
engine::Color Hero::BatteryColor(float b) const {
    if (b >= minGreen) return leafsGreenColor;
    if (b >= maxYellow) return engine::Color::Lerp(leafsYellowColor, leafsGreenColor, (b - maxYellow) / (minGreen - maxYellow));
    if (b >= minYellow) return leafsYellowColor;
    if (b >= maxRed) return engine::Color::Lerp(leafsRedColor, leafsYellowColor, (b - maxRed) / (minYellow - maxRed));
    return leafsRedColor;
}

engine::Color Hero::GetBatteryColor() const { return BatteryColor(stats().battery); }

void Hero::UpdateEyesAndMouth() {
    const float b = stats().battery;
    // A level of 0.5 falls in band 2, the first whose limit (0.6) reaches it. The band also
    // indexes eyesMaxY1 and eyesMaxY2, so those need as many entries as leafColorFactors.
    const int face = BandIndex(b, leafColorFactors);
    // The stored index starts at -1, so the first call always applies a face; later calls touch
    // the objects only when the band changes.
    if (face != currEyesIndex) {
        currEyesIndex = face;
        if (!eyes.empty())
            if (EnemyEye* e = eyes[0].get()) e->maxY = eyesMaxY1[static_cast<size_t>(face)];
        if (eyes.size() > 1)
            if (EnemyEye* e = eyes[1].get()) e->maxY = eyesMaxY2[static_cast<size_t>(face)];
        for (size_t i = 0; i < eyesVariants.size(); ++i)
            if (engine::GameObject* o = eyesVariants[i].get()) o->SetActive(static_cast<int>(i) == face);
        for (size_t i = 0; i < mouthVariants.size(); ++i)
            if (engine::GameObject* o = mouthVariants[i].get()) o->SetActive(static_cast<int>(i) == face);
    }
    // Particles use their own nine bands: 0.5 gives index 4, whose limit is 0.625.
    const int particles = BandIndex(b, particlesColorFactors);
    if (particles != currParticlesIndex) {
        currParticlesIndex = particles;
        // With too few pictures listed, the particles keep the one they had.
        if (static_cast<size_t>(particles) < particleVariants.size()) {
            const std::string& picture = particleVariants[static_cast<size_t>(particles)];
            for (const engine::Ref<engine::GameObject>& holder : {moveParticles, killParticles})
                if (engine::GameObject* o = holder.get())
                    if (auto* ps = o->GetComponent<engine::ParticleSystem>()) ps->sprite = picture;
        }
    }
}
