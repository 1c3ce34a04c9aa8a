#pragma once
#include <QFont>
#include <QString>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QRect;
class QWidget;
class ClickablePicture;

// The controls the three statistics windows are built of.

// A caption label; it wraps onto more lines where it is narrower than its text.
QLabel* makeCaption(QWidget* parent, const QString& name, const QString& text, const QRect& place, uint32_t back,
                    const QFont& font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// A borderless display box for one figure; a figure too wide for it is set in a narrower face.
QLineEdit* makeFigureBox(QWidget* parent, const QString& name, const QRect& place, uint32_t back, const QFont& font,
                         Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// "Scan History", drawn in its own colour.
QPushButton* makeScanButton(QWidget* parent, const QRect& place, uint32_t back, const QFont& font);

// The logo `Picture1` at a place in twips; a click opens the home page, nothing else.
ClickablePicture* makeLogoLink(QWidget* window, int leftTwips, int topTwips);

// The face used by the figures and most captions.
QFont arial(double points = 8.25, bool bold = false);
QFont msSansSerif(double points = 8.25, bool bold = false);

