#pragma once
// EditorBack: the plane behind everything in the editor. A press on it (not through a widget)
// is announced, which clears the selection and ends a pick, and dragging it pans the editor
// camera so that the plane follows the finger. While two scene fingers are down the camera
// pinches instead (EditorCamera), so the plane does not pan under them.
#include "editor/EditorFinger.h"
#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/ui/PointerHandler.h"

class EditorBack : public engine::Component, public engine::PointerHandler {
public:
    // Raised by a press and by its release (OnPointerDown and OnPointerUp themselves are the
    // pointer handler's).
    engine::CallbackList<> OnPointerDownEvent;
    engine::CallbackList<> OnPointerUpEvent;

    bool down = false;         // pressed and not yet released
    bool drag = false;         // panning
    engine::Vector3 prevPos;   // the finger's screen position at the last step
    engine::Vector3 position;  // the camera position being built

    bool HandlesPress() const override { return true; }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    void Update() override;

private:
    EditorFinger finger_;
};
