#pragma once
// WebRequest: the handle a caller keeps for one web request (a download or a form post),
// polled for completion from a deferred routine:
//   engine::WebRequest req = engine::WebRequests::Get(url);
//   co_await engine::WaitUntil{[&req] { return req.isDone(); }};
//   if (req.error().empty()) Use(req.text());
// The engine advances every request once per frame. Dropping the handle before the answer
// cancels the transfer, so a component that dies mid-request leaves nothing running.
// A non-2xx answer is an error whose body is still readable.
#include <memory>
#include <string>

#include "engine/web/WebTransfer.h"

namespace engine {

class WebRequest {
public:
    WebRequest() = default;
    explicit WebRequest(std::shared_ptr<WebTransfer> transfer) : transfer_(std::move(transfer)) {}
    WebRequest(WebRequest&&) noexcept = default;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest() { Abort(); }

    // False for a default-made handle.
    bool valid() const { return static_cast<bool>(transfer_); }
    bool isDone() const { return transfer_ && transfer_->done; }
    // Empty while running and on success; otherwise why it failed ("HTTP 500", a time-out, ...).
    const std::string& error() const;
    // The answer's body (also after an HTTP error status).
    const std::string& text() const;
    long status() const { return transfer_ ? transfer_->status : 0; }
    // Bytes received so far, and the share of the expected length (0 while unknown, 1 done).
    std::size_t bytesReceived() const { return transfer_ ? transfer_->body.size() : 0; }
    float progress() const;
    const std::string& url() const;

    // Stops the transfer; the handle then reads as done with the error "aborted".
    void Abort();

private:
    std::shared_ptr<WebTransfer> transfer_;
};

}  // namespace engine
