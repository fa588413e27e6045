#pragma once
// PartsWindow: a window whose parts appear one after the other. The backdrop fades in over
// 0.3 s while, from the end of the frame, part i starts growing or fading in after the sum of
// the delays of the parts before it (0.04 s steps by default); the window's show completes when
// the last part's tween ends. Hiding walks the parts the same way at half the steps. The last
// part must be an Alpha or Scale part (a Simple one has no tween to wait for).
//
// Template fields: "background" (an object with an AlphaGroup), "parts" (list of objects with a
// WindowPart, in order; when absent, every WindowPart below the window in hierarchy order),
// plus the Window fields.
#include <vector>

#include "engine/Connection.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "ui/Window.h"
#include "ui/WindowPart.h"

class PartsWindow : public Window {
public:
    engine::Ref<engine::AlphaGroup> background;
    std::vector<engine::Ref<WindowPart>> parts;
    float showDuration = 0.3f;
    float hideDuration = 0.3f;

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void ShowWindow(bool immediate) override;
    void HideWindow(bool immediate) override;

private:
    engine::Coroutine ShowParts(bool immediate);
    std::vector<WindowPart*> liveParts() const;
    void StopAll();

    bool partsFromFields_ = false;
    engine::TweenHandle backgroundTween_;
    engine::CoroutineId showRoutine_ = 0;
    engine::ScopedConnection lastPart_;
};
