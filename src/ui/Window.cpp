/*
 * Runs a window's life cycle: Show and Hide filter out repeated calls, then start overridable
 * steps that fire the events and inform the trace. Close goes through the manager, which calls
 * Hide in turn, and the last hide step hands the window back to the manager for destruction.
 */
#include "ui/Window.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(Window);

void Window::LoadFields(const engine::TemplateFields& f) {
    if (auto* b = f.Get<engine::Button>("backdrop")) backdrop_ = b;
}

void Window::Awake() {
    if (engine::Button* b = backdrop_.get()) Bind(b, [this] { OnOutsideClick(); });
}

void Window::Bind(engine::Button* button, std::function<void()> handler) {
    if (!button) return;
    connections_ += button->OnClick.Add(std::move(handler));
}

void Window::Show(bool immediate) {
    if (shown_) return;
    shown_ = true;
    // Comes before ShowWindow, because the base step completes at once and the trace's Ready looks
    // for the entry added here.
    if (WindowTrace* trace = WindowsManager::trace()) trace->Shown(*this);
    ShowWindow(immediate);
}

void Window::Hide(bool immediate) {
    if (!shown_) return;
    shown_ = false;
    HideWindow(immediate);
}

void Window::Close() { WindowsManager::HideWindow(this, false); }

void Window::OnOutsideClick() {
    if (!showComplete_) return;
    DispatchOnCancel();
    Close();
}

void Window::ShowWindow(bool) {
    DispatchOnShowStart();
    gameObject()->SetActive(true);
    ShowWindowComplete();
}

void Window::ShowWindowComplete() {
    showComplete_ = true;
    if (WindowTrace* trace = WindowsManager::trace()) trace->Ready(*this);
    DispatchOnShowComplete();
}

void Window::HideWindow(bool) {
    showComplete_ = false;
    DispatchOnHideStart();
    HideWindowComplete();
}

void Window::HideWindowComplete() {
    // Handlers and the trace run first, while the window is still registered with the manager.
    DispatchOnHideComplete();
    if (WindowTrace* trace = WindowsManager::trace()) trace->Hidden(*this);
    WindowsManager::DestroyWindow(this);
}
