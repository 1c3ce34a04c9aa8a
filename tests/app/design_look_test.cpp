#include "support.h"

#include "app/main_window.h"
#include "app/ui.h"
#include "entry/entry_window.h"
#include "boxed/boxed_trackers.h"
#include "pairs/pairs_window.h"
#include "simulator/simulator_window.h"
#include "stats/kinds_window.h"
#include "wheels/wheels_window.h"

#include <QCheckBox>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using DesignLook = HomeFixture;

// The colour the screen shows at `at` of a control, drawn as it is on screen.
uint32_t shownColour(QWidget* w, QPoint at)
{
    return bgrOf(w->grab().toImage().pixelColor(at * w->devicePixelRatioF()));
}

// A point of `w` near its centre that no child covers.
QPoint bareSpotNearCentre(QWidget* w)
{
    const QPoint centre = w->rect().center();
    for (int dy = 0; dy < w->height() / 2; ++dy)
        for (int y : {centre.y() + dy, centre.y() - dy})
            if (!w->childAt(centre.x(), y))
                return {centre.x(), y};
    return centre;
}

} // namespace

TEST_F(DesignLook, ButtonsAndFramesShowTheirDesignColourFlat)
{
    writeHistory(quoted({"123"}));
    Form1* main = WindowRegistry::show<Form1>();
    Form2* entry = WindowRegistry::show<Form2>();
    ASSERT_TRUE(main && entry);
    const struct {
        QWidget* window;
        const char* name;
        uint32_t colour;
    } cases[] = {
        {entry, "Command4", 0x000000FF}, // Delete All, red
        {entry, "Command3", backColor(entry->findChild<QWidget*>(QStringLiteral("Command3")))},
        {main, "Frame1", colours::LightGrey},
        {main, "Frame2", colours::LightBlue},
    };
    for (const auto& c : cases) {
        QWidget* w = c.window->findChild<QWidget*>(QLatin1String(c.name));
        ASSERT_NE(w, nullptr) << c.name;
        // A button's caption sits in its middle: look beside it, inside the border.
        const bool button = qobject_cast<QAbstractButton*>(w);
        const QPoint spot = button ? QPoint(3, w->height() / 2) : bareSpotNearCentre(w);
        EXPECT_EQ(shownColour(w, spot), c.colour) << c.name;
        if (button) // flat: the same colour at the top and the bottom, no gradient
            EXPECT_EQ(shownColour(w, {w->width() / 2, 3}), shownColour(w, {w->width() / 2, w->height() - 4})) << c.name;
    }
}

TEST_F(DesignLook, OptionsAndCheckBoxesTakeAClickAtTheFarRightOfTheirBand)
{
    writeHistory(quoted({"123", "456"}));
    const auto farRight = [](QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 2, b->height() / 2));
    };
    for (const QString& form : {Form3::FormName, Form2::FormName, Form9::FormName}) {
        AppWindow* window = WindowRegistry::show(form);
        ASSERT_NE(window, nullptr);
        const auto options = window->findChildren<QRadioButton*>();
        EXPECT_FALSE(options.isEmpty()) << form.toStdString();
        for (QRadioButton* option : options) {
            farRight(option);
            EXPECT_TRUE(option->isChecked()) << form.toStdString() << " " << option->objectName().toStdString();
        }
    }
    // The pairs window's handler ran: its grid holds figures.
    EXPECT_FALSE(WindowRegistry::find<Form3>()->findChild<QLineEdit*>(QStringLiteral("Text1"))->text().isEmpty());

    // The simulator's check boxes tick and untick there; unticking leaves the next one enabled.
    AppWindow* simulator = WindowRegistry::show(Form10::FormName);
    ASSERT_NE(simulator, nullptr);
    const auto boxes = simulator->findChildren<QCheckBox*>();
    EXPECT_EQ(boxes.size(), 34);
    for (QCheckBox* box : boxes) {
        farRight(box);
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
        farRight(box);
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    }
}

TEST_F(DesignLook, WindowsAtADesignPositionPutTheirClientAreaThere)
{
    writeHistory("\r\n");
    const struct {
        QString form;
        int left, top; // twips
    } cases[] = {{Form3::FormName, 330, 555}, {Form4::FormName, 165, 450}, {Form8::FormName, 195, 495},
                 {Form9::FormName, 240, 570}, {Form10::FormName, 135, 465}};
    for (const auto& c : cases) {
        AppWindow* w = WindowRegistry::show(c.form);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry().topLeft(), QPoint(tw(c.left), tw(c.top))) << c.form.toStdString();
    }
}

// A frameless display box is painted without the window under it, so its field must cover it
// whole: it looks exactly as a plain text box, whatever the alignment, face, margins and
// colours, at every width around its figure's own.
TEST(DisplayBoxes, AFlatBoxLooksExactlyAsATextBoxWould)
{
    QWidget window;
    window.resize(200, 60);
    const auto shown = [](QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const struct {
        Qt::Alignment alignment;
        QFont font;
        QString text;
        int margins;
    } cases[] = {
        {Qt::AlignCenter, QGuiApplication::font(), QStringLiteral("7"), 0},
        {Qt::AlignLeft | Qt::AlignVCenter, designFont(QStringLiteral("Arial"), 8.25), QStringLiteral("1200"), 0},
        {Qt::AlignRight | Qt::AlignVCenter, designFont(QStringLiteral("Arial"), 9, true), QStringLiteral("32767"), 0},
        {Qt::AlignLeft | Qt::AlignVCenter, designFont(QStringLiteral("Arial"), 14.25, true), QStringLiteral("9"), 0},
        {Qt::AlignHCenter | Qt::AlignVCenter, QGuiApplication::font(), QStringLiteral("45"), 2},
    };
    for (const auto& c : cases) {
        const int own = QFontMetrics(c.font).horizontalAdvance(c.text) + 2 * c.margins;
        for (int width = own - 2; width <= own + 12; ++width) {
            QLineEdit* flat = makeFlatDisplayBox(&window, QStringLiteral("Flat"), QRect(0, 0, width, 22), c.alignment);
            QLineEdit* plain = makeDisplayBox(&window, QStringLiteral("Plain"), QRect(0, 30, width, 22), c.alignment);
            plain->setFrame(false);
            for (QLineEdit* box : {flat, plain}) {
                box->setFont(c.font);
                box->setTextMargins(c.margins, 0, c.margins, 0);
                setBackColor(box, colours::LightGreen);
                box->setText(c.text);
            }
            EXPECT_EQ(shown(flat), shown(plain)) << c.text.toStdString() << " in " << width << " pixels";
            delete flat;
            delete plain;
        }
    }
}

// A back colour set on a control is its own even when its frame already shows that colour: a
// later colour of the frame leaves the control as it was set. Setting a colour it already has
// changes nothing either.
TEST(BackColour, ASetColourIsTheControlsOwnWhateverItsFrameShows)
{
    QWidget frame;
    setBackColor(&frame, colours::LightBlue);
    auto* label = new QLabel(&frame);
    label->setAutoFillBackground(true); // fills, with the colour it inherits
    auto* box = new QLineEdit(&frame);
    setBackColor(label, colours::LightBlue);
    setBackColor(box, colours::White);
    setBackColor(box, colours::White);
    setBackColor(&frame, colours::Green);
    EXPECT_EQ(backColor(label), colours::LightBlue);
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(backColor(box), colours::White);
    box->setEnabled(false);
    EXPECT_EQ(bgrOf(box->palette().color(QPalette::Disabled, QPalette::Base)), colours::White);
}
