#include "app/picture_button.h"

#include "app/artwork.h"

#include <QMouseEvent>

QPushButton* makePictureButton(QWidget* parent, const QString& name, const QPixmap& picture, const QString& tooltip,
                               const QRect& geometry)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size().boundedTo(geometry.size() - QSize(4, 4)));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setCursor(art::pointingHand());
    return button;
}

ClickablePicture::ClickablePicture(QWidget* parent, const QString& name, const QPixmap& picture,
                                   const QString& accessibleName)
    : QLabel(parent)
{
    setObjectName(name);
    setPixmap(picture);
    setAccessibleName(accessibleName);
    setCursor(art::pointingHand());
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

QLabel* makePicture(QWidget* parent, const QString& name, const QPixmap& picture, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setPixmap(picture);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
