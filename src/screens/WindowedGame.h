#pragma once
// WindowedGame: a Game that plays inside a window (the manual's examples, the level preview):
// the game with its item factory, a routines manager of the given kind and, for playable
// examples, a characters manager, on scene objects under `parent`. Every routine, character
// and piece it makes is put on the drawing layer "Windows" as it appears, so the window's
// camera view shows it in the window's place among the windows.
#include <string>

#include "engine/GameObject.h"
#include "runtime/CharactersManager.h"
#include "runtime/Game.h"
#include "runtime/GamePlacement.h"
#include "runtime/RoutineItemsFactory.h"
#include "runtime/RoutinesManager.h"

class WindowedGame {
public:
    // The object of the returned game is named "Game"; its routines sit on a child "Routines".
    template <typename Routines>
    static Game* Build(engine::GameObject* parent, GamePlacement placement, bool withCharacters) {
        engine::GameObject* root = engine::GameObject::Create("Game", parent);
        PutOnWindowsLayer(root);
        auto* game = root->AddComponent<Game>();
        game->placement = placement;
        auto* factory = root->AddComponent<RoutineItemsFactory>();
        factory->game = game;
        game->routineItemsFactory = factory;
        if (withCharacters) {
            auto* characters = root->AddComponent<CharactersManager>();
            characters->game = game;
            game->charactersManager = characters;
        }
        engine::GameObject* routinesObject = engine::GameObject::Create("Routines", root);
        PutOnWindowsLayer(routinesObject);
        auto* routines = routinesObject->AddComponent<Routines>();
        routines->game = game;
        game->routinesManager = routines;
        return game;
    }

    // Puts the object and everything under it on the layer the windows camera sees.
    static void PutOnWindowsLayer(engine::GameObject* object);
};
