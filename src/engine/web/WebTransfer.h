#pragma once
// WebTransfer: one web request as the engine and its transport share it: what to send, the
// limits it runs under, and what came back. Game code sees it through a WebRequest handle.
#include <cstddef>
#include <string>

namespace engine {

struct WebRequestOptions {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000;
    // Bodies longer than this end the transfer with an error (nothing of them is kept).
    std::size_t maxBodyBytes = 64 * 1024;
    int maxRedirects = 3;
    // Plain "http://" addresses are refused unless this is set; a redirect never leaves HTTPS.
    bool allowPlainHttp = false;
    // Local files may be read as downloads: "file:///abs/path" anywhere, "file:rel/path" under
    // the resource root (never above it). Off unless set.
    bool allowFiles = false;
};

struct WebTransfer {
    enum class Method { Get, PostForm };

    // --- the request ---
    std::string url;
    Method method = Method::Get;
    std::string formBody;  // application/x-www-form-urlencoded, for PostForm
    WebRequestOptions options;

    // --- the answer, filled by the transport ---
    bool done = false;
    bool cancelled = false;  // the handle went away: the transport drops it
    std::string error;       // empty on success (a 2xx answer)
    long status = 0;         // the HTTP status, 0 when no answer came
    std::string body;        // kept on errors too, when an answer came
    long long expectedBytes = -1;  // from the answer's length, -1 while unknown
};

}  // namespace engine
