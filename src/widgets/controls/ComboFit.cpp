// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/controls/ComboFit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

// The placeholder's width is the starting point, so a combo with no entries still fits its
// placeholder. Each entry can only widen that.
void FitComboToEntries(QComboBox& combo, int maxWidth)
{
    const QFontMetrics metrics = combo.fontMetrics();
    int textWidth = metrics.horizontalAdvance(combo.placeholderText());
    for (int i = 0; i < combo.count(); ++i)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(combo.itemText(i)));

    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    // The style adds frame, arrow and padding around a text area of textWidth × line height. Only
    // the combo's minimum width is capped at maxWidth; the popup below is not.
    const QSize needed =
        combo.style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(textWidth, metrics.height()), &combo);
    combo.setMinimumWidth(std::min(needed.width(), maxWidth));

    // The entries' margins on both sides, and room for the scroll bar of a long list.
    QAbstractItemView* popup = combo.view();
    // Each side gets the style's focus-frame margin plus 6 pixels. The scroll bar's width counts
    // only when there are more entries than the popup shows at once.
    const int margins = 2 * (popup->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, popup) + 6);
    const int scrollBar = combo.count() > combo.maxVisibleItems() ? popup->verticalScrollBar()->sizeHint().width() : 0;
    popup->setMinimumWidth(textWidth + margins + scrollBar + 2 * popup->frameWidth());
}
