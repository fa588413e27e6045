#pragma once
// EventSystem: turns pointer input into events on widgets and scene objects. Whoever reads the
// device (the touch manager, a test, a replay) feeds it pointer downs, moves and ups in screen
// pixels (lower-left origin); it ray casts the canvases (topmost widget first) and then the
// colliders seen by the cameras, and calls the PointerHandler components it finds: press and
// release on the pressed object, click when the release is over the object that took the
// press, drags once the pointer moved dragThreshold pixels, enter and leave as the pointer
// crosses objects. Typed text and editing keys go to the focused input field.
// EventSystem::CurrentOrNull() is the most recently made live one.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;
class PointerHandler;

class EventSystem {
public:
    // The mouse's pointer id; fingers use their own ids (0, 1, ...). The mouse keeps its hover
    // after a release, a finger leaves when lifted.
    static constexpr int kMousePointer = -1;

    struct Hit {
        GameObject* object = nullptr;
        Vector3 worldPosition;
        bool ui = false;
    };

    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    static EventSystem* CurrentOrNull();

    float dragThreshold = 10.0f;

    void PointerDown(int pointerId, const Vector3& screen);
    void PointerMove(int pointerId, const Vector3& screen);
    void PointerUp(int pointerId, const Vector3& screen);
    // A pointer taken away without a release (the window lost focus): no click.
    void PointerCancel(int pointerId);

    void TextInput(const std::string& text);
    void KeyDown(InputField::Key key);

    // Widgets under the point, topmost first, then scene objects with colliders, nearest first.
    std::vector<Hit> RaycastAll(const Vector3& screen) const;
    bool IsPointerOverUI(const Vector3& screen) const;
    // The object a press at this point would go to (a press handler, else a click handler,
    // going up from the topmost hit), or nullptr.
    GameObject* PressTargetAt(const Vector3& screen) const;
    // Whether this pointer is down now.
    bool IsPressed(int pointerId) const { return pointers_.count(pointerId) && pointers_.at(pointerId).pressed; }

    void SetFocus(InputField* field);
    void ClearFocus(InputField* field);
    InputField* focused() const { return focused_.get(); }
    // Told true when a field takes the focus and false when it lets go (on-screen keyboards).
    std::function<void(bool)> onTextInputWanted;

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
        Ref<GameObject> hover;
    };
    void UpdateHover(Pointer& p, GameObject* top);
    void Release(Pointer& p, GameObject* top, bool allowClick);

    std::map<int, Pointer> pointers_;
    Ref<InputField> focused_;
    EventSystem* previous_;
};

}  // namespace engine
