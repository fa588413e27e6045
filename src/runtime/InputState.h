#pragma once
// InputState: an Off input holds runners; an On input lets them through link 0.
enum class InputState : int { Off = 0, On = 1 };
