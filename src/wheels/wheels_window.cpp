/*
 * Builds the "Pick 3 Wheels" window from fixed tables of options, buttons, labels and lines, all
 * placed in twips, plus a grid of 50 bet boxes and 7 digit drop-downs. `load` fills each drop-down
 * with the digits 0 to 9 and leaves it with nothing chosen. Choosing an option shows that wheel's
 * cost and coverage captions, empties every bet box, and shows only the boxes and drop-downs the
 * wheel uses. Wheel Bets passes the drop-downs' texts to `buildWheel` and writes the result into
 * Text1 onward. Print bets reads those boxes back for the checked wheel and hands them to
 * `printBets`.
 */
#include "wheels/wheels_window.h"

#include "app/artwork.h"
#include "app/form_controls.h"
#include "app/guard.h"
#include "app/printer.h"
#include "app/shell.h"
#include "app/ui.h"
#include "wheels/bet_printout.h"

#include <QApplication>
#include <QStyleOptionButton>
#include <QStylePainter>

// The option that chooses a wheel, and the captions it shows.
struct WheelOption {
    const char* name;
    const char* caption;
    int top, width, height; // twips; all at left 7680
    // No colour means the option takes the system button colour; `buildOptions` resolves it with
    // `value_or`.
    std::optional<uint32_t> colour;
    WheelKind kind;
    const char* cost;      // Label5
    const char* unmatched; // Label13
    const char* doubles;   // Label14
};

