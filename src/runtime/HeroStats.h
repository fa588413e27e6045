#pragma once
// HeroStats: the values all heroes of one play share: the battery (0..1), the highest speed any
// hero reached, the distance all heroes ran together, and the speed of the last hero killed.
// The characters manager owns one set and resets it when a play starts.
struct HeroStats {
    float maxSpeed = 0.0f;
    float totalWay = 0.0f;
    float battery = 1.0f;
    float speedBeforeKill = 0.0f;

    void ResetForLevel() {
        maxSpeed = 0.0f;
        totalWay = 0.0f;
        battery = 1.0f;
    }
};
