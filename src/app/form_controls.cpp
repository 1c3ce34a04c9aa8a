/*
 * Paints the two controls the header declares. CaptionButton lets the style draw the button with
 * no text, then draws its own caption word-wrapped and centred in the contents area. LineShape
 * sizes itself to the box around its end points, padded by the pen width, and draws between points
 * kept relative to that box.
 */
#include "app/form_controls.h"

#include "app/ui.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

CaptionButton::CaptionButton(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setAutoDefault(true); // Enter presses the button that has the focus
}

void CaptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear(); // the style draws the button; the caption is drawn wrapped below
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(1, 0, -1, 0);
    p.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), text(), QPalette::ButtonText);
}

LineShape::LineShape(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, uint32_t colour, int width)
    : QWidget(parent), colour_(colour), width_(width)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint a(tw(x1), tw(y1)), b(tw(x2), tw(y2));
    // Padding by the width on every side keeps a thick pen inside the widget: ends at (10,10) and
    // (50,10) with width 2 give the box (8,8)-(52,12).
    const QRect box = QRect(a, b).normalized().adjusted(-width, -width, width, width);
    setGeometry(box);
    from_ = a - box.topLeft();
    to_ = b - box.topLeft();
}

void LineShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, width_ == 1 && from_.x() != to_.x() && from_.y() != to_.y());
    p.setPen(QPen(colourFromBgr(colour_), width_, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from_, to_);
}
