/*
 * Keeps effect names as compile-time strings for SoundManager::PlaySoundFX, which uses the name
 * both to build the clip path and as the key of its cache.
 */
#pragma once
// SoundFX: the names of the game's sound effects, each a clip "Sound/" + name.

struct SoundFX {
    // SoundManager does not treat this name specially: playing it would look for a clip
    // "Sound/none".
    static constexpr const char* None = "none";
    // The intro plays "tap" and "bit_collect" as plain strings, so a change to this value or to
    // BitCollect has to be made there too.
    static constexpr const char* ButtonTap = "tap";
    static constexpr const char* Scroll = "scroll";
    static constexpr const char* BitCollect = "bit_collect";
    // SoundManager adds nothing after a name, so an ending for a value with a trailing underscore
    // has to be joined on before the call.
    static constexpr const char* BitShow = "bit_show_";
    static constexpr const char* BitHide = "bit_hide_";
    static constexpr const char* GlitchCollect = "glitch_collect";
    static constexpr const char* GlitchShow = "glitch_show_";
    static constexpr const char* GlitchHide = "glitch_hide_";
    static constexpr const char* BatteryCollect = "battery_collect";
    // The hero picking up a battery plays this and BatteryCollect together.
    static constexpr const char* CollectBattery = "collect_battery";
    // Equal strings share one cached clip.
    static constexpr const char* ManualCondition = "manual_condition";
    static constexpr const char* ManualInput = "manual_condition";  // same sound as ManualCondition
    static constexpr const char* ActionSwitch = "action_switch";
    static constexpr const char* ActionSpeedUp = "action_speedup";
    static constexpr const char* ActionSpeedDown = "action_speeddown";
    static constexpr const char* ActionEmit = "action_emit";
    static constexpr const char* LoopCountdown = "loop_countdown";
    static constexpr const char* ParallelMerge = "parallel_merge";
    static constexpr const char* ParallelDivide = "parallel_divide";
    static constexpr const char* TaskCounting = "task_counting";
    static constexpr const char* TaskWin = "task_win";
    static constexpr const char* TaskLose = "task_lose";
};
