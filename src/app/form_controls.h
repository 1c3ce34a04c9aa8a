#pragma once
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <cstdint>

// A command button whose caption wraps onto more lines where it is wider than the button.
class CaptionButton : public QPushButton {
    Q_OBJECT
public:
    CaptionButton(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A line shape: a straight line between two points of its parent (in twips), in a colour
// (0x00BBGGRR) and a pixel width. It takes no clicks.
class LineShape : public QWidget {
    Q_OBJECT
public:
    LineShape(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, uint32_t colour, int width);

    // The end points in the parent's pixels.
    QPoint from() const { return pos() + from_; }
    QPoint to() const { return pos() + to_; }
    uint32_t colour() const { return colour_; }
    int lineWidth() const { return width_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_, to_; // in the widget
    uint32_t colour_;
    int width_;
};

// Option buttons and check boxes are drawn as one coloured band: a click anywhere on the band
// acts on the control, not only on its indicator and caption. Keyboard use is unchanged.
template <typename Button>
class BandButton : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};
using OptionButton = BandButton<QRadioButton>;
using CheckBox = BandButton<QCheckBox>;
