// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of the Caps, Num and Scroll Lock keys, where the platform lets us read it.

#include <optional>

class QKeyEvent;

struct SLockKeyState {
    std::optional<bool> caps;
    std::optional<bool> num;
    std::optional<bool> scroll;
};

// Asks the window system (X11 or Windows); every key is unknown elsewhere.
SLockKeyState QueryLockKeys();
// What a key event tells: on X11 its native modifier mask carries Caps and Num Lock; Windows
// answers for the moment the event is handled.
SLockKeyState LockKeysFromEvent(const QKeyEvent& event);
