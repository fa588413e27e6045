#pragma once
// ScreenSize: the "WxH" text of the --size option, for the game and the level player.
#include <string>

#include "engine/Invariant.h"

struct ScreenSize {
    // Reads "WxH" into w and h; false (and both untouched) unless each is 16..8192.
    static bool Parse(const std::string& text, int& w, int& h) {
        auto x = text.find('x');
        if (x == std::string::npos) return false;
        auto pw = engine::Invariant::ParseInt(text.substr(0, x));
        auto ph = engine::Invariant::ParseInt(text.substr(x + 1));
        if (!pw || !ph || *pw < 16 || *ph < 16 || *pw > 8192 || *ph > 8192) return false;
        w = static_cast<int>(*pw);
        h = static_cast<int>(*ph);
        return true;
    }
};
