/*
 * Turns an address, with or without a form body, into a shared transfer and either settles it on
 * the spot or passes it to the HTTP transport. The static entry points build the transfer and hand
 * it to the current engine's instance, where Start decides its path: a permitted local file is
 * read at once, a refused address comes back already done with an error, and the rest goes to the
 * transport. Poll then drives the transfers still running. The handle and the transport share one
 * WebTransfer, so results written there are what the caller reads.
 */
#include "engine/web/WebRequests.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/platform/CurlHttpTransport.h"

namespace engine {

WebRequests::WebRequests(std::unique_ptr<platform::HttpTransport> transport) : transport_(std::move(transport)) {}
WebRequests::~WebRequests() = default;

// Creates the default transport only when a transfer really needs one, so file reads and refused
// addresses do not set it up.
platform::HttpTransport& WebRequests::transport() {
    if (!transport_) transport_ = std::make_unique<platform::CurlHttpTransport>();
    return *transport_;
}

WebRequest WebRequests::Get(const std::string& url, const WebRequestOptions& options) {
    WebTransfer t;
    t.url = url;
    t.options = options;
    return Engine::Current().web().Start(std::move(t));
}

WebRequest WebRequests::PostForm(const std::string& url, const Form& fields, const WebRequestOptions& options) {
    WebTransfer t;
    t.url = url;
    t.method = WebTransfer::Method::PostForm;
    t.formBody = EncodeForm(fields);
    t.options = options;
    return Engine::Current().web().Start(std::move(t));
}

WebRequest WebRequests::Start(WebTransfer transfer) {
    auto shared = std::make_shared<WebTransfer>(std::move(transfer));
    // Must come before CheckAddress, which accepts only the http and https schemes and would
    // refuse a "file:" address as unsupported.
    if (shared->options.allowFiles && shared->url.rfind("file:", 0) == 0) {
        ReadFileTransfer(*shared);
        return WebRequest(shared);
    }
    std::string problem = CheckAddress(shared->url, shared->options);
    // Runs only on an address that has passed CheckAddress, so an earlier refusal keeps its own
    // message.
    if (problem.empty() && loopbackOnly() && !IsLoopbackHost(HostOf(shared->url)))
        problem = "this run only reaches this machine: " + shared->url;
    if (!problem.empty()) {
        // The refused transfer is marked done before the handle exists, so a caller waiting on
        // isDone() finishes at its first check.
        shared->error = problem;
        shared->done = true;
        return WebRequest(shared);
    }
    transport().Start(shared);
    return WebRequest(shared);
}

void WebRequests::Poll() {
    // Tests the member rather than calling transport(), which would create one just to poll it.
    // With nothing active the poll is skipped, so an idle frame never spends pollWaitMs_ waiting.
    if (transport_ && transport_->activeCount() > 0) transport_->Poll(pollWaitMs_);
}

size_t WebRequests::activeCount() const { return transport_ ? transport_->activeCount() : 0; }

std::string WebRequests::EncodeForm(const Form& fields) {
    auto escape = [](std::string& out, const std::string& s) {
        static const char* hex = "0123456789ABCDEF";
        // The unsigned type matters: a negative char would be invalid for isalnum and would give a
        // negative index into hex. A space (0x20) becomes "%20" from digits 2 and 0, not "+".
        for (unsigned char c : s) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                out += static_cast<char>(c);
            } else {
                out += '%';
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
    };
    std::string out;
    for (const auto& [name, value] : fields) {
        // Each pair written adds at least "=", so a non-empty string reliably means an earlier
        // pair exists, even one with an empty name and value.
        if (!out.empty()) out += '&';
        escape(out, name);
        out += '=';
        escape(out, value);
    }
    return out;
}

std::string WebRequests::FilePathOf(const std::string& url, std::string* problem) {
    if (url.rfind("file://", 0) == 0) {
        std::string path = url.substr(7);
        if (path.empty() || path[0] != '/') {
            *problem = "not an absolute file address: " + url;
            return {};
        }
        return path;
    }
    const std::string rel = url.substr(5);
    const std::filesystem::path p(rel);
    // Compares whole path components, so "a/../b" is refused while a file named "a..b" is
    // accepted.
    bool inside = !rel.empty() && p.is_relative() && rel[0] != '/';
    for (const auto& part : p)
        if (part == "..") inside = false;
    if (!inside) {
        *problem = "a file address outside the resources: " + url;
        return {};
    }
    return (Resources::Root() / p).string();
}

void WebRequests::ReadFileTransfer(WebTransfer& t) {
    // Set first so that every early return below leaves a finished transfer; the read is
    // synchronous and nothing polls it later.
    t.done = true;
    std::string problem;
    const std::string path = FilePathOf(t.url, &problem);
    if (path.empty()) {
        t.error = problem;
        return;
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || !std::filesystem::is_regular_file(path, ec)) {
        t.status = 404;
        t.error = "HTTP 404";
        return;
    }
    // The size is checked before loading, so an oversized file is never brought into memory.
    // Status stays 0 here, unlike the 404 of a missing file.
    if (size > t.options.maxBodyBytes) {
        t.error = "the answer is larger than " + std::to_string(t.options.maxBodyBytes) + " bytes";
        return;
    }
    auto bytes = Resources::ReadFile(path);
    if (!bytes) {
        t.status = 404;
        t.error = "HTTP 404";
        return;
    }
    t.status = 200;
    // Takes the length before the next line moves the bytes out.
    t.expectedBytes = static_cast<long long>(bytes->size());
    t.body = std::move(*bytes);
}

std::string WebRequests::CheckAddress(const std::string& url, const WebRequestOptions& options) {
    auto startsWith = [&url](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    if (startsWith("https://")) return url.size() > 8 ? "" : "no host in " + url;
    if (startsWith("http://")) {
        if (!options.allowPlainHttp) return "plain HTTP is not allowed: " + url;
        return url.size() > 7 ? "" : "no host in " + url;
    }
    return "unsupported address: " + url;
}

std::string WebRequests::HostOf(const std::string& url) {
    size_t start = url.find("://");
    if (start == std::string::npos) return {};
    start += 3;
    size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (size_t at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    // Bracketed IPv6 hosts are handled before the port is cut, because the first colon of
    // "[::1]:80" lies inside the address. The brackets stay in the result, as IsLoopbackHost
    // expects.
    if (!authority.empty() && authority[0] == '[') {
        size_t close = authority.find(']');
        return close == std::string::npos ? std::string() : authority.substr(0, close + 1);
    }
    if (size_t colon = authority.find(':'); colon != std::string::npos) authority = authority.substr(0, colon);
    for (char& c : authority) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return authority;
}

bool WebRequests::IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    if (host.rfind("127.", 0) != 0) return false;
    // Requiring digits and dots throughout keeps out names that merely begin like a loopback
    // address, such as "127.example.com".
    return std::all_of(host.begin(), host.end(), [](char c) { return c == '.' || std::isdigit(static_cast<unsigned char>(c)); });
}

// Reads the environment on each call; an unset variable or any value other than exactly "loopback"
// leaves the restriction off.
bool WebRequests::loopbackOnly() {
    const char* v = std::getenv("TIBERON_NETWORK");
    return v && std::string_view(v) == "loopback";
}

}  // namespace engine
