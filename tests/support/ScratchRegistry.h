// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// On Windows the user profile (QSettings' native format) is the registry under HKEY_CURRENT_USER,
// which QSettings::setPath does not move, and tests running side by side would share it with each
// other and with the user. This points the process's HKEY_CURRENT_USER at a key of its own, removed
// when the process ends. Elsewhere the profile is a file and there is nothing to do.

void UseScratchUserRegistry();
