#pragma once
// AdRequest: what goes with one ad load: the network extras ("npa" = "1" asks for
// non-personalised ads).
#include <map>
#include <string>

struct AdRequest {
    std::map<std::string, std::string> extras;

    bool nonPersonalized() const {
        auto it = extras.find("npa");
        return it != extras.end() && it->second == "1";
    }
};
