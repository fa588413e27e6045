#pragma once
// CallbackList: an event ("On..." list of handlers) raised synchronously.
// Handlers may be added or removed from inside a handler: one added during dispatch is first
// called by the next Invoke, one removed during dispatch is not called again, even in the
// dispatch that is running. The list may even be destroyed by one of its handlers.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Connection.h"

namespace engine {

template <typename... Args>
class CallbackList {
public:
    using Handler = std::function<void(Args...)>;

    CallbackList() : state_(std::make_shared<State>()) {}
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;
    ~CallbackList() {
        for (auto& s : state_->slots) s->connected = false;
    }

    // Adds a handler; keep the Connection (or a ScopedConnection) to remove it later.
    Connection Add(Handler handler, const void* owner = nullptr) {
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(handler);
        slot->owner = owner;
        state_->slots.push_back(slot);
        return Connection(slot);
    }
    Connection operator+=(Handler handler) { return Add(std::move(handler)); }

    // Removes every handler added with this owner tag.
    void RemoveOwner(const void* owner) {
        for (auto& s : state_->slots)
            if (s->owner == owner) s->connected = false;
        Compact(*state_);
    }
    void Clear() {
        for (auto& s : state_->slots) s->connected = false;
        Compact(*state_);
    }

    size_t Count() const {
        size_t n = 0;
        for (auto& s : state_->slots) n += s->connected ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        std::shared_ptr<State> keep = state_;  // survives the list being destroyed by a handler
        const size_t n = keep->slots.size();
        ++keep->depth;
        for (size_t i = 0; i < n; ++i) {
            std::shared_ptr<Slot> slot = keep->slots[i];
            if (slot->connected) slot->fn(args...);
        }
        --keep->depth;
        Compact(*keep);
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Slot : CallbackSlotBase {
        Handler fn;
        const void* owner = nullptr;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int depth = 0;
    };
    static void Compact(State& st) {
        if (st.depth > 0) return;
        std::erase_if(st.slots, [](const std::shared_ptr<Slot>& s) { return !s->connected; });
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
