/*
 * Makes the widgets the statistics windows are built from: captions, figure boxes, the Scan
 * History button, the clickable logo and the two design faces. Each maker creates its widget on
 * the given parent, sets its place and font, colours its background through setBackColor and hands
 * the pointer back for the window to keep.
 */
#include "stats/stat_controls.h"

#include "app/form_controls.h"
#include "app/guard.h"
#include "app/picture_button.h"
#include "app/shell.h"
#include "app/ui.h"

#include <QLabel>
#include <QLineEdit>

QLabel* makeCaption(QWidget* parent, const QString& name, const QString& text, const QRect& place, uint32_t back,
                    const QFont& font, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    // Plain text, so a caption is never read as rich text, whatever characters it holds.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    label->setFont(font);
    setBackColor(label, back);
    return label;
}

QLineEdit* makeFigureBox(QWidget* parent, const QString& name, const QRect& place, uint32_t back, const QFont& font,
                         Qt::Alignment alignment)
{
    QLineEdit* box = makeFlatDisplayBox(parent, name, place, alignment);
    box->setTextMargins(0, 0, 0, 0);
    box->setFont(font);
    setBackColor(box, back);
    // A figure wider than its box is set in a narrower face, not scrolled to its last digits.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { fitText(box); });
    return box;
}

QPushButton* makeScanButton(QWidget* parent, const QRect& place, uint32_t back, const QFont& font)
{
    // Every scan button gets the object name Command1, the name both windows keep it under.
    auto* button = new CaptionButton(parent, QStringLiteral("Command1"), QStringLiteral("Scan History"), place);
    button->setFont(font);
    setBackColor(button, back);
    return button;
}

ClickablePicture* makeLogoLink(QWidget* window, int leftTwips, int topTwips)
{
    ClickablePicture* logo = makeLogo(window, leftTwips, topTwips);
    // The lambda holds the window, so the home page is opened for the window that owns the logo.
    onEvent(logo, &ClickablePicture::clicked, window, [window] { OpenHomePage(window); });
    return logo;
}

QFont arial(double points, bool bold) { return designFont(QStringLiteral("Arial"), points, bold); }
QFont msSansSerif(double points, bool bold) { return designFont(QStringLiteral("MS Sans Serif"), points, bold); }

