// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's value boxes (a dialog grid's in-place box, the general dialog's 头像): they take
// decimal digits only, and a value outside its field's range is refused with a message that
// names the range, never cut or clamped. The rule itself is the Qt-free CheckTypedValue.

#include <QString>

#include <cstdint>

#include "savedata/ValueRange.h"

class QLineEdit;
class QWidget;

// Lets the box take digits only, as they are typed or pasted.
void MakeDigitsOnly(QLineEdit& box);

// Text typed into a box for a field with this range (BoxRange of it is what the box can enter):
// the value in `value` and an empty text, or what is wrong with it, naming `label` and the range.
QString CheckValueBox(const QString& label, const QString& text, SValueRange field, int64_t& value);

// Tells why what was typed is refused: a warning over `parent` with one button, 确定.
void ShowRefusal(QWidget* parent, const QString& title, const QString& problem);
