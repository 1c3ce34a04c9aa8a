#pragma once
#include <QImage>
#include <QPointF>
#include <QWidget>
#include <cstdint>

// A picture box that keeps its drawing: an image of its inner area (inside a sunken border),
// shown on every repaint. Lines are drawn in user coordinates: the corners of the inner area
// are given by setScale, y may grow upwards. Colours are 0x00BBGGRR.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QString& name, const QRect& geometry, uint32_t backColor);

    // User coordinates of the inner area's top-left and bottom-right corners.
    void setScale(QPointF topLeft, QPointF bottomRight);
    void setDrawColor(uint32_t bgr) { drawColor_ = bgr; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels; }
    void drawLine(QPointF from, QPointF to);

    // Erases the drawing to the back colour.
    void clear();
    // Shows what the image holds now.
    void refresh();

    const QImage& image() const { return image_; }
    // The image pixel of a point in user coordinates (rounded to the nearest).
    QPoint toPixel(QPointF user) const;

    static constexpr int Border = 2;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    uint32_t backColor_;
    uint32_t drawColor_ = 0;
    int drawWidth_ = 1;
    QPointF topLeft_{0, 0};
    QPointF bottomRight_;
};
