#include "app/ui.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <csignal>

QColor colourFromBgr(uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }
uint32_t bgrOf(const QColor& c) { return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16); }

namespace {
QPalette::ColorRole backRole(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w))
        return QPalette::Base; // text boxes and lists fill with the base colour
    if (qobject_cast<const QPushButton*>(w))
        return QPalette::Button;
    return QPalette::Window;
}

// Whether the widget already has this back colour as its own, in every colour group, and fills
// with it: setting it again would change nothing, yet have Qt resolve the palette anew and hand
// it to every child (for a window, to all its controls).
bool hasBackColour(const QWidget* w, QPalette::ColorRole role, const QColor& c)
{
    const QPalette& p = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        if (!p.isBrushSet(group, role) || p.brush(group, role) != QBrush(c))
            return false;
    return role != QPalette::Window || (w->autoFillBackground() && w->backgroundRole() == QPalette::Window);
}
} // namespace

void setBackColor(QWidget* w, uint32_t bgr)
{
    const QColor c = colourFromBgr(bgr);
    if (hasBackColour(w, backRole(w), c))
        return;
    QPalette p = w->palette();
    p.setColor(backRole(w), c); // every colour group, so a disabled box keeps it too
    w->setPalette(p);
    if (backRole(w) == QPalette::Window) {
        w->setBackgroundRole(QPalette::Window); // option buttons and check boxes fill with Button otherwise
        w->setAutoFillBackground(true);
    }
}

uint32_t systemColour(QPalette::ColorRole role) { return bgrOf(QApplication::palette().color(QPalette::Active, role)); }

uint32_t backColor(const QWidget* w) { return bgrOf(w->palette().color(QPalette::Active, backRole(w))); }

void setForeColor(QWidget* w, uint32_t bgr)
{
    QPalette p = w->palette();
    const QColor c = colourFromBgr(bgr);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, role, c);
    w->setPalette(p);
}

QLineEdit* makeDisplayBox(QWidget* parent, const QString& name, const QRect& place, Qt::Alignment alignment)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setAlignment(alignment);
    box->setReadOnly(true);
    box->setEnabled(false);
    setForeColor(box, colours::Black);
    return box;
}

QLineEdit* makeFlatDisplayBox(QWidget* parent, const QString& name, const QRect& place, Qt::Alignment alignment)
{
    QLineEdit* box = makeDisplayBox(parent, name, place, alignment);
    box->setFrame(false);
    box->setAttribute(Qt::WA_OpaquePaintEvent); // its field covers the whole box
    return box;
}

namespace {
constexpr int NarrowestStretch = 50; // narrower than half its width a face is hard to read

// The face at the widest stretch, its own width at most, that sets `text` within `room` pixels.
QFont fittedFont(QFont font, const QString& text, int room)
{
    font.setStretch(QFont::Unstretched);
    const int needed = QFontMetrics(font).horizontalAdvance(text);
    if (needed <= room)
        return font;
    int stretch = std::max(NarrowestStretch, room * 100 / needed);
    font.setStretch(stretch);
    // Glyph widths are rounded, so the proportional guess can come out a pixel too wide.
    while (stretch > NarrowestStretch && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setStretch(--stretch);
    return font;
}

// Sets the face that fits `text` within `room` pixels on `w`. Nearly always the text fits the
// control's own face as it stands, and nothing need be measured anew.
template <typename Control>
void fitTextIn(Control* w, int room)
{
    const int stretch = w->font().stretch();
    if ((stretch == QFont::AnyStretch || stretch == QFont::Unstretched)
        && w->fontMetrics().horizontalAdvance(w->text()) <= room)
        return;
    w->setFont(fittedFont(w->font(), w->text(), room));
}
} // namespace

void fitText(QLabel* label)
{
    if (!label->wordWrap())
        fitTextIn(label, label->width() - 2);
}

void fitText(QLineEdit* box)
{
    // A text box sets its line 2 pixels in from each side and keeps 1 more for the cursor; a
    // longer line is scrolled to show its end.
    fitTextIn(box, box->contentsRect().marginsRemoved(box->textMargins()).width() - 5);
}

QFont designFont(const QString& family, double points, bool bold)
{
    QFont f(family);
    f.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    return f;
}

namespace {
// Fusion, but buttons and frames are flat in their own colour: the style's gradients and panel
// shading would show other colours than the ones the windows were designed with. A check box's
// caption sits close to its box, so a one-digit caption shows whole in the narrow picker boxes.
class FlatDesignStyle : public QProxyStyle {
public:
    FlatDesignStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return metric == PM_CheckBoxLabelSpacing ? 3 : QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        switch (element) {
        case PE_PanelButtonCommand: {
            const QRect r = option->rect.adjusted(0, 0, -1, -1);
            const QColor face = option->palette.color(QPalette::Button);
            painter->save();
            painter->setPen(option->palette.color(QPalette::Shadow));
            painter->setBrush(option->state & State_Sunken ? face.darker(115) : face);
            painter->drawRect(r);
            painter->restore();
            return;
        }
        case PE_FrameGroupBox: {
            painter->save();
            painter->setPen(option->palette.color(QPalette::Dark));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
            return;
        }
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }
};
} // namespace

void setupProcess() { std::signal(SIGXFSZ, SIG_IGN); }

void setupApplication()
{
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setStyle(new FlatDesignStyle);
    // The layouts were drawn with these faces; Liberation Sans has the same metrics.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QApplication::setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
}
