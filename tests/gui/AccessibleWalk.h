// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Walks a window's QAccessible tree as a screen reader does and lists the interactive controls that
// carry no name. Entries of lists and cells of tables are their views' items, named by their text,
// and are not walked; hidden objects (a closed combo's list) are left out.

#include <QAccessible>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>

inline QStringList UnnamedControls(QWidget& root)
{
    static const QSet<QAccessible::Role> kInteractive = {
        QAccessible::PushButton,  QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::SpinBox, QAccessible::Slider,     QAccessible::List,
        QAccessible::Table,       QAccessible::Tree,     QAccessible::PageTabList, QAccessible::PageTab,
        QAccessible::ButtonMenu,  QAccessible::MenuItem, QAccessible::ButtonDropDown};
    QStringList unnamed;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node || !node->isValid() || node->state().invisible)
            return;
        const QAccessible::Role role = node->role();
        if (kInteractive.contains(role) && node->text(QAccessible::Name).trimmed().isEmpty()) {
            const QObject* object = node->object();
            unnamed << QStringLiteral("%1 \"%2\" (role 0x%3)")
                           .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("?"),
                                object ? object->objectName() : QString())
                           .arg(static_cast<int>(role), 0, 16);
        }
        if (role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree)
            return;
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(&root));
    return unnamed;
}
