// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drop-down lists wide enough to read: their longest entry (and the placeholder shown before a
// choice) whole in the combo's own font.

class QComboBox;

// Gives the combo the width its longest entry or placeholder needs, but at most `maxWidth`; its
// popup list shows the longest entry whole in any case, wider than the combo if need be. Call
// after the entries are in.
void FitComboToEntries(QComboBox& combo, int maxWidth = 16777215);
