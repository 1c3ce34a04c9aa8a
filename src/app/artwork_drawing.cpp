/*
 * Every picture the windows use is painted here with QPainter, and drawings() lists them as name
 * and function pairs. A set of small helpers does the shared work: glossy balls, shadowed text,
 * the launcher tile, bar charts, glass shapes and a few signs. The draw* functions build each
 * picture from these helpers on a fresh canvas. Drawing order matters throughout, because later
 * strokes cover earlier ones: glass backs first, then balls, then glass fronts and rims. Most
 * helpers wrap their work in save/restore so the caller's pen and brush survive. text() is the
 * exception: it leaves its own font and pen set on the painter.
 */
#include "app/artwork_drawing.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace art {
namespace {

// Window background: 0x00FF0000 in the program's BGR notation.
const QColor kBlue(0, 0, 255);
const QColor kNavy(0, 0, 128);
const QColor kInk(20, 24, 60);

const QColor kRed(225, 40, 40);
const QColor kYellow(255, 205, 30);
const QColor kGreen(40, 175, 65);
const QColor kOrange(250, 135, 30);
const QColor kPurple(145, 70, 210);
const QColor kCyan(30, 180, 230);
const QColor kPink(240, 95, 165);

// Blends each channel, alpha included, in a straight line: t = 0 gives a and t = 1 gives b.
// mix(kRed, white, 0.5) gives about (240, 147, 147).
QColor mix(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// The colour is taken by value, so the caller's copy keeps its alpha.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// A new QPixmap has undefined contents, so it is always filled. The default is transparent, for
// pictures that need see-through corners.
QPixmap canvas(int w, int h, const QColor& fill = Qt::transparent)
{
    QPixmap pm(w, h);
    pm.fill(fill);
    return pm;
}

// Render hints belong to each painter and must be set before any drawing, so every draw* function
// calls this right after making its QPainter.
void begin(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Picks LetteringFamilies[1] when narrow and [0] otherwise. Full hinting snaps glyphs to the pixel
// grid, which keeps the 9 to 16 pixel lettering sharp.
QFont boldFont(int pixels, bool narrow = false)
{
    QFont f(QString::fromLatin1(narrow ? LetteringFamilies[1] : LetteringFamilies[0]));
    f.setPixelSize(pixels);
    f.setBold(true);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Sets font and pen with no save/restore, so after a call the painter's pen is c. Later strokes
// must set their own pen.
void text(QPainter& p, const QRectF& r, const QString& s, const QFont& f, const QColor& c,
          int align = Qt::AlignCenter)
{
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, align, s);
}

// Text with a one-pixel dark drop shadow, for light lettering on colour.
void shadowText(QPainter& p, const QRectF& r, const QString& s, const QFont& f, const QColor& c,
                const QColor& shadow, int align = Qt::AlignCenter)
{
    // The shadow goes first, shifted 0.8 px down and right, so the main lettering lands on top of
    // it.
    text(p, r.translated(0.8, 0.8), s, f, shadow, align);
    text(p, r, s, f, c, align);
}

// A glossy ball: radial shading with the light coming from the upper left.
void ball(QPainter& p, QPointF c, qreal r, const QColor& base)
{
    p.save();
    // The focal point sits further up-left than the gradient centre, which pushes the bright spot
    // toward the upper left.
    QRadialGradient g(c + QPointF(-r * 0.15, -r * 0.2), r * 1.15, c + QPointF(-r * 0.42, -r * 0.48));
    g.setColorAt(0.0, mix(base, Qt::white, 0.85));
    g.setColorAt(0.22, mix(base, Qt::white, 0.25));
    g.setColorAt(0.55, base);
    g.setColorAt(1.0, base.darker(175));
    // The outline is at least 0.7 px wide, so small balls keep a visible edge. At r = 3.2 the
    // width is 0.7; at r = 15 it is 1.05.
    p.setPen(QPen(base.darker(260), std::max(0.7, r * 0.07)));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // Bright highlight spot.
    QRadialGradient spot(c + QPointF(-r * 0.38, -r * 0.45), r * 0.35);
    spot.setColorAt(0.0, QColor(255, 255, 255, 230));
    spot.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spot);
    p.drawEllipse(c + QPointF(-r * 0.38, -r * 0.45), r * 0.35, r * 0.3);
    p.restore();
}

// A ball with a number: white inner disc on larger balls, plain lettering on small ones.
void numberedBall(QPainter& p, QPointF c, qreal r, const QColor& base, const QString& label,
                  int pixels)
{
    ball(p, c, r, base);
    p.save();
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Only balls with a radius of 9 or more get the white inner disc. The 12.5 px balls on the
    // save picture get one; the 6.2 px launcher balls get white shadowed digits instead.
    if (r >= 9) {
        // Inner disc radius is 0.56 r, so a 12.5 px ball has a 7 px disc.
        const qreal ir = r * 0.56;
        QRadialGradient g(c + QPointF(-ir * 0.3, -ir * 0.3), ir * 1.3);
        g.setColorAt(0.0, Qt::white);
        g.setColorAt(1.0, QColor(228, 228, 236));
        p.setPen(QPen(base.darker(200), 0.7));
        p.setBrush(g);
        p.drawEllipse(c + QPointF(0.3, 0.5), ir, ir);
        text(p, box.translated(0.3, 0.8), label, boldFont(pixels), kInk);
    } else {
        shadowText(p, box.translated(0.2, 0.5), label, boldFont(pixels), Qt::white,
                   base.darker(260));
    }
    p.restore();
}

// Four-pointed twinkle.
void sparkle(QPainter& p, QPointF c, qreal r, const QColor& colour)
{
    p.save();
    QPainterPath star;
    const qreal w = r * 0.22;
    // Each quarter curves through control points only w = 0.22 r from the centre, which pinches
    // the sides into four sharp points.
    star.moveTo(c.x(), c.y() - r);
    star.quadTo(c.x() + w, c.y() - w, c.x() + r, c.y());
    star.quadTo(c.x() + w, c.y() + w, c.x(), c.y() + r);
    star.quadTo(c.x() - w, c.y() + w, c.x() - r, c.y());
    star.quadTo(c.x() - w, c.y() - w, c.x(), c.y() - r);
    // The soft glow disc is painted before the star, so the star sits over it.
    QRadialGradient glow(c, r * 0.9);
    glow.setColorAt(0.0, withAlpha(colour, 120));
    glow.setColorAt(1.0, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 0.9, r * 0.9);
    p.setBrush(colour);
    p.drawPath(star);
    p.restore();
}

// A capsule from a to b, used to build hand fingers.
QPainterPath capsule(QPointF a, QPointF b, qreal width)
{
    // The stroker returns the outline of the line widened to width with round ends. That gives a
    // filled shape that can be united with the others.
    QPainterPath line(a);
    line.lineTo(b);
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(Qt::RoundCap);
    return s.createStroke(line);
}

// Rounded light tile behind every launcher icon, so they read on any button face.
void tile(QPainter& p)
{
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0.0, QColor(255, 255, 255));
    g.setColorAt(1.0, QColor(214, 226, 255));
    p.setPen(QPen(QColor(40, 60, 170), 1.0));
    p.setBrush(g);
    // A 31x31 rectangle at 0.5 offset puts the 1 px outline on pixel centres, fully inside the
    // 32x32 canvas.
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
}

void bars(QPainter& p, const QRectF& area, const std::array<qreal, 4>& heights)
{
    // Exactly four bars, one colour each, in the order of heights. Each height is a fraction of
    // area.height().
    const std::array<QColor, 4> colours{kRed, kGreen, kOrange, kBlue};
    // Each bar takes a quarter of the width, with a fifth of it left as gap, half on each side.
    // For width 22: step 5.5, gap 1.1, bars 4.4 wide, the second starting at 11.05.
    const qreal step = area.width() / 4.0;
    const qreal gap = step * 0.2;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const qreal h = area.height() * heights[i];
        const QRectF bar(area.left() + step * qreal(i) + gap / 2, area.bottom() - h, step - gap, h);
        QLinearGradient g(bar.topLeft(), bar.topRight());
        g.setColorAt(0.0, mix(colours[i], Qt::white, 0.35));
        g.setColorAt(1.0, colours[i].darker(130));
        p.setPen(QPen(colours[i].darker(220), 0.7));
        p.setBrush(g);
        p.drawRect(bar);
    }
    p.setPen(QPen(kInk, 1.0));
    // The base line runs half a pixel beyond the area on both ends and half a pixel below its
    // bottom, so the bars stand on it.
    p.drawLine(QPointF(area.left() - 0.5, area.bottom() + 0.5),
               QPointF(area.right() + 0.5, area.bottom() + 0.5));
}

