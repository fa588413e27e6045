#pragma once
// GameScenes: the game's scene list. "Boot" holds the objects that live for the whole run (the
// start-up, scene changes, windows, sound, touches, ads); the screens are built from their scene
// templates "Scenes/<name>". New screens are added here as they join the game.
#include "engine/SceneManager.h"

class GameScenes {
public:
    static constexpr const char* kBoot = "Boot";
    static void Register(engine::SceneManager& scenes);
    // The persistent objects of the boot scene, App last (it starts the first scene).
    static void BuildBoot();
};
