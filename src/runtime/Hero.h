#pragma once
// Hero: the player's runner. Besides the common movement it accelerates slowly, counts the
// distance it runs, drains the battery all heroes share (faster at higher speed), and shows
// the battery level in its leaf colour, face and particles.
#include <array>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Color.h"
#include "engine/Connection.h"
#include "runtime/Enemy.h"
#include "runtime/HeroStats.h"

class Hero : public Enemy {
public:
    static constexpr float kBaseSpeed = 5.0f;
    static constexpr float minGreen = 0.8f;
    static constexpr float maxYellow = 0.6f;
    static constexpr float minYellow = 0.4f;
    static constexpr float maxRed = 0.2f;
    static constexpr float dpf = 0.025f;
    static constexpr std::array<float, 5> leafColorFactors{0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    static constexpr std::array<float, 9> particlesColorFactors{0.2f + dpf,  0.25f + dpf, 0.3f + dpf,
                                                                0.35f + dpf, 0.6f + dpf,  0.65f + dpf,
                                                                0.7f + dpf,  0.75f + dpf, 1.0f};
    static constexpr std::array<float, 5> eyesVariansFactors{0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    static constexpr std::array<float, 5> eyesMaxY1{0.08f, 0.09f, 1.0f, 1.0f, 1.0f};
    static constexpr std::array<float, 5> eyesMaxY2{0.077f, 0.086f, 1.0f, 1.0f, 1.0f};

    engine::CallbackList<Hero&> OnBatteryEmpty;

    engine::Ref<engine::GameObject> refillParticles;
    std::vector<engine::Ref<engine::GameObject>> leafs;
    std::vector<engine::Ref<engine::GameObject>> eyesVariants;
    std::vector<engine::Ref<engine::GameObject>> mouthVariants;
    // Pictures of the move and kill particles, one per battery band of particlesColorFactors.
    std::vector<std::string> particleVariants;
    engine::Color leafsRedColor;
    engine::Color leafsYellowColor;
    engine::Color leafsGreenColor;
    // The leaf colours of the colour-blind setting's palette (the ordinary ones when off).
    void TakeColours();
    float way = 0.0f;
    float speedDelta = 0.0004f;
    float batteryDelta = 0.02f;
    int currEyesIndex = -1;
    int currParticlesIndex = -1;
    float storedMoveSpeed = 0.0f;
    bool isRespawn = false;

    Hero();
    EnemyType enemyType() const override { return EnemyType::None; }
    void SetMoveSpeed(float value) override;
    void Move() override;
    void Kill() override;
    void ShowComplete() override;
    void Respawn(const engine::Vector3& position, Node* node, float distance) override;
    void UseRefillBooster();
    void ShowRefillParticles();
    engine::Color GetBatteryColor() const;
    // Leaf colour for a battery level b.
    engine::Color BatteryColor(float b) const;
    void UpdateEyesAndMouth();
    // Band index: first i with b <= list[i], or the last index.
    template <size_t N>
    static int BandIndex(float b, const std::array<float, N>& list) {
        for (size_t i = 0; i < N; ++i)
            if (b <= list[i]) return static_cast<int>(i);
        return static_cast<int>(N) - 1;
    }
    // The shared values of the play (battery, top speed, distance), or a spare set outside one.
    HeroStats& stats() const;

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;
    void Interact(Enemy& other) override;

private:
    bool stoppedByBattery_ = false;  // the empty battery stopped it; a refill starts it again
    mutable HeroStats spare_;  // used only by a hero outside any play
    engine::ScopedConnection colourChange_;
};
