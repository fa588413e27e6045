#include "engine/platform/SdlEventPump.h"

#include <SDL.h>

#include "engine/Input.h"

namespace engine::platform {
namespace {

KeyCode ToKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_F1: return KeyCode::F1;
        case SDLK_F2: return KeyCode::F2;
        case SDLK_F3: return KeyCode::F3;
        case SDLK_F4: return KeyCode::F4;
        default: return KeyCode::Unknown;
    }
}

int ToButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

bool SdlEventPump::Pump(Input& input, int outputWidth, int outputHeight) {
    input.BeginFrame();
    // Window coordinates to output pixels (they differ on high-density screens).
    float sx = 1.0f, sy = 1.0f;
    if (window_) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (ww > 0 && wh > 0) {
            sx = static_cast<float>(outputWidth) / static_cast<float>(ww);
            sy = static_cast<float>(outputHeight) / static_cast<float>(wh);
        }
    }
    const float h = static_cast<float>(outputHeight);
    auto mouse = [&](int x, int y) { return Vector3(x * sx, h - y * sy, 0.0f); };
    auto finger = [&](float x, float y) {
        return Vector3(x * static_cast<float>(outputWidth), h - y * h, 0.0f);
    };

    bool running = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: running = false; break;
            case SDL_KEYDOWN:
                if (!e.key.repeat) input.PressKey(ToKey(e.key.keysym.sym));
                break;
            case SDL_KEYUP: input.ReleaseKey(ToKey(e.key.keysym.sym)); break;
            case SDL_TEXTINPUT: input.AddText(e.text.text); break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) input.MoveMouse(mouse(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID)
                    input.PressMouse(ToButton(e.button.button), mouse(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID)
                    input.ReleaseMouse(ToButton(e.button.button), mouse(e.button.x, e.button.y));
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which != SDL_TOUCH_MOUSEID) input.Scroll(e.wheel.preciseY);
                break;
            case SDL_FINGERDOWN: input.TouchDown(e.tfinger.fingerId, finger(e.tfinger.x, e.tfinger.y)); break;
            case SDL_FINGERMOTION: input.TouchMove(e.tfinger.fingerId, finger(e.tfinger.x, e.tfinger.y)); break;
            case SDL_FINGERUP: input.TouchUp(e.tfinger.fingerId, finger(e.tfinger.x, e.tfinger.y)); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) running = false;
                break;
            default: break;
        }
    }
    return running;
}

}  // namespace engine::platform
