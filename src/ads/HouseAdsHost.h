#pragma once
// HouseAdsHost: the house ads' persistent object and its clock: delayed answers run here as
// routines on real time, so they go on while the game is paused and stop with the host.
#include <functional>

#include "engine/Component.h"
#include "engine/Coroutine.h"

class HouseAdsHost : public engine::Component {
public:
    void After(double seconds, std::function<void()> fn);

private:
    engine::Coroutine Wait(double seconds, std::function<void()> fn);
};
