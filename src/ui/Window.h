#pragma once
// Window: base of every pop-up. It carries the show/hide life cycle and its five events; the
// WindowsManager creates windows from templates, keeps the stack of open ones and calls Show
// and Hide. Windows close themselves through Close(). The steps of the life cycle
// (ShowWindow, ShowWindowComplete, HideWindow, HideWindowComplete) are what the animated kinds
// override; the base shows and hides at once. A hidden window is destroyed by the manager at
// the end of its hide and never reused.
//
// Settings a caller makes right after WindowsManager::ShowWindow (texts, flags, handlers) are
// read by windows in Start, which runs after the caller's code of that frame.
//
// Template fields: "backdrop" names an object with a Button whose click is an outside press.
#include <string>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Trace.h"
#include "engine/ui/Button.h"

class Window : public engine::Component {
public:
    engine::CallbackList<Window*> OnCancel;
    engine::CallbackList<Window*> OnShowStart;
    engine::CallbackList<Window*> OnShowComplete;
    engine::CallbackList<Window*> OnHideStart;
    engine::CallbackList<Window*> OnHideComplete;

    // The template name the window was made from (also its object's name).
    std::string type;

    // True from the manager's show until the hide.
    bool shown() const { return shown_; }
    // True from the end of the show animation until the hide starts.
    bool showComplete() const { return showComplete_; }

    // Called by the manager only.
    void Show(bool immediate);
    void Hide(bool immediate);

    // Hides this window through the manager (close buttons, OK, Yes, No).
    void Close();
    // The back key and presses on the backdrop. Ignored until the show has completed; then
    // OnCancel fires and the window closes.
    virtual void OnOutsideClick();

    void LoadFields(const engine::TemplateFields& fields) override;
    // Adds what tells this window's showing apart in the event trace ("mode", a message's key).
    virtual void AddTraceFields(engine::Trace::Fields&) const {}

protected:
    virtual void ShowWindow(bool immediate);
    virtual void ShowWindowComplete();
    virtual void HideWindow(bool immediate);
    virtual void HideWindowComplete();

    void DispatchOnShowStart() { OnShowStart.Invoke(this); }
    void DispatchOnShowComplete() { OnShowComplete.Invoke(this); }
    void DispatchOnHideStart() { OnHideStart.Invoke(this); }
    void DispatchOnHideComplete() { OnHideComplete.Invoke(this); }
    void DispatchOnCancel() { OnCancel.Invoke(this); }

    // Connects a template button's click to a handler for as long as the window lives.
    void Bind(engine::Button* button, std::function<void()> handler);

    void Awake() override;

    bool showComplete_ = false;

private:
    bool shown_ = false;
    engine::Ref<engine::Button> backdrop_;
    engine::ConnectionGroup connections_;
};
