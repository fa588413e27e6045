#include "app/IntroCamera.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

TIBERON_COMPONENT(IntroCamera);

void IntroCamera::OnEnable() { Fit(); }

// Windows can be resized on desktops, so the band follows the screen.
void IntroCamera::Update() { Fit(); }

void IntroCamera::Fit() {
    auto* camera = gameObject()->GetComponent<engine::Camera>();
    if (!camera) return;
    const engine::Screen& s = engine::Screen::Current();
    if (s.width() <= 0 || s.height() <= 0) return;
    float h = (static_cast<float>(s.width()) / kAspect) / static_cast<float>(s.height());
    if (h > 1.0f) h = 1.0f;  // a screen wider than 3:4 shows the band over its whole height
    camera->viewport = engine::Rect(0.0f, (1.0f - h) * 0.5f, 1.0f, h);
}
