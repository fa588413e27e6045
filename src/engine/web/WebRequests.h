#pragma once
// WebRequests: the engine's web requests. The running engine owns one (Engine::web()) and
// polls it at the start of every frame; the static calls start requests on the current
// engine's. Every request runs under WebRequestOptions: time-outs, a body cap, a redirect
// limit, TLS always verified, HTTPS only unless plain HTTP is allowed for that request.
// An address the options do not allow fails at once, without touching the network.
//
// With the environment variable TIBERON_NETWORK=loopback (set for every test run) only hosts
// on this machine (127.x.x.x, localhost, [::1]) are reached; any other fails at once.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/HttpTransport.h"
#include "engine/web/WebRequest.h"

namespace engine {

class WebRequests {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    // Without a transport the engine's default one (libcurl) is made on first use.
    explicit WebRequests(std::unique_ptr<platform::HttpTransport> transport = nullptr);
    ~WebRequests();

    // A download of the address (the answer's body as bytes).
    static WebRequest Get(const std::string& url, const WebRequestOptions& options = {});
    // A form post (application/x-www-form-urlencoded, each name and value escaped).
    static WebRequest PostForm(const std::string& url, const Form& fields, const WebRequestOptions& options = {});

    WebRequest Start(WebTransfer transfer);
    void Poll();
    // How long each frame's poll may wait for the network while a request runs. A run that
    // plays faster than real time (a script, a test) sets a frame's length, so the game's
    // clock and the network's stay roughly in step; a normal run never waits.
    void SetPollWait(int milliseconds) { pollWaitMs_ = milliseconds; }
    size_t activeCount() const;

    // "name=value&..." with both sides percent-escaped.
    static std::string EncodeForm(const Form& fields);
    // Why the options refuse this address, or "" when they allow it.
    static std::string CheckAddress(const std::string& url, const WebRequestOptions& options);
    // The file a "file:" address names (empty, with `problem` set, when it is refused).
    static std::string FilePathOf(const std::string& url, std::string* problem);
    // The host part of an address ("" when there is none).
    static std::string HostOf(const std::string& url);
    static bool IsLoopbackHost(const std::string& host);
    static bool loopbackOnly();

private:
    static void ReadFileTransfer(WebTransfer& transfer);
    platform::HttpTransport& transport();
    std::unique_ptr<platform::HttpTransport> transport_;
    int pollWaitMs_ = 0;
};

}  // namespace engine
