#pragma once
// HttpTransport: the seam between the engine's web requests and the library that moves the
// bytes. The engine hands it transfers to start and polls it once per frame; the transport
// fills in each transfer's result and marks it done. Nothing runs on another thread.
#include <memory>

#include "engine/web/WebTransfer.h"

namespace engine::platform {

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Begins moving the transfer; its result may already be final when this returns.
    virtual void Start(std::shared_ptr<WebTransfer> transfer) = 0;
    // Advances every running transfer and finishes those that ended (cancelled ones are
    // dropped without a result). It waits up to waitMs for the network to have something
    // (0: it never blocks).
    virtual void Poll(int waitMs) = 0;
    // Transfers started and not yet finished or dropped.
    virtual size_t activeCount() const = 0;
};

}  // namespace engine::platform
