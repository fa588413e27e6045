#pragma once
// WindowsManager: the one persistent keeper of pop-ups. It creates windows by type name from
// the templates "Windows/<type>", places them in one of two layers (dialogs draw in front of
// windows), keeps the stack of open windows (oldest first, one entry per open window, never an
// entry for a destroyed one) and gives the back key (Escape) to the window on top.
// Everything is static and acts on the live instance; without one, shows return nullptr and
// the rest does nothing.
//
// A window exists from its first show until the end of its hide animation; while it hides it
// is no longer on the stack but still counts for isAllWindowsClosed(), so screens that handle
// the back key themselves wait until the last window has gone. Something drawn over every
// window (a full-screen ad) covers the screen while it holds a CoverScreen token: the back key
// then reaches no window and no screen.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Canvas.h"
#include "ui/WindowKind.h"
#include "ui/WindowTrace.h"

class Window;
class MessageDialog;

class WindowsManager : public engine::Component {
public:
    // Template resources of windows are "Windows/" + type.
    static constexpr const char* kTemplateFolder = "Windows/";
    // Draw order of the windows' canvas among screen overlays (scene canvases use less).
    static constexpr int kCanvasOrder = 100;

    // Scene objects of the drawing layer "Windows" that a window holds (the manual's and the
    // preview's routines) are shown by its camera views through this camera. It maps the
    // windows' space to the screen one pixel a unit (the windows draw as a screen overlay), so
    // it also turns screen points into window-space points. It is no scene camera: disabled,
    // it draws nothing by itself.
    static constexpr const char* kWindowsLayerName = "Windows";
    engine::Ref<engine::Camera> windowsCamera;
    // The sorting layers the game draws by (the application sets them), for the camera views.
    std::vector<std::string> sortingLayers{"Default"};
    // Points a window's camera view at the windows camera, sorting as the game does.
    static void SetUpView(engine::CameraView* view);
    engine::Ref<engine::Canvas> windowsCanvas;
    engine::Ref<engine::GameObject> windowsLayer;
    engine::Ref<engine::GameObject> dialogsLayer;

    static WindowsManager* instance() { return instance_.get(); }
    // The windows' lines in the event trace; nullptr without a manager.
    static WindowTrace* trace() { return instance_ ? &instance_->trace_ : nullptr; }

    static inline engine::CallbackList<Window*, bool> OnWindowShow;
    static inline engine::CallbackList<Window*, bool> OnWindowHide;
    static inline engine::CallbackList<bool> OnAllWindowsHide;

    // Shows the window of that type in the windows layer (made from its template unless it
    // exists) and puts it on top. nullptr, with a log line, when the template is missing or
    // carries no Window.
    static Window* ShowWindow(const std::string& type, bool immediate = false);
    // The same in the dialogs layer.
    static Window* ShowDialog(const std::string& type, bool immediate = false);
    // "MessageDialog" / "ErrorDialog" with `text` as its message.
    static MessageDialog* ShowMessage(const std::string& text, bool immediate = false);
    static MessageDialog* ShowError(const std::string& text, bool immediate = false);
    // Typed shows for windows with their own class.
    template <typename T>
    static T* ShowWindow(const std::string& type, bool immediate = false) {
        return dynamic_cast<T*>(ShowWindow(type, immediate));
    }
    template <typename T>
    static T* ShowDialog(const std::string& type, bool immediate = false) {
        return dynamic_cast<T*>(ShowDialog(type, immediate));
    }

    static void HideWindow(Window* window, bool immediate = false);
    static void HideAllWindows(bool immediate);

    static bool IsWindowOpened(const std::string& type);
    // The oldest open window of that type, or nullptr.
    static Window* GetOpenedWindow(const std::string& type);
    static int openedWindowsCount();
    // The stack, oldest first.
    static std::vector<Window*> GetOpenedWindows();
    // No window exists at all (one still playing its hide animation counts as existing) and
    // nothing covers the screen.
    static bool isAllWindowsClosed();
    // The screen counts as covered until the returned token is dropped.
    static std::shared_ptr<const void> CoverScreen();
    static bool isScreenCovered();
    // Forgets the window and destroys its object (the end of every hide).
    static void DestroyWindow(Window* window);

    // Template fields: "windowsCanvas", "windowsLayer", "dialogsLayer" (objects); without the
    // layers the manager makes its own canvas.
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Window* Show(const std::string& type, WindowKind kind, bool immediate);
    Window* Create(const std::string& type, WindowKind kind);
    MessageDialog* ShowText(const std::string& type, const std::string& text, bool immediate);
    // Drops entries whose window has been destroyed behind our back.
    void Prune();
    // Orders the stack as the windows are drawn, back to front.
    void SortStackAsDrawn();
    void BuildLayers();
    void BuildCamera();
    // Keeps the windows camera on the screen's pixels.
    void FitCamera();

    static inline engine::Ref<WindowsManager> instance_;
    static inline std::vector<std::weak_ptr<const void>> covers_;
    std::map<std::string, engine::Ref<Window>> windows_;
    std::vector<engine::Ref<Window>> openedWindows_;
    WindowTrace trace_;
};
