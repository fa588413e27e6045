/*
 * Gives access to a transfer's state and lets it be cancelled; without a transfer the getters
 * return empty or zero.
 */
#include "engine/web/WebRequest.h"

namespace engine {

namespace {
// The getters return references, so the empty result must outlive the call.
const std::string kEmpty;
}  // namespace

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        Abort();
        transfer_ = std::move(other.transfer_);
    }
    return *this;
}

const std::string& WebRequest::error() const { return transfer_ ? transfer_->error : kEmpty; }
const std::string& WebRequest::text() const { return transfer_ ? transfer_->body : kEmpty; }
const std::string& WebRequest::url() const { return transfer_ ? transfer_->url : kEmpty; }

float WebRequest::progress() const {
    if (!transfer_) return 0.0f;
    if (transfer_->done) return 1.0f;
    // Size unknown, so progress stays 0 until done. Otherwise 300 of 1200 bytes gives 0.25.
    if (transfer_->expectedBytes <= 0) return 0.0f;
    float p = static_cast<float>(transfer_->body.size()) / static_cast<float>(transfer_->expectedBytes);
    return p < 1.0f ? p : 1.0f;
}

void WebRequest::Abort() {
    // A finished transfer keeps its own error.
    if (!transfer_ || transfer_->done) return;
    transfer_->cancelled = true;
    transfer_->done = true;
    transfer_->error = "aborted";
}

}  // namespace engine
