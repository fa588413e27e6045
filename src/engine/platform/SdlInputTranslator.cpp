/*
 * Routes one SDL event at a time to the matching InputState call, with Feed as the entry point.
 * Positions are converted with the sizes last given to SetSizes, so those must be current before
 * events are fed. Apart from the sizes, the finger map is the only state kept between events: a
 * press adds an entry, a motion looks it up and a lift removes it.
 */
#include "engine/platform/SdlInputTranslator.h"

#include <algorithm>

#include <SDL.h>

namespace engine {

// The floor of 1 keeps MousePoint from dividing by zero when a size of 0 is passed in.
void SdlInputTranslator::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
    pixelWidth_ = std::max(1, pixelWidth);
    pixelHeight_ = std::max(1, pixelHeight);
}

Vector3 SdlInputTranslator::MousePoint(int x, int y) const {
    const float sx = static_cast<float>(pixelWidth_) / windowWidth_;
    const float sy = static_cast<float>(pixelHeight_) / windowHeight_;
    // SDL's y grows downwards, hence the subtraction. With a 400x300 window and 800x600 pixels,
    // the point (100, 50) becomes (200, 500).
    return {x * sx, pixelHeight_ - y * sy, 0.0f};
}

Vector3 SdlInputTranslator::FingerPoint(float x, float y) const {
    return {x * pixelWidth_, (1.0f - y) * pixelHeight_, 0.0f};
}

int SdlInputTranslator::FingerIndex(int64_t sdlFinger, bool create) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    // Motions and lifts do not create entries, so a finger whose press was never fed yields -1 and
    // Feed drops its event.
    if (!create) return -1;
    // With fingers 0 and 1 down, lifting 0 frees that number: the next finger gets 0 while the
    // other stays 1.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&id](const auto& f) { return f.second == id; })) ++id;
    fingers_[sdlFinger] = id;
    return id;
}

bool SdlInputTranslator::Feed(const SDL_Event& e, InputState& state) {
    switch (e.type) {
        case SDL_FINGERDOWN:
            state.FingerDown(FingerIndex(e.tfinger.fingerId, true), FingerPoint(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERMOTION: {
            int id = FingerIndex(e.tfinger.fingerId, false);
            if (id >= 0) state.FingerMove(id, FingerPoint(e.tfinger.x, e.tfinger.y));
            return true;
        }
        case SDL_FINGERUP: {
            int id = FingerIndex(e.tfinger.fingerId, false);
            if (id >= 0) {
                state.FingerUp(id, FingerPoint(e.tfinger.x, e.tfinger.y));
                // Frees the number only after the lift is reported; a stale entry would keep it
                // taken.
                fingers_.erase(e.tfinger.fingerId);
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            state.MouseMove(MousePoint(e.motion.x, e.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Moves first, so the button changes at the event's own position even if no motion
            // event preceded it.
            state.MouseMove(MousePoint(e.button.x, e.button.y));
            const int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                               : e.button.button == SDL_BUTTON_RIGHT ? 1
                               : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                      : -1;
            state.MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        case SDL_MOUSEWHEEL:
            state.MouseWheel(e.wheel.preciseY);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeats are dropped yet still count as handled, so a held key reports a single
            // press. Unmapped keys are passed on as None.
            if (e.key.repeat == 0) state.Key(MapKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            return true;
        case SDL_TEXTINPUT:
            state.Text(e.text.text);
            return true;
        default:
            return false;
    }
}

KeyCode SdlInputTranslator::MapKey(int32_t k) {
    // These three ranges rely on KeyCode listing its letters, digits and function keys
    // consecutively, as SDL does: SDLK_c is A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PERIOD:
        case SDLK_KP_PERIOD: return KeyCode::Period;
        default: return KeyCode::None;
    }
}

}  // namespace engine
