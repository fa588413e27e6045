#pragma once
// UrlOpener: where the game opens a web page or a store page (the rating page, the about
// screen's links, a promoted game). In a normal run it hands the address to the system's
// browser; a scripted run (`tiberon --input`) never starts one and only leaves the address in
// the trace, as {"event":"url","url":"..."}. The trace line is written in both cases.
#include <filesystem>
#include <string>

namespace engine::platform {

class UrlOpener {
public:
    // Returns true when the address was handed on (or, with the browser off, traced).
    static bool Open(const std::string& url);
    // Open for web pages only: an address that is not http:// or https:// (empty, file:,
    // javascript:, a store scheme) opens nothing and returns false.
    static bool OpenWebPage(const std::string& url);
    static bool IsWebAddress(const std::string& url);
    // Shows a folder of this device in the system's file browser, through Open with its
    // "file://" address (the absolute path, bytes outside letters, digits and "/-._~"
    // percent-escaped).
    static bool OpenFolder(const std::filesystem::path& folder);
    static std::string FileUrl(const std::filesystem::path& folder);
    // Off for scripted runs and tests: Open then only traces.
    static void SetBrowserEnabled(bool enabled) { browserEnabled_ = enabled; }
    static bool browserEnabled() { return browserEnabled_; }

private:
    static inline bool browserEnabled_ = true;
};

}  // namespace engine::platform
