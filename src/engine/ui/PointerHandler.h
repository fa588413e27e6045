#pragma once
// PointerHandler: mix-in for components that react to pointers, on widgets and on scene objects
// with colliders alike. The event system sends each event to the first object, going up from
// the hit object, that has a handler taking it (a component says so with Handles...).
#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual bool HandlesPress() const { return false; }   // OnPointerDown, OnPointerUp
    virtual bool HandlesClick() const { return false; }   // OnPointerClick
    virtual bool HandlesDrag() const { return false; }    // OnBeginDrag, OnDrag, OnEndDrag
    virtual bool HandlesHover() const { return false; }   // OnPointerEnter, OnPointerExit

    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
};

}  // namespace engine
