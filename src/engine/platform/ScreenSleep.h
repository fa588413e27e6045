#pragma once
// ScreenSleep: whether the device may dim and lock its screen while the game runs. Screens
// that play by themselves (the intro, a level) keep it awake and give back the setting they
// found when they leave. On desktops this is the screen saver.
namespace engine::platform {

class ScreenSleep {
public:
    static constexpr int kNeverSleep = -1;      // the screen stays on
    static constexpr int kSystemSetting = -2;   // the device's own timeout

    static int timeout();
    // kNeverSleep or kSystemSetting; other values are taken as the system setting.
    static void SetTimeout(int timeout);
};

}  // namespace engine::platform
