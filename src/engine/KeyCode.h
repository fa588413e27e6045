#pragma once
// KeyCode: the keys the game and its tools react to. The device's back button arrives as
// Escape, so one key means "back" on every platform.
namespace engine {

enum class KeyCode {
    Unknown,
    Escape,
    Space,
    Return,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Up,
    Down,
    LeftShift,
    LeftAlt,
    LeftControl,
    F1,
    F2,
    F3,
    F4,
    Count
};

}  // namespace engine