namespace {

constexpr uint32_t DarkPurple = 0x00400040;

// Each entry becomes one option button. `onOptionClick` shows its three captions exactly as
// written; they are fixed text, not figures worked out from the wheel's bets. The click handlers
// keep a reference to their entry, and this static table outlives the window.
const WheelOption WheelOptions[] = {
    {"Option1", "4  Numbers", 1560, 1215, 255, std::nullopt, WheelKind::FourNumbers, "16 Picks .50 Box $8.00",
     "4 out of 120", "12 out of 90"},
    {"Option2", "5  Numbers", 2040, 1215, 255, std::nullopt, WheelKind::FiveNumbers, "30 Picks .50 Box $15.00",
     "10 out of 120", "20 out of 90"},
    {"Option3", "6  Numbers", 2520, 1215, 375, std::nullopt, WheelKind::SixNumbers, "50 Picks .50 Box $25.00",
     "20 out of 120", "30 out of 90"},
    {"Option4", "7  Unmatched Numbers", 3120, 1455, 375, colours::PaleGreen, WheelKind::SevenUnmatched,
     "35 Picks .50 Box $17.50", "35 out of 120", "0 out of 90"},
    {"Option5", "7 Double Numbers", 3720, 1455, 375, colours::LightBlue, WheelKind::SevenDoubles,
     "42 Picks .50 Box $21.00", "0 out of 120", "42 out of 90"},
};

// When `bold` is set, `buildButtons` gives the button MS Sans Serif 8.25 bold; otherwise the
// button keeps its default font.
struct ButtonSpec {
    const char* name;
    const char* caption;
    int left, top, width, height;
    uint32_t colour;
    bool bold;
};

// The order matters: `buildButtons` takes entries 0 to 3 by position as Command1, Command2,
// Command3 and Command5 and wires each one's handler. Reordering the table would rewire the
// buttons.
const ButtonSpec Buttons[] = {
    {"Command1", "Wheel Bets", 5760, 5040, 975, 375, colours::LightGrey, false},
    {"Command2", "Print bets", 6960, 5040, 975, 375, colours::LightGrey, false},
    {"Command3", "Exit Wheel", 8280, 6120, 975, 615, colours::LightRed, true},
    {"Command5", "Odds Charts Strategy Guide Instructions", 6240, 6120, 1575, 615, colours::PaleGreen, true},
};

// `faceFont` maps each face to a design font. `Default` leaves the label with the application
// font.
enum class Face { Default, Arial825Bold, Arial825, Arial9, Arial18Bold, SansSerif975Bold };

struct LabelSpec {
    const char* name;
    const char* caption;
    int left, top, width, height;
    std::optional<uint32_t> fore, back; // none: the toolkit's default
    Face face;
    Qt::Alignment alignment;
    bool wrap;
};

// Shorthands that keep the rows of the `Labels` table short.
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignTop;
// A `None` colour falls back to the system colours in `buildLabels`: Button for the back,
// WindowText for the fore.
constexpr auto None = std::nullopt;
constexpr uint32_t White = colours::White;
constexpr uint32_t Black = colours::Black;

// Label5, Label13 and Label14 start with empty captions and are filled in by `onOptionClick`.
// `buildLabels` finds them by these names afterwards, so the names must not change.
const LabelSpec Labels[] = {
    {"Label2", "Gyrelle", 120, 120, 3855, 495, White, Black, Face::Arial18Bold, Centre, false},
    {"Label15", "Start Here", 7680, 120, 1335, 255, None, colours::PaleGreen, Face::SansSerif975Bold, Centre, false},
    {"Label16", "Step Two", 4920, 120, 1095, 255, None, colours::PaleGreen, Face::SansSerif975Bold, Left, false},
    {"Label1", "Choose Your Wheel", 7680, 840, 1455, 495, White, Black, Face::Arial825Bold, Centre, true},
    {"Label4", "Pick all unique numbers in the drop down boxes.", 3240, 840, 4095, 255, White, Black, Face::Arial9,
     Left, true},
    {"Label6", "Total Picks and .50 Box Cost", 3240, 3840, 2175, 255, White, DarkPurple, Face::Arial825, Left, false},
    {"Label17", "Finish Here", 6480, 3840, 735, 495, None, colours::PaleGreen, Face::SansSerif975Bold, Centre, true},
    {"Label5", "", 3240, 4200, 2175, 255, None, colours::LightGreen, Face::Default, Left, false},
    {"Label11", "Unmatched", 3240, 4560, 855, 255, None, None, Face::Default, Left, false},
    {"Label13", "", 4200, 4560, 1215, 255, None, None, Face::Default, Left, false},
    {"Label12", "Doubles", 3240, 4920, 855, 255, None, None, Face::Default, Left, false},
    {"Label14", "", 4200, 4920, 1215, 255, None, None, Face::Default, Left, false},
    {"Label7", "Possibilities from 000 to 999", 120, 5160, 2535, 255, White, Black, Face::Arial825Bold, Left, false},
    {"Label8", "10 Triples", 120, 5520, 3015, 255, None, White, Face::Default, Left, false},
    {"Label9", "270 Double Digit Numbers - Boxing reduces it to 90 picks", 120, 5760, 4215, 255, None, White,
     Face::Default, Left, false},
    {"Label10", "720 Unmatched Picks - Boxing reduces it to 120 picks", 120, 6000, 4215, 255, None, White,
     Face::Default, Left, false},
    {"Label3", "Click to wheel and print your bets", 5760, 5520, 2895, 255, White, Black, Face::Arial825Bold, Left,
     false},
};

struct LineSpec {
    const char* name;
    int x1, y1, x2, y2;
};

// Each line runs from (x1, y1) to (x2, y2) and is drawn black, one unit wide. The pairs on a row
// belong to the same drawn shape, as their trailing comments say.
const LineSpec Lines[] = {
    {"Line1", 7440, 840, 7440, 4320},  {"Line2", 7440, 4320, 9360, 4320},  // the options' column
    {"Line3", 3120, 840, 3120, 4560},  {"Line7", 3120, 4560, 120, 4560},   // the bet grid
    {"Line6", 7320, 3720, 3240, 3720}, {"Line5", 5520, 3720, 5520, 6720},  // the lower middle
    {"Line8", 8280, 480, 8280, 720},   {"Line9", 8280, 720, 8400, 600},    // arrow under "Start Here"
    {"Line10", 8280, 720, 8160, 600},  {"Line11", 5400, 480, 5400, 720},   // arrow under "Step Two"
    {"Line12", 5400, 720, 5520, 600},  {"Line13", 5400, 720, 5280, 600},   //
    {"Line14", 5760, 4800, 7920, 4800}, {"Line15", 5760, 4920, 5760, 4800}, // bracket over the buttons
    {"Line16", 7920, 4800, 7920, 4920}, {"Line18", 6840, 4800, 6840, 4440}, // arrow from "Finish Here"
    {"Line4", 6840, 4800, 6720, 4680}, {"Line17", 6960, 4680, 6840, 4800},
};

// Turns a `Face` into a concrete font. Any face not named in the switch ends at the application
// font.
QFont faceFont(Face face)
{
    switch (face) {
    case Face::Arial825Bold: return designFont(QStringLiteral("Arial"), 8.25, true);
    case Face::Arial825: return designFont(QStringLiteral("Arial"), 8.25);
    case Face::Arial9: return designFont(QStringLiteral("Arial"), 9);
    case Face::Arial18Bold: return designFont(QStringLiteral("Arial"), 18, true);
    case Face::SansSerif975Bold: return designFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    case Face::Default: break;
    }
    return QApplication::font();
}

// An option button whose caption wraps onto a second line where it is wider than the band.
class WrappingOptionButton : public OptionButton {
public:
    using OptionButton::OptionButton;

protected:
    // Painting is done in two passes. The style draws only the indicator, because the text has
    // been cleared. The caption is then drawn word-wrapped in the contents rectangle, so a long
    // caption takes a second line instead of being cut off.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear(); // the style draws the indicator; the caption is drawn wrapped beside it
        p.drawControl(QStyle::CE_RadioButton, option);
        const QRect area = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
        // Passing `isEnabled()` and the WindowText role lets a disabled caption take the palette's
        // disabled look, just as the indicator does.
        p.drawItemText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, palette(), isEnabled(), text(),
                       QPalette::WindowText);
    }
};

