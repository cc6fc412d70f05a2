// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/controls/ValueBox.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpressionValidator>

void MakeDigitsOnly(QLineEdit& box)
{
    // The pattern accepts the empty text and digits only, so signs, spaces and separators never
    // reach the box. The range is checked later, by CheckValueBox.
    box.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), &box));
}

QString CheckValueBox(const QString& label, const QString& text, SValueRange field, int64_t& value)
{
    // The check uses BoxRange of the field, what the box can enter. `value` is set from the check
    // even when a problem text comes back, so callers look at the text first.
    const SValueRange range = BoxRange(field);
    const std::string typed = text.toStdString();
    const SValueCheck check = CheckTypedValue(typed, range);
    value = check.value;
    return QString::fromStdString(TypedValueProblemText(check, label.toStdString(), typed, range));
}

void ShowRefusal(QWidget* parent, const QString& title, const QString& problem)
{
    // No standard buttons, only the translated 确定, made the default so Enter closes the box.
    QMessageBox box(QMessageBox::Warning, title, problem, QMessageBox::NoButton, parent);
    box.setDefaultButton(box.addButton(QCoreApplication::translate("ValueBox", "确定"), QMessageBox::AcceptRole));
    box.exec();
}
