#pragma once
// RoutineItem: the base of everything placed in a routine (nodes, details, characters). It
// knows its routine and plays its sound effects through the game that owns the routine.
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

class Routine;
class Game;

class RoutineItem : public engine::Component {
public:
    engine::Ref<Routine> routine;

    // Returns the item to its start state (the routine's reset).
    virtual void Reset() {}
    // Plays a named sound effect; an empty name plays nothing.
    virtual void PlaySoundFX(std::string_view key);
    // The game this item plays in, or nullptr (an item outside any game).
    virtual Game* GetGame() const;

protected:
    void OnDestroy() override;
};