// These must match the sizes of `Text_` (50) and `Combo_` (7) in the header and of `PickedDigits`
// (7). `Text(n)` and `Combo(k)` index those arrays without a check.
constexpr int BetBoxes = 50;
constexpr int DropDowns = 7;

} // namespace

// The build order matters: `buildLabels` runs after the boxes and drop-downs, and it is what sets
// Label5, Label13 and Label14, which `onOptionClick` uses. The window is 9390 by 6930 twips and is
// placed at (240, 570).
Form9::Form9() : AppWindow(FormName)
{
    setUpForm(QStringLiteral("Pick 3 Wheels"), 9390, 6930);
    setWindowIcon(QIcon(art::launcherIcon(8)));
    placeAt(240, 570);
    buildLines();
    buildBetGrid();
    buildOptions();
    buildButtons();
    buildLabels();
}

void Form9::buildBetGrid()
{
    for (int n = 1; n <= BetBoxes; ++n) {
        // The grid has 10 rows of 5 boxes. For example, n = 7 gives row 1, column 1, so the box's
        // left is 120 + 600 = 720 and its top is 840 + 360 = 1200.
        const int row = (n - 1) / 5, column = (n - 1) % 5;
        QLineEdit* box = makeDisplayBox(this, QStringLiteral("Text%1").arg(n),
                                        twRect(120 + 600 * column, 840 + 360 * row, 495, 285),
                                        Qt::AlignRight | Qt::AlignVCenter);
        // The arrow cursor keeps the boxes from showing a text cursor, since they only display
        // bets.
        box->setCursor(Qt::ArrowCursor);
        Text_[std::size_t(n - 1)] = box;
    }
    for (int k = 1; k <= DropDowns; ++k) {
        auto* combo = new QComboBox(this); // a list to choose from: nothing can be typed
        combo->setObjectName(QStringLiteral("Combo%1").arg(k));
        // The drop-downs sit in one row at top 1200, 600 twips apart. ComboK's left is 3240 +
        // 600·(K−1), so Combo7 is at 6840.
        combo->setGeometry(twRect(3240 + 600 * (k - 1), 1200, 495, 315));
        Combo_[std::size_t(k - 1)] = combo;
    }
}

void Form9::buildOptions()
{
    // A QButtonGroup is exclusive by default, so at most one option can be checked. That means the
    // loops in `onWheelBetsClick` and `onPrintBetsClick` run at most one wheel.
    options_ = new QButtonGroup(this);
    for (const WheelOption& option : WheelOptions) {
        auto* button = new WrappingOptionButton(QString::fromLatin1(option.caption), this);
        button->setObjectName(QString::fromLatin1(option.name));
        button->setGeometry(twRect(7680, option.top, option.width, option.height));
        setBackColor(button, option.colour.value_or(systemColour(QPalette::Button)));
        options_->addButton(button);
        // The handler captures the static table entry by reference. Each click therefore gets that
        // option's captions and its wheel kind.
        onEvent(button, &QRadioButton::clicked, this, [this, &option] { onOptionClick(option); });
    }
}

void Form9::buildButtons()
{
    const auto make = [this](const ButtonSpec& b) {
        auto* button = new CaptionButton(this, QString::fromLatin1(b.name), QString::fromLatin1(b.caption),
                                         twRect(b.left, b.top, b.width, b.height));
        if (b.bold)
            button->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        setBackColor(button, b.colour);
        return button;
    };
    // These four calls follow the table's order; see `Buttons`.
    Command1 = make(Buttons[0]);
    Command2 = make(Buttons[1]);
    Command3 = make(Buttons[2]);
    Command5 = make(Buttons[3]);
    onEvent(Command1, &QPushButton::clicked, this, [this] { onWheelBetsClick(); });
    onEvent(Command2, &QPushButton::clicked, this, [this] { onPrintBetsClick(); });
    // Exit Wheel closes this window; the green button opens the home page through `OpenHomePage`.
    onEvent(Command3, &QPushButton::clicked, this, [this] { closeForm(); });
    onEvent(Command5, &QPushButton::clicked, this, [this] { OpenHomePage(this); });
}

