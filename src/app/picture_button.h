#pragma once
#include <QLabel>
#include <QPushButton>

// A picture button: picture, tooltip, accessible name and the pointing-hand pointer.
QPushButton* makePictureButton(QWidget* parent, const QString& name, const QPixmap& picture, const QString& tooltip,
                               const QRect& geometry);

// A picture that reacts to a click (the logo link), with the pointing-hand pointer.
class ClickablePicture : public QLabel {
    Q_OBJECT
public:
    ClickablePicture(QWidget* parent, const QString& name, const QPixmap& picture, const QString& accessibleName);
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The logo that links to the home page: a 495-twip square on the windows' blue, at a place in twips.
ClickablePicture* makeLogo(QWidget* parent, int leftTwips, int topTwips);

// A plain picture with no events.
QLabel* makePicture(QWidget* parent, const QString& name, const QPixmap& picture, const QRect& geometry);
