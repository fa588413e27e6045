#pragma once
// DelayKind: how long a window part holds back the parts after it: not at all, the common
// 0.04 s step, or a part's own delay.
enum class DelayKind { None = 0, Common = 1, Custom = 2 };
