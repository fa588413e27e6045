#pragma once
// CoroutineScheduler: keeps the running deferred routines of one Engine and resumes each when
// its wait is over. Routines are stepped in the order they were started. A routine that is
// stopped while it runs is freed as soon as it suspends; one whose owner is gone is dropped.
#include <memory>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Ref.h"

namespace engine {

class Component;

enum class CoroutinePhase { Frame, EndOfFrame };

class CoroutineScheduler {
public:
    CoroutineScheduler() = default;
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    // Takes the routine, runs it to its first wait; returns its id (0 when it finished at once).
    long long Start(Component* owner, Coroutine routine);
    void Stop(long long id);
    void StopAllOf(const Component* owner);
    // Resumes every routine whose wait ends in this phase.
    void Run(CoroutinePhase phase);
    size_t count() const;

private:
    struct Entry {
        long long id = 0;
        const Component* owner = nullptr;
        Coroutine::Handle root;
        bool stopped = false;
        bool running = false;
    };
    // Steps the entry as long as its innermost routine is ready; false when it has ended.
    bool Step(Entry& e, CoroutinePhase phase);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    long long nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
