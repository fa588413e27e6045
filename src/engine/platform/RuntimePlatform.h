#pragma once
// RuntimePlatform: which kind of system the game was built for, for the few choices that
// depend on it (phones and tablets are driven by touch, desktops by the mouse).

namespace engine {

enum class RuntimePlatform { Linux, Windows, MacOS, Android, IPhone, Other };

constexpr RuntimePlatform CurrentRuntimePlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    return RuntimePlatform::IPhone;
#elif defined(__APPLE__)
    return RuntimePlatform::MacOS;
#elif defined(_WIN32)
    return RuntimePlatform::Windows;
#elif defined(__linux__)
    return RuntimePlatform::Linux;
#else
    return RuntimePlatform::Other;
#endif
}

}  // namespace engine
