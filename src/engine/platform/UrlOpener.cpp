/*
 * Passes addresses to the system through SDL, with Open as the single exit. Web pages must first
 * pass IsWebAddress, and folders are turned into an escaped file address by FileUrl. Open traces
 * the address before it looks at the shared browser flag, so the flag decides only whether SDL is
 * called.
 */
#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include <cctype>
#include <string_view>

#include "engine/Log.h"
#include "engine/Trace.h"

namespace engine::platform {

bool UrlOpener::Open(const std::string& url) {
    if (url.empty()) return false;
    if (Trace::enabled()) Trace::Emit("url", {{"url", url}});
    if (!browserEnabled_) return true;
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warn("Url", "could not open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

bool UrlOpener::IsWebAddress(const std::string& url) {
    auto starts = [&url](const char* scheme) {
        const std::string_view s(scheme);
        if (url.size() <= s.size()) return false;
        for (size_t i = 0; i < s.size(); ++i)
            if (static_cast<char>(std::tolower(static_cast<unsigned char>(url[i]))) != s[i]) return false;
        return true;
    };
    if (!starts("http://") && !starts("https://")) return false;
    // No control characters or spaces: the browser is handed exactly one address.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

std::string UrlOpener::FileUrl(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    // On an error the path is used as it was given, so a relative one stays relative in the
    // address.
    if (ec) absolute = folder;
    std::string url = "file://";
    for (unsigned char c : absolute.lexically_normal().generic_string()) {
        if (std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos) {
            url += static_cast<char>(c);
            continue;
        }
        static constexpr char kHex[] = "0123456789ABCDEF";
        // One byte becomes three characters, high half first: a space, 0x20, gives "%20".
        url += '%';
        url += kHex[c >> 4];
        url += kHex[c & 15];
    }
    return url;
}

bool UrlOpener::OpenFolder(const std::filesystem::path& folder) {
    if (folder.empty()) return false;
    return Open(FileUrl(folder));
}

bool UrlOpener::OpenWebPage(const std::string& url) {
    if (!IsWebAddress(url)) {
        if (!url.empty()) Log::Warn("Url", "not a web address, not opened: {}", url.substr(0, 200));
        return false;
    }
    return Open(url);
}

}  // namespace engine::platform
