#pragma once
// TouchManager: the game's one input component. Once a frame it makes one list of touches,
// from the device's fingers or, without a touch screen, from the mouse (one finger; with Left
// Alt pressed before the button, a second finger mirrored about the Alt point; Left Shift
// while dragging moves both fingers together). From the touches that began outside every
// widget (the scene touches) it recognises taps, one-finger drags and two-finger zoom/pan.
// It also feeds the engine's event system, so widgets and scene colliders hear presses.
#include <map>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/platform/Touch.h"
#include "engine/ui/EventSystem.h"
#include "input/DragGesture.h"
#include "input/PointerEventsFeed.h"
#include "input/TapGesture.h"
#include "input/ZoomGesture.h"

class TouchManager : public engine::Component {
public:
    static engine::CallbackList<const TapGesture&> OnTap;
    static engine::CallbackList<const DragGesture&> OnDrag;
    static engine::CallbackList<const ZoomGesture&> OnZoom;

    // The live manager; made on a new object "TouchManager" when there is none.
    static TouchManager& instance();
    // This frame's touches, and those of them that belong to the scene (read them within the frame).
    static const std::vector<engine::Touch>& touches() { return instance()._touches; }
    static const std::vector<engine::Touch>& sceneTouches() { return instance()._sceneTouches; }
    // True: the device's fingers; false: the mouse emulation.
    static bool touchDevice() { return touchDevice_; }
    static void SetTouchDevice(bool value) { touchDevice_ = value; }

    // Whether a widget is under the pointer (the mouse, or where the last finger is).
    static bool IsPointerOverUIObject();
    static bool IsPointerOverUIObject(const engine::Vector3& position);
    // The widgets under the pointer, topmost first; empty without an event system.
    static std::vector<engine::EventSystem::Hit> GetUIObjectUnderPointer();
    static std::vector<engine::EventSystem::Hit> GetUIObjectUnderPointer(const engine::Vector3& position);

    bool simulateTouches = true;  // kept for templates; nothing reads it

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EmulateTouches();
    void AddEmulatedFingers(const engine::Vector3& mouse, engine::TouchPhase phase);
    void AddTouch(int fingerId, const engine::Vector3& position, engine::TouchPhase phase);
    void ProcessSceneTouches();

    static engine::Ref<TouchManager> instance_;
    static bool touchDevice_;

    std::vector<engine::Touch> _touches;
    std::vector<engine::Touch> _sceneTouches;
    std::map<int, TapGesture> taps;
    bool touched = false;
    bool multitouch = false;
    engine::Vector3 firstTouch;
    engine::Vector3 secondTouch;
    engine::Vector3 touchesCenter;
    PointerEventsFeed pointerFeed_;
};
