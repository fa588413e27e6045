/*
 * Collects what windows report about showing, being ready and hiding, and turns it into trace
 * lines in a readable order. Shown only queues an entry, Ready marks that entry or writes its own
 * line, and Flush writes the queue once a frame. Ready lines that fall under the scene fade move
 * to held lists, which a later Flush empties once the fade is gone. References are checked again
 * before writing, since a window or screen can disappear while it waits.
 */
#include "ui/WindowTrace.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clickables.h"
#include "engine/ui/EventSystem.h"
#include "ui/ScenesFade.h"
#include "ui/ScenesManager.h"
#include "ui/Window.h"
#include "ui/WindowsManager.h"

void WindowTrace::Shown(Window& window) {
    if (!engine::Trace::enabled()) return;
    pending_.push_back({engine::Ref<Window>(&window), false});
}

void WindowTrace::Ready(Window& window) {
    if (!engine::Trace::enabled()) return;
    // A window still queued has no "window" line yet, so its ready state is only noted here; Flush
    // then writes the two lines in order.
    for (auto& p : pending_)
        if (p.window.get() == &window) {
            p.ready = true;
            return;
        }
    EmitOrHoldReady(window);
}

bool WindowTrace::FadeCovers() {
    const ScenesManager* scenes = ScenesManager::instance();
    const ScenesFade* fade = scenes ? scenes->fade.get() : nullptr;
    const engine::Image* back = fade ? fade->back.get() : nullptr;
    // No manager, no fade or no back image counts as uncovered, so lines are not held for a fade
    // that does not exist.
    return back && back->gameObject()->activeInHierarchy();
}

void WindowTrace::EmitOrHoldReady(Window& window) {
    // Under the scene fade nothing can be pressed yet: the line waits until the fade has gone,
    // so that it lists what a finger can reach.
    if (FadeCovers()) {
        heldReady_.emplace_back(&window);
        return;
    }
    engine::Trace::Emit("ready", ReadyFields(window));
}

void WindowTrace::Hidden(Window& window) {
    if (!engine::Trace::enabled()) return;
    // A window that hides while its ready line is held must not be listed as pressable afterwards.
    std::erase_if(heldReady_, [&window](const engine::Ref<Window>& w) { return w.get() == &window; });
    // A window shown and hidden in one frame still shows up once.
    for (auto it = pending_.begin(); it != pending_.end(); ++it)
        if (it->window.get() == &window) {
            // Written before the "shown": false line below, so the pair stays in order; removing
            // the entry keeps Flush from writing it a second time.
            EmitShown(window);
            pending_.erase(it);
            break;
        }
    engine::Trace::Emit("window", {{"name", window.type}, {"shown", false}});
}

void WindowTrace::EmitShown(Window& window) {
    engine::Trace::Fields fields = {{"name", window.type}, {"shown", true}};
    window.AddTraceFields(fields);
    engine::Trace::Emit("window", fields);
}

void WindowTrace::Flush() {
    if ((!heldReady_.empty() || !heldScreens_.empty()) && !FadeCovers()) {
        std::vector<engine::Ref<Window>> held;
        // The list is emptied before it is walked, so each held line is written once.
        held.swap(heldReady_);
        for (auto& w : held)
            if (Window* window = w.get()) engine::Trace::Emit("ready", ReadyFields(*window));
        std::vector<HeldScreen> screens;
        screens.swap(heldScreens_);
        for (auto& s : screens)
            if (engine::GameObject* under = s.under.get()) EmitScreenReady(s.name, under);
    }
    if (pending_.empty()) return;
    // Settled layout for the ready lines of windows that showed at once.
    if (WindowsManager* manager = WindowsManager::instance())
        if (engine::Canvas* canvas = manager->windowsCanvas.get()) canvas->Layout();
    // Taken out first, so entries queued while these lines are written wait for the next Flush
    // instead of changing the list being walked.
    std::vector<Pending> pending;
    pending.swap(pending_);
    for (auto& p : pending) {
        Window* window = p.window.get();
        if (!window) continue;
        EmitShown(*window);
        // If the fade is up, this puts the window on the held list, which was handled above, so
        // its line waits for a later Flush.
        if (p.ready) EmitOrHoldReady(*window);
    }
}

engine::Trace::Fields WindowTrace::Widgets(engine::GameObject* under) {
    engine::Trace::Fields widgets = engine::Trace::Fields::array();
    if (!under) return widgets;
    if (engine::EventSystem* events = engine::EventSystem::CurrentOrNull())
        for (const auto& item : engine::Clickables::OnScreen(*events, engine::Screen::Current(), under)) {
            const auto& r = item.rect;
            // Rects are rounded to whole pixels: an x of 10.4 gives 10 and 10.6 gives 11.
            widgets.push_back({{"name", item.object->name()},
                               {"rect", {std::lround(r.x), std::lround(r.y), std::lround(r.width), std::lround(r.height)}}});
        }
    return widgets;
}

engine::Trace::Fields WindowTrace::ReadyFields(Window& window) {
    return {{"name", window.type}, {"widgets", Widgets(window.gameObject())}};
}

void WindowTrace::EmitReady(const std::string& name, engine::GameObject* under) {
    if (!engine::Trace::enabled()) return;
    // The manager's trace is needed to hold a line back; without one the line is written at once,
    // fade or not.
    if (WindowTrace* trace = WindowsManager::trace())
        trace->Ready(name, under);
    else
        EmitScreenReady(name, under);
}

void WindowTrace::Ready(const std::string& name, engine::GameObject* under) {
    if (!engine::Trace::enabled()) return;
    // Under the scene fade nothing can be pressed yet, as for a window.
    if (FadeCovers()) {
        heldScreens_.push_back({name, engine::Ref<engine::GameObject>(under)});
        return;
    }
    EmitScreenReady(name, under);
}

void WindowTrace::EmitScreenReady(const std::string& name, engine::GameObject* under) {
    // Laid out as it shows, so the rects are those a finger meets.
    if (under)
        if (auto* canvas = under->GetComponentInParent<engine::Canvas>()) canvas->Layout();
    engine::Trace::Emit("ready", {{"name", name}, {"widgets", Widgets(under)}});
}
