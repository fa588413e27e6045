#include "engine/CoroutineScheduler.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

void ReportError(Coroutine::Handle h);

// The routine to step next: the deepest nested one still running. A nested routine that has
// ended is unlinked here, so its parent (whose wait is None) resumes; the parent's co_await
// then frees the ended routine.
Coroutine::Handle Innermost(Coroutine::Handle h) {
    while (h.promise().child) {
        Coroutine::Handle c = h.promise().child;
        if (c.done()) {
            ReportError(c);
            h.promise().child = {};
            break;
        }
        h = c;
    }
    return h;
}

bool Ready(const WaitState& w, CoroutinePhase phase) {
    if (phase == CoroutinePhase::EndOfFrame) {
        return w.kind == WaitKind::EndOfFrame && Time::frameCount() > w.afterFrame;
    }
    switch (w.kind) {
        case WaitKind::None: return true;
        case WaitKind::Frame: return Time::frameCount() > w.afterFrame;
        case WaitKind::EndOfFrame: return false;
        case WaitKind::ScaledTime: return Time::time() >= w.until;
        case WaitKind::RealTime: return Time::unscaledTime() >= w.until;
        case WaitKind::Until: return !w.predicate || w.predicate();
    }
    return true;
}

void ReportError(Coroutine::Handle h) {
    if (!h.promise().error) return;
    try {
        std::rethrow_exception(h.promise().error);
    } catch (const std::exception& e) {
        Log::Error("Coroutine", "routine ended by an exception: {}", e.what());
    } catch (...) {
        Log::Error("Coroutine", "routine ended by an unknown exception");
    }
    h.promise().error = nullptr;
}

}  // namespace

CoroutineScheduler::~CoroutineScheduler() {
    for (auto& e : entries_)
        if (e->root) e->root.destroy();
}

long long CoroutineScheduler::Start(Component* owner, Coroutine routine) {
    if (!routine.valid()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->root = routine.Release();
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    long long id = e.id;
    // Entries may grow while the routine runs; `e` stays valid (it lives on the heap).
    ++depth_;
    bool alive = Step(e, CoroutinePhase::Frame);
    --depth_;
    if (!alive) {
        e.stopped = true;
        Compact();
        return 0;
    }
    return id;
}

void CoroutineScheduler::Stop(long long id) {
    for (auto& e : entries_)
        if (e->id == id) e->stopped = true;
    Compact();
}

void CoroutineScheduler::StopAllOf(const Component* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->stopped = true;
    Compact();
}

bool CoroutineScheduler::Step(Entry& e, CoroutinePhase phase) {
    // Resume while the innermost routine is ready; a routine that just finished hands control
    // back to the routine awaiting it at once.
    for (int guard = 0; guard < 100000; ++guard) {
        if (e.stopped) return false;
        Coroutine::Handle h = Innermost(e.root);
        if (h.done()) {
            ReportError(h);
            return false;
        }
        if (!Ready(h.promise().wait, phase)) return true;
        h.promise().wait = WaitState{};
        e.running = true;
        h.resume();
        e.running = false;
    }
    Log::Error("Coroutine", "routine resumed too often in one frame; stopped");
    return false;
}

void CoroutineScheduler::Run(CoroutinePhase phase) {
    ++depth_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.stopped) continue;
        if (!Step(e, phase)) e.stopped = true;
    }
    --depth_;
    Compact();
}

void CoroutineScheduler::Compact() {
    if (depth_ > 0) return;
    for (auto& e : entries_) {
        if (e->stopped && !e->running && e->root) {
            e->root.destroy();
            e->root = {};
        }
    }
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->root; });
}

size_t CoroutineScheduler::count() const {
    size_t n = 0;
    for (auto& e : entries_) n += e->stopped ? 0 : 1;
    return n;
}

}  // namespace engine
