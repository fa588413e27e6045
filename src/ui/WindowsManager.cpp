/*
 * Creates windows from templates, places them in a window or dialog layer and tracks them until
 * they are destroyed. Two collections matter: windows_ maps a type to its live window, and
 * openedWindows_ is the stack of open ones, sorted so that its back is the window drawn on top.
 * Hiding takes a window off the stack at once, but it stays in the map until its hide completes
 * and DestroyWindow runs. The static calls go through the one registered instance and return an
 * empty result when there is none.
 */
#include "ui/WindowsManager.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/TemplateFields.h"
#include "engine/Templates.h"
#include "camera/SceneObjectUtils.h"
#include "engine/platform/InputState.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "ui/MessageDialog.h"
#include "ui/Window.h"

TIBERON_COMPONENT(WindowsManager);

namespace {

// Anchors from 0 to 1 with no extra size stretch the child over its whole parent, so the layer
// follows the canvas when that changes size.
engine::GameObject* FullScreenChild(const char* name, engine::GameObject* parent) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin({0, 0, 0});
    rt->SetAnchorMax({1, 1, 0});
    rt->SetSizeDelta({0, 0, 0});
    rt->SetAnchoredPosition({0, 0, 0});
    return o;
}

// A window whose object has been destroyed (or is marked for it) no longer counts.
bool Gone(const engine::Ref<Window>& w) {
    return !w || w->isDestroyed() || !w->gameObject() || w->gameObject()->isDestroyed();
}

}  // namespace

void WindowsManager::LoadFields(const engine::TemplateFields& f) {
    if (auto* c = f.Get<engine::Canvas>("windowsCanvas")) windowsCanvas = c;
    if (auto* o = f.Object("windowsLayer")) windowsLayer = o;
    if (auto* o = f.Object("dialogsLayer")) dialogsLayer = o;
}

