// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lists the texts a window shows cut: a label, button, check box, tab or column title narrower
// than its text, a box too narrow for its invitation, a wrapped label too low for its lines. The
// columns are measured as the readable-dialogs test measures them (the title and the header's
// margins); the others by their own font and the room their style keeps around the text.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

namespace cuttext {

inline QString Shown(QString text)
{
    text.remove(QLatin1Char('&'));
    return text.section(QLatin1Char('\t'), 0, 0);
}

inline QString Name(const QWidget& widget, const QString& text)
{
    return QStringLiteral("%1 \"%2\": %3")
        .arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName(), text);
}

inline void CheckHeader(const QHeaderView& header, QStringList& cut)
{
    if (header.orientation() != Qt::Horizontal || !header.isVisibleTo(header.window()))
        return;
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section))
            continue;
        const QString title = header.model()->headerData(section, Qt::Horizontal).toString();
        if (header.sectionSize(section) < header.fontMetrics().horizontalAdvance(title) + 2 * margin)
            cut << Name(*header.parentWidget(), QStringLiteral("column %1 \"%2\"").arg(section).arg(title));
    }
}

}  // namespace cuttext

inline QStringList CutTexts(QWidget& root)
{
    using namespace cuttext;
    QStringList cut;
    const auto visible = [&root](const QWidget* widget) { return widget->isVisibleTo(&root); };
    for (QLabel* label : root.findChildren<QLabel*>()) {
        const QString text = Shown(label->text());
        if (!visible(label) || text.isEmpty() || label->textFormat() == Qt::RichText)
            continue;
        const int room = label->contentsRect().width() - 2 * label->margin();
        const bool whole = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                             : room >= label->fontMetrics().horizontalAdvance(text);
        if (!whole)
            cut << Name(*label, text);
    }
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        const QString text = Shown(button->text());
        if (!visible(button) || text.isEmpty() || qobject_cast<QToolButton*>(button))
            continue;
        // A button's text and the style's room around it; a check box's box and its spacing.
        int need = button->fontMetrics().horizontalAdvance(text);
        if (qobject_cast<QCheckBox*>(button))
            need = button->sizeHint().width();
        else
            need += button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                    2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        if (button->width() < need)
            cut << Name(*button, text);
    }
    for (QTabBar* tabs : root.findChildren<QTabBar*>()) {
        if (!visible(tabs))
            continue;
        const int room = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            const QString text = Shown(tabs->tabText(i));
            if (tabs->tabRect(i).width() < tabs->fontMetrics().horizontalAdvance(text) + room)
                cut << Name(*tabs, text);
        }
    }
    for (QLineEdit* box : root.findChildren<QLineEdit*>()) {
        if (!visible(box) || box->placeholderText().isEmpty() || !box->text().isEmpty())
            continue;
        if (box->width() < box->fontMetrics().horizontalAdvance(box->placeholderText()) + 8)
            cut << Name(*box, box->placeholderText());
    }
    for (QComboBox* combo : root.findChildren<QComboBox*>()) {
        if (!visible(combo) || combo->currentIndex() >= 0 || combo->placeholderText().isEmpty())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect shown =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        if (shown.width() < combo->fontMetrics().horizontalAdvance(combo->placeholderText()))
            cut << Name(*combo, combo->placeholderText());
    }
    for (QHeaderView* header : root.findChildren<QHeaderView*>())
        CheckHeader(*header, cut);
    return cut;
}
