/*
 * Sequences a window's backdrop and parts on top of Window's show and hide steps. A show fades the
 * backdrop at once, while a coroutine starts the parts at the end of the frame; a hide starts both
 * directly. When the last part is animated, its completion callback finishes the window. The
 * backdrop tween, the coroutine and that callback are shared state, so both directions begin with
 * StopAll to drop whatever the other left running.
 */
#include "ui/PartsWindow.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateFields.h"
#include "engine/Tweens.h"

TIBERON_COMPONENT(PartsWindow);

void PartsWindow::LoadFields(const engine::TemplateFields& f) {
    Window::LoadFields(f);
    if (auto* g = f.Get<engine::AlphaGroup>("background")) background = g;
    showDuration = f.Float("showDuration", showDuration);
    hideDuration = f.Float("hideDuration", hideDuration);
    const auto& list = engine::Json::GetArray(f.json(), "parts");
    if (list.is_array() && !list.empty()) {
        // Set even if none of the names resolves, so Awake does not replace a given list with
        // every part it finds.
        partsFromFields_ = true;
        for (const auto& entry : list) {
            engine::GameObject* o = f.root().Find(engine::Json::AsString(entry));
            if (auto* p = o ? o->GetComponent<WindowPart>() : nullptr)
                parts.emplace_back(p);
            else
                engine::Log::Warn("Windows", "window part \"{}\" not found", engine::Json::AsString(entry));
        }
    }
}

void PartsWindow::Awake() {
    Window::Awake();
    if (!partsFromFields_ && parts.empty())
        for (WindowPart* p : gameObject()->GetComponentsInChildren<WindowPart>(true)) parts.emplace_back(p);
    if (auto* bg = background.get()) {
        bg->gameObject()->SetActive(false);
        bg->SetAlpha(0.0f);
    }
}

// Parts are held by Ref and may be gone by now; skipping the empty ones means list.back() is the
// last part that still exists.
std::vector<WindowPart*> PartsWindow::liveParts() const {
    std::vector<WindowPart*> out;
    for (auto& p : parts)
        if (WindowPart* part = p.get()) out.push_back(part);
    return out;
}

void PartsWindow::StopAll() {
    backgroundTween_.Kill();
    if (showRoutine_) StopCoroutine(showRoutine_);
    showRoutine_ = 0;
    lastPart_.Disconnect();
}

void PartsWindow::ShowWindow(bool immediate) {
    StopAll();
    DispatchOnShowStart();
    gameObject()->SetActive(true);
    if (engine::AlphaGroup* bg = background.get()) {
        bg->gameObject()->SetActive(true);
        if (immediate) {
            bg->SetAlpha(1.0f);
        } else {
            // The fade starts from the current alpha, so a show that interrupts a hide at 0.4 goes
            // on from 0.4 without a jump.
            backgroundTween_ = engine::Tweens::FloatFrom(bg->lifeToken(), [bg] { return bg->alpha; }, 1.0f, showDuration,
                                                         [bg](float a) { bg->SetAlpha(a); })
                                   .SetEase(engine::Ease::OutQuad)
                                   .SetUnscaled();
        }
    }
    showRoutine_ = StartCoroutine(ShowParts(immediate));
}

engine::Coroutine PartsWindow::ShowParts(bool immediate) {
    co_await engine::WaitEndOfFrame{};
    // Past its only wait, the routine forgets its id, so a hide set off from here on does not try
    // to stop the coroutine that is running.
    showRoutine_ = 0;
    std::vector<WindowPart*> list = liveParts();
    if (immediate) {
        for (WindowPart* p : list) p->Show(0.0f, true);
        ShowWindowComplete();
        co_return;
    }
    if (list.empty() || list.back()->showingKind == ShowingKind::Simple) {
        // Nothing to wait for: a template without an animated last part still opens.
        for (WindowPart* p : list) p->Show(0.0f, false);
        ShowWindowComplete();
        co_return;
    }
    float delay = 0.0f;
    // Each part starts after the delays of those before it: three parts of 0.04 s start at 0, 0.04
    // and 0.08. The last part's own delay holds nothing back.
    for (WindowPart* p : list) {
        p->Show(delay, false);
        delay += p->delay();
    }
    lastPart_ = list.back()->OnShowComplete.Add([this](WindowPart*) {
        // Disconnecting first makes this fire once, and keeps it from dropping a new connection if
        // completing the show starts a hide.
        lastPart_.Disconnect();
        ShowWindowComplete();
    });
}

void PartsWindow::HideWindow(bool immediate) {
    // A hide in the same frame as the show stops ShowParts before it has started any part.
    StopAll();
    showComplete_ = false;
    DispatchOnHideStart();
    if (immediate) {
        HideWindowComplete();
        return;
    }
    if (engine::AlphaGroup* bg = background.get()) {
        backgroundTween_ = engine::Tweens::FloatFrom(bg->lifeToken(), [bg] { return bg->alpha; }, 0.0f, hideDuration,
                                                     [bg](float a) { bg->SetAlpha(a); })
                               .SetEase(engine::Ease::InQuad)
                               .SetUnscaled();
    }
    std::vector<WindowPart*> list = liveParts();
    if (list.empty() || list.back()->showingKind == ShowingKind::Simple) {
        for (WindowPart* p : list) p->Hide(false, 0.0f);
        HideWindowComplete();
        return;
    }
    float delay = 0.0f;
    for (WindowPart* p : list) {
        p->Hide(false, delay);
        // Half steps in the same order: three parts of 0.04 s start hiding at 0, 0.02 and 0.04.
        delay += p->delay() * 0.5f;
    }
    lastPart_ = list.back()->OnHideComplete.Add([this](WindowPart*) {
        lastPart_.Disconnect();
        HideWindowComplete();
    });
}
