#pragma once
// AdEvents: the events every ad object of an ads SDK raises, on the main thread.
#include <string>

#include "engine/CallbackList.h"

struct AdEvents {
    engine::CallbackList<> OnAdLoaded;
    engine::CallbackList<const std::string&> OnAdFailedToLoad;  // the reason
    engine::CallbackList<> OnAdOpened;
    engine::CallbackList<> OnAdClosed;
    engine::CallbackList<> OnAdLeftApplication;
};
