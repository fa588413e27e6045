#pragma once
// OpenableWindows: the windows `tiberon --open WINDOW [KEY=VALUE...]` can open on their own, on
// the plain "Bench" backdrop scene, for trying, scripting and screenshotting one window alone.
// A window's module registers its name, the keys it accepts and how to open it, from a static
// initialiser in its own .cpp:
//     TIBERON_OPENABLE_WINDOW("TasksWindow", {"level", "mode"},
//                             [](const engine::OpenableWindows::Request& r) -> std::string {
//         auto level = r.Get("level", "1");
//         ...  // WindowsManager::ShowWindow("TasksWindow", false) and fill it in
//         return {};  // or a one-line problem ("level=99: no such level"): exit status 2
//     });
// Check() refuses an unknown window or key before anything runs; Open() runs on the bench
// scene once it has loaded. A window with a template but no registration opens by its name
// alone (the bench does that itself), taking no keys.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class OpenableWindows {
public:
    struct Request {
        std::string window;
        std::map<std::string, std::string> values;  // KEY=VALUE pairs as given
        // The value of `key`, or `def` when the key was not given.
        std::string Get(const std::string& key, const std::string& def = "") const;
        bool Has(const std::string& key) const { return values.count(key) != 0; }
    };
    // Opens the window; empty when it opened, else a one-line problem with the values.
    using Opener = std::function<std::string(const Request&)>;

    struct Entry {
        std::vector<std::string> keys;
        Opener open;
    };

    // Returns true so it can initialise a static; a second registration of a name replaces it.
    static bool Register(const std::string& window, std::vector<std::string> keys, Opener open);
    // nullptr for a window nobody registered.
    static const Entry* Find(const std::string& window);
    static std::vector<std::string> Names();

    // Reads "WINDOW" and "KEY=VALUE" words into `out`; empty on success, else the problem.
    // `known` tells whether a window without a registration exists (has a template).
    static std::string Parse(const std::vector<std::string>& words, Request& out,
                             const std::function<bool(const std::string&)>& known);

private:
    static std::map<std::string, Entry>& All();
};

}  // namespace engine

#define TIBERON_OPENABLE_CONCAT2(a, b) a##b
#define TIBERON_OPENABLE_CONCAT(a, b) TIBERON_OPENABLE_CONCAT2(a, b)
#define TIBERON_OPENABLE_WINDOW(Name, ...)                                                 \
    [[maybe_unused]] static const bool TIBERON_OPENABLE_CONCAT(openable_, __LINE__) = \
        ::engine::OpenableWindows::Register(Name, __VA_ARGS__)
