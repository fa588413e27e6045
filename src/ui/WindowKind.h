#pragma once
// WindowKind: which layer a window opens in. Dialogs draw in front of every window, so a
// dialog can be put over an open window.
enum class WindowKind { Window = 0, Dialog = 1 };