void plus(QPainter& p, QPointF c, qreal arm, const QColor& colour)
{
    p.save();
    // Flat caps make each arm end exactly arm pixels from the centre.
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(c - QPointF(arm, 0), c + QPointF(arm, 0));
    p.drawLine(c - QPointF(0, arm), c + QPointF(0, arm));
    p.restore();
}

// Small playing card, rotated about its centre.
void card(QPainter& p, QPointF c, qreal angle, const QString& label, const QColor& colour)
{
    p.save();
    // Translating to the centre before rotating turns the card about its own middle. The card
    // rectangle is therefore centred on the origin.
    p.translate(c);
    p.rotate(angle);
    const QRectF r(-6.5, -8.5, 13, 17);
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(QColor(255, 253, 240));
    p.drawRoundedRect(r, 2, 2);
    text(p, r.translated(0, 0.5), label, boldFont(12), colour);
    p.restore();
}

// Circular arrow pair (refresh sign) centred on c.
void refreshSign(QPainter& p, QPointF c, qreal radius, qreal width, const QColor& colour)
{
    const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    QPainterPath shape;
    // Two 115 degree arcs, from 35 to 150 degrees and from 215 to 330, leave two gaps for the
    // arrowheads.
    for (const qreal start : {35.0, 215.0}) {
        const qreal sweep = 115.0;
        QPainterPath arc;
        arc.arcMoveTo(box, start);
        arc.arcTo(box, start, sweep);
        QPainterPathStroker s;
        s.setWidth(width);
        s.setCapStyle(Qt::FlatCap);
        shape = shape.united(s.createStroke(arc));

        // Arrowhead at the end of the arc, pointing along it (counter-clockwise).
        const qreal t = (start + sweep) * std::numbers::pi / 180.0;
        const QPointF end = c + QPointF(std::cos(t), -std::sin(t)) * radius;
        // along is the derivative of (cos t, -sin t), the direction in which the arc was still
        // moving. At 150 degrees it is (-0.5, 0.87), down and to the left.
        const QPointF along(-std::sin(t), -std::cos(t));
        const QPointF out(std::cos(t), -std::sin(t));
        const qreal head = width * 1.1;
        QPolygonF tri;
        // The two base corners sit one head length either side of the band, across it, and the tip
        // lies 1.5 heads further along. With width 5.5 the head is 6.05.
        tri << end + out * head << end + along * head * 1.5 << end - out * head;
        QPainterPath headPath;
        headPath.addPolygon(tri);
        headPath.closeSubpath();
        shape = shape.united(headPath);
    }
    // Uniting and then simplifying makes arcs and heads one outline, so the pen draws only the
    // outer edge with no seams where they meet.
    shape = shape.simplified();
    QRadialGradient g(c + QPointF(-radius * 0.4, -radius * 0.5), radius * 2.2);
    g.setColorAt(0.0, mix(colour, Qt::white, 0.45));
    g.setColorAt(1.0, colour.darker(140));
    p.setPen(QPen(colour.darker(250), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(shape);
}

QPixmap drawCursorImage()
{
    QPixmap pm = canvas(32, 32);
    QPainter p(&pm);
    begin(p);

    // The fingers and palm are united into one simplified path, so the black outline traces the
    // whole hand once and no inner overlap edges show.
    QPainterPath hand;
    hand = hand.united(capsule({12.5, 3.2}, {12.5, 17}, 6.0));   // index finger
    hand = hand.united(capsule({17.7, 11.5}, {17.7, 19}, 4.6));  // middle
    hand = hand.united(capsule({22.2, 13.0}, {22.2, 20}, 4.4));  // ring
    hand = hand.united(capsule({26.3, 15.0}, {26.3, 20}, 4.0));  // little
    hand = hand.united(capsule({4.6, 14.5}, {10.5, 21.5}, 5.0)); // thumb
    QPainterPath palm;
    palm.addRoundedRect(QRectF(9.5, 15.0, 19.0, 11.5), 3.5, 3.5);
    hand = hand.united(palm).simplified();

    p.setPen(QPen(QColor(10, 10, 10), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient skin(0, 0, 32, 32);
    skin.setColorAt(0.0, Qt::white);
    skin.setColorAt(1.0, QColor(226, 226, 232));
    p.setBrush(skin);
    p.drawPath(hand);

    // Creases between the folded fingers.
    p.setPen(QPen(QColor(10, 10, 10), 1.0, Qt::SolidLine, Qt::RoundCap));
    // The creases sit in the gaps between the folded fingers at x = 17.7, 22.2 and 26.3.
    p.drawLine(QPointF(15.5, 12.5), QPointF(15.5, 16.5));
    p.drawLine(QPointF(20.0, 13.8), QPointF(20.0, 17.5));
    p.drawLine(QPointF(24.3, 15.5), QPointF(24.3, 18.5));

    // Cuff.
    QLinearGradient cuff(0, 24, 0, 31);
    cuff.setColorAt(0.0, QColor(90, 215, 100));
    cuff.setColorAt(1.0, QColor(20, 130, 40));
    p.setPen(QPen(QColor(5, 60, 15), 1.2));
    p.setBrush(cuff);
    p.drawRoundedRect(QRectF(10.5, 24.5, 17.5, 6.5), 1.8, 1.8);
    p.setPen(QPen(QColor(190, 255, 190, 180), 1.0));
    p.drawLine(QPointF(12.5, 26.3), QPointF(26.0, 26.3));
    return pm;
}

QPixmap drawWindowIcon(int size)
{
    QPixmap pm = canvas(size, size);
    QPainter p(&pm);
    begin(p);
    // Positions are laid out on a 32 px grid and scaled, so size 16 halves every coordinate and
    // the radius (8.3 becomes 4.15).
    const qreal s = size / 32.0;
    const qreal r = 8.3 * s;
    ball(p, QPointF(9.0, 22.5) * s, r, kGreen);
    ball(p, QPointF(23.0, 22.5) * s, r, kYellow);
    ball(p, QPointF(16.0, 9.5) * s, r, kRed);
    return pm;
}

QPixmap drawBackground()
{
    QPixmap pm = canvas(120, 90, kBlue);
    QPainter p(&pm);
    begin(p);

    // A soft lighter glow in the corner, fading into the window colour.
    QRadialGradient glow(QPointF(0, 0), 88);
    glow.setColorAt(0.0, QColor(70, 110, 255));
    glow.setColorAt(1.0, kBlue);
    p.fillRect(pm.rect(), glow);

    // A dotted arc that the balls seem to bounce along.
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.4, Qt::DotLine, Qt::RoundCap));
    QPainterPath trail(QPointF(6, 70));
    trail.cubicTo(QPointF(20, 10), QPointF(60, 4), QPointF(100, 40));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trail);

    ball(p, {20, 24}, 11, kRed);
    ball(p, {46, 14}, 7.5, kYellow);
    ball(p, {36, 44}, 8.5, kGreen);
    ball(p, {66, 30}, 5, kOrange);
    ball(p, {14, 60}, 4.5, kCyan);

    sparkle(p, {84, 14}, 6, QColor(255, 250, 200));
    sparkle(p, {60, 58}, 4.5, Qt::white);
    sparkle(p, {8, 8}, 3.5, Qt::white);
    sparkle(p, {98, 44}, 3.5, QColor(255, 240, 150));
    sparkle(p, {30, 76}, 3, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    for (const QPointF d : {QPointF(108, 22), QPointF(76, 70), QPointF(50, 80), QPointF(112, 62),
                            QPointF(4, 36)})
        p.drawEllipse(d, 1.1, 1.1);
    return pm;
}

QPixmap drawLogo()
{
    // A kBlue fill, not a transparent one, makes the corners outside the badge match the window.
    QPixmap pm = canvas(33, 33, kBlue);
    QPainter p(&pm);
    begin(p);
    const QPointF c(16.5, 16.5);
    // White ring, then a glossy yellow badge.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The white disc is 2 px wider than the badge drawn over it, which leaves a white ring.
    p.drawEllipse(c, 15.8, 15.8);
    QRadialGradient g(c + QPointF(-3, -4), 16, c + QPointF(-5, -6));
    g.setColorAt(0.0, QColor(255, 252, 210));
    g.setColorAt(0.35, kYellow);
    g.setColorAt(1.0, QColor(225, 140, 0));
    p.setPen(QPen(QColor(160, 90, 0), 0.8));
    p.setBrush(g);
    p.drawEllipse(c, 13.8, 13.8);
    QFont f = boldFont(23);
    shadowText(p, QRectF(0, 0.5, 33, 33), QStringLiteral("?"), f, QColor(0, 0, 200),
               QColor(255, 255, 255, 200));
    return pm;
}

QPixmap drawSaveNumbers()
{
    QPixmap pm = canvas(137, 49, QColor(240, 240, 232));
    QPainter p(&pm);
    begin(p);
    QLinearGradient face(0, 0, 0, 49);
    face.setColorAt(0.0, QColor(252, 252, 246));
    face.setColorAt(1.0, QColor(226, 226, 214));
    // The gradient covers the whole canvas, so the plain fill only matters where antialiased edges
    // let it through.
    p.fillRect(pm.rect(), face);
    text(p, QRectF(0, 1, 137, 15), QStringLiteral("Save New Numbers"), boldFont(12), kNavy);

    const std::array<QColor, 3> colours{kRed, kYellow, kGreen};
    const std::array<const char*, 3> digits{"4", "7", "2"};
    // Ball centres at 40.5, 68.5 and 96.5 span 28 to 109, centred on 68.5, the middle of the 137
    // px width.
    for (int i = 0; i < 3; ++i)
        numberedBall(p, QPointF(40.5 + 28 * i, 32), 12.5, colours[std::size_t(i)],
                     QString::fromLatin1(digits[std::size_t(i)]), 11);
    return pm;
}

QPixmap drawLoadHistory()
{
    QPixmap pm = canvas(133, 55, QColor(192, 192, 192));
    QPainter p(&pm);
    begin(p);
    // The sign spans about x = 16 to 46, so the lettering starts at x = 57, clear of it.
    refreshSign(p, QPointF(31, 27.5), 15, 5.5, QColor(30, 150, 55));
    QFont f = boldFont(16);
    shadowText(p, QRectF(57, 6, 76, 21), QStringLiteral("Load"), f, kNavy,
               QColor(255, 255, 255, 160), Qt::AlignLeft | Qt::AlignVCenter);
    shadowText(p, QRectF(57, 27, 76, 21), QStringLiteral("History"), f, kNavy,
               QColor(255, 255, 255, 160), Qt::AlignLeft | Qt::AlignVCenter);
    return pm;
}

QPixmap drawLauncherIcon(int command)
{
    QPixmap pm = canvas(32, 32);
    QPainter p(&pm);
    begin(p);
    // The tile is drawn first for every command; an unknown command gets the tile alone.
    tile(p);

    const QRectF top(0, 1.5, 32, 11);
    const QString pick3 = QStringLiteral("Pick 3");
    switch (command) {
    case 2: {
        // Set as two words with a tight gap so the label fits the tile.
        text(p, QRectF(0, 1.5, 18, 11), QStringLiteral("RUN"), boldFont(10, true), kNavy,
             Qt::AlignRight | Qt::AlignVCenter);
        text(p, QRectF(19.5, 1.5, 12, 11), QStringLiteral("25"), boldFont(10, true), kNavy,
             Qt::AlignLeft | Qt::AlignVCenter);
        const std::array<QColor, 3> colours{kRed, kGreen, kOrange};
        for (int i = 0; i < 3; ++i) {
            const QRectF box(5 + 8 * i, 16.5, 6, 8);
            QLinearGradient g(box.topLeft(), box.bottomRight());
            g.setColorAt(0.0, mix(colours[std::size_t(i)], Qt::white, 0.45));
            g.setColorAt(1.0, colours[std::size_t(i)].darker(125));
            p.setPen(QPen(colours[std::size_t(i)].darker(230), 0.9));
            p.setBrush(g);
            p.drawRoundedRect(box, 1.2, 1.2);
        }
        break;
    }
    case 3:
        text(p, top, pick3, boldFont(9), kNavy);
        text(p, QRectF(0, 14, 32, 15), QStringLiteral("Pairs"), boldFont(11), kRed.darker(120));
        break;
    case 4:
        card(p, QPointF(11, 12), -10, QStringLiteral("P"), kNavy);
        card(p, QPointF(20.5, 12.5), 10, QStringLiteral("3"), kRed.darker(115));
        text(p, QRectF(0, 21, 32, 10), QStringLiteral("Boxed"), boldFont(9), kNavy);
        break;
    case 5:
        text(p, top, pick3, boldFont(9), kNavy);
        bars(p, QRectF(5, 14, 22, 13.5), {0.55, 1.0, 0.35, 0.75});
        break;
    case 6: {
        text(p, top, pick3, boldFont(9), kNavy);
        const std::array<QColor, 3> colours{kRed, kYellow, kGreen};
        for (int i = 0; i < 3; ++i)
            ball(p, QPointF(5.0 + 11.0 * i, 21.5), 3.2, colours[std::size_t(i)]);
        plus(p, QPointF(10.5, 21.5), 2.1, kNavy);
        plus(p, QPointF(21.5, 21.5), 2.1, kNavy);
        break;
    }
    case 7:
        numberedBall(p, QPointF(9, 9.5), 6.2, kRed, QStringLiteral("1"), 9);
        text(p, QRectF(16, 2.5, 14, 14), QStringLiteral("O"), boldFont(12), kNavy);
        text(p, QRectF(2, 16, 14, 14), QStringLiteral("E"), boldFont(12), kNavy);
        numberedBall(p, QPointF(23, 22.5), 6.2, kGreen, QStringLiteral("2"), 9);
        break;
    case 8: {
        const QPointF c(16, 16);
        const qreal r = 13;
        const std::array<QColor, 8> colours{kRed,  kYellow, kGreen,  kOrange,
                                            kCyan, kPink,   kPurple, kYellow.darker(110)};
        p.setPen(QPen(Qt::white, 0.6));
        for (int i = 0; i < 8; ++i) {
            p.setBrush(colours[std::size_t(i)]);
            // The angles are in sixteenths of a degree: eight 45 degree slices, the first starting
            // at 22 degrees, fill the full circle.
            p.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), (i * 45 + 22) * 16, 45 * 16);
        }
        QRadialGradient shine(c + QPointF(-4, -5), 16);
        shine.setColorAt(0.0, QColor(255, 255, 255, 110));
        shine.setColorAt(1.0, QColor(0, 0, 0, 40));
        // The shine is a translucent overlay on the slices. The same ellipse call also draws the
        // dark rim.
        p.setBrush(shine);
        p.setPen(QPen(kInk, 1.4));
        p.drawEllipse(c, r, r);
        p.setPen(QPen(kInk, 0.9));
        p.setBrush(Qt::white);
        p.drawEllipse(c, 6.2, 6.2);
        text(p, QRectF(c.x() - 6, c.y() - 6, 12, 12.8), QStringLiteral("3"), boldFont(11), kNavy);
        break;
    }
    case 9:
        text(p, QRectF(0, 0.5, 32, 14), QStringLiteral("3"), boldFont(14), kRed.darker(115));
        bars(p, QRectF(5, 15, 22, 12.5), {0.45, 0.8, 1.0, 0.6});
        break;
    default:
        break;
    }
    return pm;
}

