#pragma once
// CurlHttpTransport: web transfers on libcurl's multi interface, advanced without blocking once
// per frame. Each transfer runs with its options: connect and total time-outs, at most
// maxRedirects redirects, the body cut off past maxBodyBytes, peer and host always verified,
// and protocols limited to HTTPS (plus plain HTTP only for a plain address that was allowed),
// so a redirect can never leave HTTPS.
#include <map>
#include <memory>

#include "engine/platform/HttpTransport.h"

namespace engine::platform {

class CurlHttpTransport final : public HttpTransport {
public:
    CurlHttpTransport();
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    void Start(std::shared_ptr<WebTransfer> transfer) override;
    void Poll(int waitMs) override;
    size_t activeCount() const override { return running_.size(); }

    // The protocols a transfer of this address may use, first and after redirects.
    static const char* ProtocolsFor(const WebTransfer& transfer);

private:
    struct Running;
    // libcurl's handles, kept opaque so its header stays out of ours.
    using Easy = void*;
    static size_t Write(char* data, size_t size, size_t count, void* user);
    void Finish(Easy easy, int code);
    void Drop(Easy easy);

    void* multi_ = nullptr;
    std::map<Easy, std::unique_ptr<Running>> running_;
};

}  // namespace engine::platform
