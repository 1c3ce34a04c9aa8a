/*
 * Builds picture widgets on a parent, each with a name, picture and pointer set up front; the
 * clickable kind turns a left-button release into its clicked signal, and the logo is one of these
 * placed in twips.
 */
#include "app/picture_button.h"

#include "app/artwork.h"
#include "app/ui.h"

#include <QMouseEvent>

QPushButton* makePictureButton(QWidget* parent, const QString& name, const QPixmap& picture, const QString& tooltip,
                               const QRect& geometry)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setIcon(QIcon(picture));
    // The icon keeps its own size unless it exceeds the button less 2 pixels a side; a 40x40
    // picture in a 30x30 button shows at 26x26.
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
    // A click counts only when the left button is released inside the picture, so moving off
    // before releasing cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

QLabel* makePicture(QWidget* parent, const QString& name, const QPixmap& picture, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setPixmap(picture);
    // Mouse events pass through to whatever lies beneath the picture.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

ClickablePicture* makeLogo(QWidget* parent, int leftTwips, int topTwips)
{
    auto* logo = new ClickablePicture(parent, QStringLiteral("Picture1"), art::logo(), QStringLiteral("Help and home page"));
    logo->setGeometry(twRect(leftTwips, topTwips, 495, 495));
    setBackColor(logo, colours::Blue);
    return logo;
}
