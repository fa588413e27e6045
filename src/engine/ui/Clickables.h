#pragma once
// Clickables: the objects a finger could press on screen right now, the way a scripted run or a
// test looks for "the play button": active widgets and collider objects with a handler for
// presses or clicks (buttons only while interactable), whose centre is on screen and not
// covered by anything else (the event system's ray cast at that point reaches them).
#include <string>
#include <vector>

#include "engine/Rect.h"
#include "engine/Vector3.h"

namespace engine {

class EventSystem;
class GameObject;
class Screen;

class Clickables {
public:
    struct Item {
        GameObject* object = nullptr;
        Rect rect;       // screen pixels, origin at the top left (as in a screenshot)
        Vector3 centre;  // screen pixels, origin at the top left
    };

    // Every clickable object, in hierarchy order; with `under`, only that object's subtree.
    static std::vector<Item> OnScreen(const EventSystem& events, const Screen& screen, GameObject* under = nullptr);
    // Those named `name`.
    static std::vector<Item> Named(const EventSystem& events, const Screen& screen, const std::string& name);
};

}  // namespace engine
