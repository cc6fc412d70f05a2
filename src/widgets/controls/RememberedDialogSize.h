// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dialog the player can resize opens at the size he last gave it: kept in the user's profile
// ("Orvane"/"TarnEdit", Dialogs/KEY), never smaller than the dialog's layout needs nor larger
// than the screen.

#include <QString>

class QDialog;

// Gives the dialog its remembered size now (call once its layout is built) and remembers the
// size it has when it closes, if the player changed it.
void UseRememberedSize(QDialog& dialog, const QString& key);
