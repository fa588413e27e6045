/*
 * Runs delayed callbacks as coroutines on the house ads' host object.
 */
#include "ads/HouseAdsHost.h"

#include "engine/ComponentRegistry.h"

TIBERON_COMPONENT(HouseAdsHost);

void HouseAdsHost::After(double seconds, std::function<void()> fn) { StartCoroutine(Wait(seconds, std::move(fn))); }

// fn is taken by value so that the coroutine's frame owns it across the wait; an empty one is
// skipped.
engine::Coroutine HouseAdsHost::Wait(double seconds, std::function<void()> fn) {
    co_await engine::WaitRealSeconds{static_cast<float>(seconds)};
    if (fn) fn();
}
