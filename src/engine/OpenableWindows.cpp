/*
 * Keeps one process-wide table from window name to accepted keys and opener, and checks command
 * words against it. Register fills the table; Parse looks the window up there and turns the words
 * after it into a Request, whose values are read through Get.
 */
#include "engine/OpenableWindows.h"

#include <algorithm>

namespace engine {

std::string OpenableWindows::Request::Get(const std::string& key, const std::string& def) const {
    auto it = values.find(key);
    return it == values.end() ? def : it->second;
}

// The map is built on first use, so a registration from another file's static initialiser finds it
// ready whatever the initialisation order.
std::map<std::string, OpenableWindows::Entry>& OpenableWindows::All() {
    static std::map<std::string, Entry> all;
    return all;
}

bool OpenableWindows::Register(const std::string& window, std::vector<std::string> keys, Opener open) {
    All()[window] = Entry{std::move(keys), std::move(open)};
    return true;
}

const OpenableWindows::Entry* OpenableWindows::Find(const std::string& window) {
    auto it = All().find(window);
    return it == All().end() ? nullptr : &it->second;
}

std::vector<std::string> OpenableWindows::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : All()) names.push_back(name);
    return names;
}

namespace {

std::string Joined(const std::vector<std::string>& words) {
    std::string out;
    for (const auto& w : words) out += (out.empty() ? "" : ", ") + w;
    return out.empty() ? "none" : out;
}

}  // namespace

std::string OpenableWindows::Parse(const std::vector<std::string>& words, Request& out,
                                   const std::function<bool(const std::string&)>& known) {
    out = Request{};
    if (words.empty() || words[0].empty() || words[0].find('=') != std::string::npos)
        return "--open needs a window name";
    out.window = words[0];
    const Entry* entry = Find(out.window);
    // A window accepted only by `known` gets an empty key list, so a KEY=VALUE word after it is
    // refused.
    if (!entry && !(known && known(out.window))) return "--open: unknown window " + out.window;
    const std::vector<std::string> keys = entry ? entry->keys : std::vector<std::string>{};
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c", while "a=" gives an
        // empty value. A repeated key keeps its last value.
        const auto eq = w.find('=');
        if (eq == std::string::npos || eq == 0)
            return "--open " + out.window + ": expected KEY=VALUE, got \"" + w + "\"";
        std::string key = w.substr(0, eq);
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            return "--open " + out.window + ": unknown key " + key + " (keys: " + Joined(keys) + ")";
        out.values[key] = w.substr(eq + 1);
    }
    return {};
}

}  // namespace engine
