#pragma once
// ShowingKind: how a window part appears: left as it is, faded in, or grown from nothing.
enum class ShowingKind { Simple = 0, Alpha = 1, Scale = 2 };