void Form9::buildLabels()
{
    for (const LabelSpec& l : Labels) {
        auto* label = new QLabel(QString::fromLatin1(l.caption), this);
        label->setObjectName(QString::fromLatin1(l.name));
        label->setGeometry(twRect(l.left, l.top, l.width, l.height));
        label->setFont(faceFont(l.face));
        label->setAlignment(l.alignment);
        label->setWordWrap(l.wrap);
        // A label with no back colour gets the system Button colour, and one with no fore colour
        // gets WindowText. Every label is therefore coloured explicitly.
        setBackColor(label, l.back.value_or(systemColour(QPalette::Button)));
        if (l.fore)
            setForeColor(label, *l.fore);
        else
            setForeColor(label, systemColour(QPalette::WindowText));
    }
    // The three labels whose text changes with the chosen option are looked up by object name
    // after the loop has created them.
    Label5 = findChild<QLabel*>(QStringLiteral("Label5"));
    Label13 = findChild<QLabel*>(QStringLiteral("Label13"));
    Label14 = findChild<QLabel*>(QStringLiteral("Label14"));
    // The cost label stays hidden until the first option click calls `show()` on it.
    Label5->hide();
}

void Form9::buildLines()
{
    for (const LineSpec& l : Lines)
        new LineShape(this, QString::fromLatin1(l.name), l.x1, l.y1, l.x2, l.y2, colours::Black, 1);
}

void Form9::load()
{
    // The boxes are emptied first, so the window never opens with bets from an earlier wheel.
    EmptyBetBoxes();
    for (QComboBox* combo : Combo_) {
        // Items are appended, so the digit d sits at index d and its text is `QString::number(d)`.
        for (int digit = 0; digit <= 9; ++digit)
            combo->addItem(QString::number(digit));
        // Index −1 shows no choice. `currentText()` then returns an empty string, which
        // `BuildWheel` passes to `buildWheel` as an empty digit.
        combo->setCurrentIndex(-1);
    }
}

void Form9::EmptyBetBoxes()
{
    for (QLineEdit* box : Text_)
        box->clear();
}

void Form9::onOptionClick(const WheelOption& option)
{
    Label5->show();
    Label5->setText(QString::fromLatin1(option.cost));
    Label13->setText(QString::fromLatin1(option.unmatched));
    Label14->setText(QString::fromLatin1(option.doubles));
    // Every box is cleared, including those about to be hidden. Bets from the previous wheel
    // therefore cannot reappear or be printed for the new one.
    EmptyBetBoxes();
    const int bets = betCount(option.kind);
    // Text1 to Text4 are never hidden here; boxes from 5 up are shown only within the wheel's bet
    // count. For example, a wheel of 16 bets leaves Text1 to Text16 visible and hides Text17 to
    // Text50.
    for (int n = 5; n <= BetBoxes; ++n)
        Text(n)->setVisible(n <= bets);
    const int digits = wheelOf(option.kind).digits;
    // Combo1 to Combo4 always stay visible. A wheel using 5 digits shows Combo5 and hides Combo6
    // and Combo7.
    for (int k = 5; k <= DropDowns; ++k)
        Combo(k)->setVisible(k <= digits);
}

QRadioButton* Form9::optionButton(const WheelOption& option) const
{
    // The lookup uses the object name `buildOptions` gave the button, so every table entry finds
    // its own option.
    return findChild<QRadioButton*>(QString::fromLatin1(option.name));
}

// Each option that is on runs its wheel's builder; with none on nothing happens.
void Form9::onWheelBetsClick()
{
    for (const WheelOption& option : WheelOptions)
        if (optionButton(option)->isChecked())
            BuildWheel(option.kind);
}

void Form9::onPrintBetsClick()
{
    // Only the checked option prints; with none checked, nothing is printed.
    for (const WheelOption& option : WheelOptions)
        if (optionButton(option)->isChecked())
            PrintWheel(option.kind);
}

// The builder of every wheel (WheelFour .. Doub7): Text1..TextN from the drop-downs' texts.
void Form9::BuildWheel(WheelKind kind)
{
    PickedDigits digits;
    // PickedDigits entry k−1 holds ComboK's current text, which is empty when nothing is chosen.
    for (int k = 1; k <= DropDowns; ++k)
        digits[std::size_t(k - 1)] = Combo(k)->currentText();
    const QStringList bets = buildWheel(kind, digits);
    // Only as many boxes as `buildWheel` returned are written. Boxes past that keep what they
    // held, which is empty after an option click.
    for (int n = 1; n <= bets.size(); ++n)
        Text(n)->setText(bets[n - 1]);
}

// The printer of every wheel (PriFour .. PriDou7): Text1..TextN as they stand.
void Form9::PrintWheel(WheelKind kind)
{
    QStringList bets;
    // The boxes are read as they stand. If Wheel Bets was not pressed after choosing the option,
    // the list holds empty strings from the clearing in `onOptionClick`.
    for (int n = 1; n <= betCount(kind); ++n)
        bets << Text(n)->text();
    Printer printer;
    // The whole list of the wheel's bet texts goes to `printBets` in box order, Text1 first.
    printBets(printer, bets);
}