void WindowsManager::Awake() {
    // The first manager stays registered; a later one destroys its own object and returns before
    // building layers or a camera.
    if (instance_ && instance_.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance_ = this;
    gameObject()->DontDestroyOnLoad();
    // BuildLayers makes the canvas and both layers together, so one missing layer is enough to
    // replace all three.
    if (!windowsLayer || !dialogsLayer) BuildLayers();
    if (!windowsCamera) BuildCamera();
    FitCamera();
}

void WindowsManager::BuildCamera() {
    engine::GameObject* o = engine::GameObject::Create("WindowsCamera", gameObject());
    auto* camera = o->AddComponent<engine::Camera>();
    // Left disabled; SetUpView gives this camera to views that have none of their own.
    camera->SetEnabled(false);
    camera->clearFlags = engine::Camera::ClearFlags::DepthOnly;
    const int layer = SceneObjectUtils::NameToLayer(kWindowsLayerName);
    // A negative index means the layer name is unknown, and shifting by it would be undefined, so
    // the mask becomes 0. Layer 5, for example, gives 1 << 5 = 32.
    camera->cullingMask = layer >= 0 ? (1u << layer) : 0u;
    windowsCamera = camera;
}

void WindowsManager::FitCamera() {
    engine::Camera* camera = windowsCamera.get();
    if (!camera || !camera->gameObject()) return;
    const engine::Screen& screen = engine::Screen::Current();
    const float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
    // Half the screen height, centred on the screen, makes one world unit one pixel: at 1920 x
    // 1080 the size is 540 and the centre is (960, 540).
    camera->SetOrthographicSize(h * 0.5f);
    camera->gameObject()->SetPosition({w * 0.5f, h * 0.5f, -10.0f});
}

void WindowsManager::SetUpView(engine::CameraView* view) {
    WindowsManager* m = instance();
    if (!view || !m) return;
    // A camera the view already has is kept, while its sorting layers are replaced in either case.
    if (!view->camera) view->camera = m->windowsCamera;
    view->sortingLayers = m->sortingLayers;
}

void WindowsManager::BuildLayers() {
    engine::GameObject* canvasObject = engine::GameObject::Create("WindowsCanvas", gameObject());
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->matchWidthOrHeight = 1.0f;
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->sortingLayerName = "UI";
    canvas->sortingOrder = kCanvasOrder;
    windowsCanvas = canvas;
    windowsLayer = FullScreenChild("WindowsLayer", canvasObject);
    dialogsLayer = FullScreenChild("DialogsLayer", canvasObject);  // later sibling: in front
}

void WindowsManager::OnDestroy() {
    // A duplicate destroyed from Awake must not clear the reference to the registered manager.
    if (instance_.get() == this) instance_.Reset();
}

void WindowsManager::Update() {
    if (!engine::InputState::Current().GetKeyDown(engine::KeyCode::Escape) || isScreenCovered()) return;
    // Dead entries go first, so that the back of the stack is a living window.
    Prune();
    if (openedWindows_.empty()) return;
    // The window decides what the key does: the base ignores it until its show has completed, and
    // subclasses can refuse it.
    if (Window* top = openedWindows_.back().get()) top->OnOutsideClick();
}

void WindowsManager::LateUpdate() {
    // Repeated each frame so the camera follows a change of screen size.
    FitCamera();
    trace_.Flush();
}

void WindowsManager::SortStackAsDrawn() {
    // Dialogs draw in front of windows, and within a layer later siblings in front of earlier
    // ones: the back key must reach the window drawn on top.
    engine::GameObject* dialogs = dialogsLayer.get();
    // Pairs compare by layer first, then by sibling index: a window at index 3 gives (0, 3) and a
    // dialog at index 0 gives (1, 0), so the dialog sorts nearer the top. Entries are dereferenced
    // unchecked, so the stack must have been pruned.
    auto drawnAt = [dialogs](const engine::Ref<Window>& w) {
        engine::GameObject* o = w->gameObject();
        return std::pair<int, int>(o->parent() == dialogs ? 1 : 0, o->siblingIndex());
    };
    std::stable_sort(openedWindows_.begin(), openedWindows_.end(),
                     [&](const engine::Ref<Window>& a, const engine::Ref<Window>& b) { return drawnAt(a) < drawnAt(b); });
}

// Catches windows whose objects were destroyed without passing through DestroyWindow. Callers that
// dereference stack entries run this first.
void WindowsManager::Prune() {
    std::erase_if(openedWindows_, Gone);
    for (auto it = windows_.begin(); it != windows_.end();) it = Gone(it->second) ? windows_.erase(it) : std::next(it);
}

Window* WindowsManager::Create(const std::string& type, WindowKind kind) {
    engine::GameObject* parent = (kind == WindowKind::Dialog ? dialogsLayer : windowsLayer).get();
    auto tmpl = engine::Templates::Load(kTemplateFolder + type);
    if (!tmpl) {
        engine::Log::Error("Windows", "no window template \"{}{}\"", kTemplateFolder, type);
        return nullptr;
    }
    engine::GameObject* object = engine::Templates::Instantiate(*tmpl, parent);
    if (!object) return nullptr;
    object->SetName(type);
    auto* window = object->GetComponent<Window>();
    if (!window) {
        engine::Log::Error("Windows", "template \"{}{}\" has no window on its root", kTemplateFolder, type);
        engine::GameObject::Destroy(object);
        return nullptr;
    }
    window->type = type;
    // Registered by type, which is how Show finds a living window instead of making a second one.
    windows_[type] = window;
    return window;
}

Window* WindowsManager::Show(const std::string& type, WindowKind kind, bool immediate) {
    Prune();
    Window* window = nullptr;
    // A window found here stays in the layer it was created in; kind matters only when a new one
    // is made.
    if (auto it = windows_.find(type); it != windows_.end()) window = it->second.get();
    if (!window) window = Create(type, kind);
    if (!window) return nullptr;
    // One entry per open window: showing an open type again brings it to the front, of the
    // drawing and of the stack alike.
    std::erase_if(openedWindows_, [window](const engine::Ref<Window>& w) { return w.get() == window; });
    openedWindows_.emplace_back(window);
    engine::GameObject* object = window->gameObject();
    if (object->parent()) object->SetSiblingIndex(object->parent()->childCount() - 1);
    // The new entry was added at the back, but a plain window opened under an open dialog must end
    // up below it in the stack.
    SortStackAsDrawn();
    // Does nothing for a window already shown, yet OnWindowShow below still fires for it.
    window->Show(immediate);
    OnWindowShow.Invoke(window, immediate);
    return window;
}

Window* WindowsManager::ShowWindow(const std::string& type, bool immediate) {
    WindowsManager* m = instance();
    return m ? m->Show(type, WindowKind::Window, immediate) : nullptr;
}

Window* WindowsManager::ShowDialog(const std::string& type, bool immediate) {
    WindowsManager* m = instance();
    return m ? m->Show(type, WindowKind::Dialog, immediate) : nullptr;
}

MessageDialog* WindowsManager::ShowText(const std::string& type, const std::string& text, bool immediate) {
    auto* dialog = dynamic_cast<MessageDialog*>(ShowWindow(type, immediate));
    if (!dialog) {
        // Without a manager a null result is expected and is not logged as a wrong type.
        if (instance()) engine::Log::Error("Windows", "\"{}\" is not a message dialog", type);
        return nullptr;
    }
    dialog->SetMessage(text);
    return dialog;
}

MessageDialog* WindowsManager::ShowMessage(const std::string& text, bool immediate) {
    WindowsManager* m = instance();
    return m ? m->ShowText("MessageDialog", text, immediate) : nullptr;
}

MessageDialog* WindowsManager::ShowError(const std::string& text, bool immediate) {
    WindowsManager* m = instance();
    return m ? m->ShowText("ErrorDialog", text, immediate) : nullptr;
}

void WindowsManager::HideWindow(Window* window, bool immediate) {
    WindowsManager* m = instance();
    if (!m || !window) return;
    window->Hide(immediate);
    auto& stack = m->openedWindows_;
    // Looked up after Hide, because a hide that finishes at once has already erased the entry
    // through DestroyWindow, and an iterator taken earlier would be invalid.
    auto it = std::find_if(stack.begin(), stack.end(), [window](const engine::Ref<Window>& w) { return w.get() == window; });
    if (it != stack.end()) stack.erase(it);
    OnWindowHide.Invoke(window, immediate);
}

void WindowsManager::HideAllWindows(bool immediate) {
    WindowsManager* m = instance();
    if (!m) return;
    // Hiding at once destroys windows while we walk: walk a copy of weak handles.
    std::vector<engine::Ref<Window>> stack = m->openedWindows_;
    for (auto& w : stack)
        if (Window* window = w.get()) window->Hide(immediate);
    // Also drops windows whose hide is still running; they remain in windows_ until it completes.
    m->openedWindows_.clear();
    OnAllWindowsHide.Invoke(immediate);
}

bool WindowsManager::IsWindowOpened(const std::string& type) { return GetOpenedWindow(type) != nullptr; }

Window* WindowsManager::GetOpenedWindow(const std::string& type) {
    WindowsManager* m = instance();
    if (!m) return nullptr;
    m->Prune();
    for (auto& w : m->openedWindows_)
        if (w->type == type) return w.get();
    return nullptr;
}

int WindowsManager::openedWindowsCount() {
    WindowsManager* m = instance();
    if (!m) return 0;
    m->Prune();
    return static_cast<int>(m->openedWindows_.size());
}

// The order is that of the stack, with the window the back key reaches last.
std::vector<Window*> WindowsManager::GetOpenedWindows() {
    std::vector<Window*> out;
    WindowsManager* m = instance();
    if (!m) return out;
    m->Prune();
    for (auto& w : m->openedWindows_) out.push_back(w.get());
    return out;
}

bool WindowsManager::isAllWindowsClosed() {
    WindowsManager* m = instance();
    // A covered screen counts as not closed, even when there is no manager.
    if (isScreenCovered()) return false;
    if (!m) return true;
    m->Prune();
    // Tests the map and not the stack, so a window still finishing its hide keeps this false.
    return m->windows_.empty();
}

// The caller holds the cover by keeping the token: the list has only a weak reference, so the
// cover ends when the last copy is released. With two tokens out, both must go. The stored value
// has no meaning.
std::shared_ptr<const void> WindowsManager::CoverScreen() {
    auto token = std::make_shared<int>(0);
    covers_.push_back(token);
    return token;
}

bool WindowsManager::isScreenCovered() {
    std::erase_if(covers_, [](const std::weak_ptr<const void>& w) { return w.expired(); });
    return !covers_.empty();
}

void WindowsManager::DestroyWindow(Window* window) {
    if (!window) return;
    if (WindowsManager* m = instance()) {
        // Matches by pointer and not by type, so only the entry of this very window is removed.
        for (auto it = m->windows_.begin(); it != m->windows_.end();)
            it = it->second.get() == window ? m->windows_.erase(it) : std::next(it);
        std::erase_if(m->openedWindows_, [window](const engine::Ref<Window>& w) { return w.get() == window; });
    }
    // Reached without a manager too, so the object is still destroyed then.
    engine::GameObject::Destroy(window->gameObject());
}
