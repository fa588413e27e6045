#pragma once
// BoosterOffer: what the level scene needs of the window that, after a runner game ended by an
// empty battery (kind Charge) or a lost hero (kind Debugger), asks whether to use a booster of
// that kind. The window itself belongs with the store's windows; the level opens it by name
// (kWindowType), sets `kind` in the same frame and listens to OnYes (the player uses one: the
// level takes it from the profile) and OnNo, without knowing the window's class.
#include "engine/CallbackList.h"

class BoosterOffer {
public:
    static constexpr const char* kWindowType = "BoosterWindow";
    enum class Kind { Charge = 0, Debugger = 1 };

    virtual ~BoosterOffer() = default;

    engine::CallbackList<> OnNo;
    engine::CallbackList<> OnYes;
    Kind kind = Kind::Charge;
};
