// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LockKeyState.h"

#include <windows.h>

#include <QKeyEvent>

namespace {

bool Toggled(int key) { return (::GetKeyState(key) & 1) != 0; }

}  // namespace

SLockKeyState QueryLockKeys() { return {Toggled(VK_CAPITAL), Toggled(VK_NUMLOCK), Toggled(VK_SCROLL)}; }

// GetKeyState answers as of the message being handled, which is the event's own moment.
SLockKeyState LockKeysFromEvent(const QKeyEvent&) { return QueryLockKeys(); }
