/*
 * Shows CR LF-ended text as one list row per line through a string-list model, with selection,
 * editing and focus all turned off, and keeps the whole text for text().
 */
#include "stats/gap_list_box.h"

#include "app/ui.h"

#include <QStringListModel>

GapListBox::GapListBox(QWidget* parent, const QString& name, const QRect& place, uint32_t back, const QFont& font)
    : QListView(parent), lines_(new QStringListModel(this))
{
    setObjectName(name);
    setGeometry(place);
    setFont(font);
    setModel(lines_);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackColor(this, back);
    setForeColor(this, colours::Black);
}

void GapListBox::setText(const QString& text)
{
    text_ = text;
    // For example, "4\r\n7\r\n" splits into "4", "7" and an empty piece, which the next step
    // drops, giving two rows; empty text gives no rows.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the last line's end
    lines_->setStringList(lines);
}