QPixmap drawStripBall()
{
    QPixmap pm = canvas(40, 40, kBlue);
    QPainter p(&pm);
    begin(p);
    const QPointF c(20, 20);
    const qreal r = 18.5;
    // Shading only near the rim, so the middle is plain white under the digit.
    QRadialGradient g(c + QPointF(-1.5, -1.5), r + 1.5);
    g.setColorAt(0.0, Qt::white);
    g.setColorAt(0.66, Qt::white);
    g.setColorAt(0.86, QColor(222, 226, 242));
    g.setColorAt(1.0, QColor(150, 158, 200));
    p.setPen(QPen(QColor(0, 0, 110), 1.0));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // Thin glint on the upper-left rim.
    p.setPen(QPen(QColor(255, 255, 255, 230), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: the glint runs from 105 to 160 degrees, on the upper
    // left.
    p.drawArc(QRectF(c.x() - r + 3, c.y() - r + 3, 2 * r - 6, 2 * r - 6), 105 * 16, 55 * 16);
    return pm;
}

// Translucent glass outline and fill for a closed shape.
void glass(QPainter& p, const QPainterPath& shape, const QRectF& bounds)
{
    // A horizontal, mostly transparent fill with no outline. Callers paint it before the contents
    // and stroke the rim afterwards.
    QLinearGradient g(bounds.topLeft(), bounds.topRight());
    g.setColorAt(0.0, QColor(210, 235, 255, 70));
    g.setColorAt(0.5, QColor(255, 255, 255, 25));
    g.setColorAt(1.0, QColor(180, 215, 255, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(shape);
}

QPixmap drawMachineTop()
{
    QPixmap pm = canvas(145, 100, kBlue);
    QPainter p(&pm);
    begin(p);

    const QPointF c(64, 50);
    const qreal r = 40;
    QPainterPath sphere;
    sphere.addEllipse(c, r, r);

    // Chute: a clear pipe leaving the dome low on the right and falling to the bottom edge.
    QPainterPath chute(QPointF(96, 70));
    chute.cubicTo(QPointF(116, 66), QPointF(126, 74), QPointF(126, 100));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 240, 255, 210), 16, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(chute);
    // A 13 px blue stroke over the 16 px pale one leaves 1.5 px pale walls on each side, which
    // reads as a clear pipe.
    p.setPen(QPen(QColor(70, 110, 255), 13, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(chute);
    ball(p, QPointF(124, 90), 5.8, kOrange);
    p.setPen(QPen(QColor(255, 255, 255, 120), 2, Qt::SolidLine, Qt::FlatCap));
    QPainterPath chuteGlint(QPointF(100, 66.5));
    chuteGlint.cubicTo(QPointF(114, 63), QPointF(124, 68), QPointF(128.5, 84));
    p.drawPath(chuteGlint);

    // Stand under the dome.
    QLinearGradient metal(44, 0, 84, 0);
    metal.setColorAt(0.0, QColor(120, 120, 135));
    metal.setColorAt(0.35, QColor(240, 240, 248));
    metal.setColorAt(1.0, QColor(90, 90, 105));
    p.setPen(QPen(QColor(40, 40, 60), 1));
    p.setBrush(metal);
    QPolygonF stand;
    // The bottom corners reach y = 100.5, past the 100 px canvas, so no blue line shows under the
    // stand.
    stand << QPointF(50, 84) << QPointF(78, 84) << QPointF(86, 100.5) << QPointF(42, 100.5);
    p.drawPolygon(stand);

    // Dome back, balls inside, then the glass front.
    glass(p, sphere, sphere.boundingRect());
    p.save();
    // The clip keeps balls near the edge from spilling past the dome. The restore below removes
    // the clip before the rim is drawn.
    p.setClipPath(sphere);
    const std::array<QColor, 7> colours{kRed, kYellow, kGreen, kOrange, kPurple, kCyan, kPink};
    struct Spot { qreal x, y; int colour; };
    // Each colour field indexes the seven colours above, so it must stay within 0..6.
    const std::array<Spot, 13> pile{{{38, 81, 0}, {52, 85, 2}, {67, 86, 4}, {82, 82, 1},
                                     {94, 74, 5}, {31, 71, 3}, {45, 73, 6}, {60, 75, 1},
                                     {75, 73, 0}, {88, 64, 2}, {54, 38, 3}, {76, 28, 6},
                                     {40, 52, 5}}};
    for (const Spot& s : pile)
        ball(p, QPointF(s.x, s.y), 7, colours[std::size_t(s.colour)]);
    p.restore();

    // Rim and reflections.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(225, 240, 255, 230), 2));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(255, 255, 255, 200), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(c.x() - r + 6, c.y() - r + 6, 2 * r - 12, 2 * r - 12), 105 * 16, 60 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(c.x() + 22, c.y() - 24), 3, 2.2);

    // Cap on top of the dome.
    QLinearGradient capG(56, 0, 72, 0);
    capG.setColorAt(0.0, QColor(150, 150, 165));
    capG.setColorAt(0.4, QColor(250, 250, 255));
    capG.setColorAt(1.0, QColor(100, 100, 115));
    p.setPen(QPen(QColor(40, 40, 60), 1));
    p.setBrush(capG);
    p.drawRoundedRect(QRectF(56.5, 4.5, 15, 7.5), 2.5, 2.5);
    p.drawEllipse(QPointF(64, 3.8), 3, 2.5);
    // Collar where the dome meets the stand.
    p.drawRoundedRect(QRectF(47.5, 84.5, 33, 6), 2, 2);
    return pm;
}

QPixmap drawBallTubes()
{
    QPixmap pm = canvas(154, 150, kBlue);
    QPainter p(&pm);
    begin(p);

    const qreal tubeW = 36;
    const qreal top = 6;
    const qreal bottom = 122;
    const qreal ballR = 15;
    // With a width of 36, the tubes span 9..45, 59..95 and 109..145, leaving 14 px between them.
    const std::array<qreal, 3> centres{27, 77, 127};
    const std::array<std::array<QColor, 3>, 3> contents{{{kRed, kYellow, kGreen},
                                                         {kOrange, kPurple, QColor()},
                                                         {kCyan, kPink, kYellow}}};

    for (std::size_t t = 0; t < 3; ++t) {
        const qreal x = centres[t] - tubeW / 2;
        QPainterPath tube;
        tube.moveTo(x, top);
        tube.lineTo(x, bottom - tubeW / 2);
        // The 180 degree sweep from the left side runs through the bottom to the right side,
        // giving the rounded base.
        tube.arcTo(QRectF(x, bottom - tubeW, tubeW, tubeW), 180, 180);
        tube.lineTo(x + tubeW, top);
        tube.closeSubpath();

        // Back of the tube, then the balls resting on each other, then the glass front.
        glass(p, tube, tube.boundingRect());
        // The first ball rests 2.5 px above the inside of the base at y = 104.5. Each one above
        // sits 30.5 px higher, at 74 and then 43.5.
        qreal y = bottom - 2.5 - ballR;
        for (const QColor& colour : contents[t]) {
            if (!colour.isValid())
                break;
            ball(p, QPointF(centres[t], y), ballR, colour);
            y -= 2 * ballR + 0.5;
        }

        QLinearGradient shine(x, 0, x + tubeW, 0);
        shine.setColorAt(0.0, QColor(255, 255, 255, 40));
        shine.setColorAt(0.18, QColor(255, 255, 255, 130));
        shine.setColorAt(0.32, QColor(255, 255, 255, 0));
        shine.setColorAt(0.85, QColor(255, 255, 255, 0));
        shine.setColorAt(1.0, QColor(255, 255, 255, 60));
        p.setPen(QPen(QColor(225, 240, 255, 235), 1.6));
        p.setBrush(shine);
        p.drawPath(tube);
        // Open mouth at the top.
        p.setPen(QPen(QColor(235, 245, 255), 1.6));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(QRectF(x, top - 3, tubeW, 6));

        // Number badge under the tube.
        const QPointF badge(centres[t], 137.5);
        QRadialGradient g(badge + QPointF(-2.5, -3), 11);
        g.setColorAt(0.0, QColor(255, 250, 200));
        g.setColorAt(0.45, kYellow);
        g.setColorAt(1.0, QColor(220, 140, 0));
        p.setPen(QPen(Qt::white, 1.4));
        p.setBrush(g);
        p.drawEllipse(badge, 10.5, 10.5);
        // t + 1 labels the tubes 1, 2 and 3 from left to right.
        text(p, QRectF(badge.x() - 10, badge.y() - 10, 20, 21), QString::number(t + 1),
             boldFont(15), kNavy);
    }
    return pm;
}

} // namespace

std::span<const Drawing> drawings()
{
    // A function-local static array, so the span returned stays valid for the whole run. The names
    // are the resource names artwork.cpp loads.
    static const Drawing all[] = {
        {"pointing-hand", drawCursorImage},
        {"window-icon-32", [] { return drawWindowIcon(32); }},
        {"window-icon-16", [] { return drawWindowIcon(16); }},
        {"background", drawBackground},
        {"logo", drawLogo},
        {"save-numbers", drawSaveNumbers},
        {"load-history", drawLoadHistory},
        {"launcher-2", [] { return drawLauncherIcon(2); }},
        {"launcher-3", [] { return drawLauncherIcon(3); }},
        {"launcher-4", [] { return drawLauncherIcon(4); }},
        {"launcher-5", [] { return drawLauncherIcon(5); }},
        {"launcher-6", [] { return drawLauncherIcon(6); }},
        {"launcher-7", [] { return drawLauncherIcon(7); }},
        {"launcher-8", [] { return drawLauncherIcon(8); }},
        {"launcher-9", [] { return drawLauncherIcon(9); }},
        {"strip-ball", drawStripBall},
        {"machine-top", drawMachineTop},
        {"ball-tubes", drawBallTubes},
    };
    return all;
}

} // namespace art
