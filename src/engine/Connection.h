#pragma once
// Connection: a handle to one handler in a CallbackList. Disconnect() is safe at any time:
// during dispatch, after the list is gone, twice. ScopedConnection disconnects itself when it
// is destroyed, so a subscriber that dies first never leaves a handler behind.
#include <memory>
#include <vector>
#include <utility>

namespace engine {

struct CallbackSlotBase {
    bool connected = true;
    virtual ~CallbackSlotBase() = default;
};

class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<CallbackSlotBase> slot) : slot_(std::move(slot)) {}

    void Disconnect() {
        if (auto s = slot_.lock()) s->connected = false;
        slot_.reset();
    }
    bool connected() const {
        auto s = slot_.lock();
        return s && s->connected;
    }

private:
    std::weak_ptr<CallbackSlotBase> slot_;
};

class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : c_(std::move(c)) {}  // NOLINT: implicit by design
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& o) noexcept : c_(std::exchange(o.c_, Connection())) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            c_.Disconnect();
            c_ = std::exchange(o.c_, Connection());
        }
        return *this;
    }
    ScopedConnection& operator=(Connection c) {
        c_.Disconnect();
        c_ = std::move(c);
        return *this;
    }
    ~ScopedConnection() { c_.Disconnect(); }

    void Disconnect() { c_.Disconnect(); }
    bool connected() const { return c_.connected(); }

private:
    Connection c_;
};

// Owns any number of connections and drops them all together (a component's subscriptions).
class ConnectionGroup {
public:
    void Add(Connection c) { list_.emplace_back(std::move(c)); }
    ConnectionGroup& operator+=(Connection c) {
        Add(std::move(c));
        return *this;
    }
    void DisconnectAll() { list_.clear(); }

private:
    std::vector<ScopedConnection> list_;
};

}  // namespace engine
