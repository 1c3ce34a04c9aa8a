/*
 * Keeps a drawing in an off-screen image the size of the widget's inner area; drawLine and clear
 * change the image and schedule a repaint, and paintEvent copies it inside a sunken frame.
 */
#include "app/picture_box.h"

#include "app/ui.h"

#include <QPainter>
#include <qdrawutil.h>
#include <cmath>

PictureBox::PictureBox(QWidget* parent, const QString& name, const QRect& geometry, uint32_t backColor)
    : QWidget(parent), backColor_(backColor)
{
    setObjectName(name);
    setGeometry(geometry);
    // The image is the widget less Border on every side, so a 100x60 widget gets a 96x56 image.
    image_ = QImage(geometry.size() - QSize(2 * Border, 2 * Border), QImage::Format_RGB32);
    bottomRight_ = QPointF(image_.width(), image_.height());
    clear();
}

void PictureBox::setScale(QPointF topLeft, QPointF bottomRight)
{
    topLeft_ = topLeft;
    bottomRight_ = bottomRight;
}

QPoint PictureBox::toPixel(QPointF user) const
{
    // Each axis maps linearly from the user corners to the image; with topLeft (0,10), bottomRight
    // (10,0) and height 100, y=2 gives (2-10)*100/(0-10) = 80, so y grows upwards.
    const double x = (user.x() - topLeft_.x()) * image_.width() / (bottomRight_.x() - topLeft_.x());
    const double y = (user.y() - topLeft_.y()) * image_.height() / (bottomRight_.y() - topLeft_.y());
    return {int(std::lround(x)), int(std::lround(y))};
}

void PictureBox::drawLine(QPointF from, QPointF to)
{
    QPainter p(&image_);
    p.setPen(QPen(colourFromBgr(drawColor_), drawWidth_, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(toPixel(from), toPixel(to));
    update();
}

void PictureBox::clear()
{
    image_.fill(colourFromBgr(backColor_));
    update();
}

void PictureBox::refresh() { repaint(); }

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(Border, Border, image_);
    qDrawShadePanel(&p, rect(), palette(), true, Border);
}
