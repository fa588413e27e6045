#pragma once
// MenuScenes: where the game goes when a screen leaves for a menu scene (the lobby, the
// episode and level lists). A menu scene that is not part of the game yet leads to the lobby,
// and without a lobby to the intro, which then goes on to the current level by itself. This is
// the one place that decides it.
#include <string>

class MenuScenes {
public:
    static constexpr const char* kLobby = "Lobby";
    static constexpr const char* kWithoutLobby = "Intro";

    // `scene` when the game has it, else the lobby, else the intro.
    static std::string Resolve(const std::string& scene);
    // ScenesManager::LoadScene of the resolved scene.
    static void Load(const std::string& scene);
};
