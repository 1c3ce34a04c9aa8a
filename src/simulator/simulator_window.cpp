/*
 * Builds the Pick 3 simulator window from constant tables of control specs laid out through
 * twRect, and links its clicks to the simulation engine. The constructor's build steps fill four
 * members: pickers_ (three rows of ten digit boxes, each row keeping at most one box ticked),
 * modes_ (the mode boxes in Modes order), rowCaptions_, and outputs_, which maps an object name to
 * each control the engine may write. Start reads the ticks into RunSettings through readBoxes,
 * runs the engine and passes its ControlWrites to display, which finds each target in outputs_ by
 * name, so every name written must be registered there during construction.
 */
#include "simulator/simulator_window.h"

#include "app/form_controls.h"
#include "app/guard.h"
#include "app/message_box.h"
#include "app/shell.h"
#include "app/ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

constexpr uint32_t MidBlue = 0x00FF8080;
// Text colour for the labels that makeLabel builds disabled, passed through colourFromBgr.
constexpr uint32_t DisabledText = 0x00808080;

// One picker row: its caption's place and colour, and the left edge of each of its five digit
// columns.
struct PickerRow {
    const char* caption;
    int captionLeft, captionWidth;
    uint32_t colour;
    int columnLeft[5]; // digits 0-4; digits 5-9 stand under them
};
// All captions share top 480, and each row's first column starts at its caption's left edge.
const PickerRow PickerRows[3] = {
    {"1st Digit Ball 1 ", 1320, 2295, colours::LightBlue, {1320, 1800, 2280, 2760, 3240}},
    {"2nd Digit Ball 2", 3720, 2175, colours::Cyan, {3720, 4200, 4680, 5040, 5520}},
    {"3rd Digit Ball 3", 6000, 2295, MidBlue, {6000, 6480, 6960, 7440, 7920}},
};

// The box of digit d in row r: Check followed by 10r + d, or 10(r + 1) for the digit 0.
QString pickerName(int row, int digit) { return QStringLiteral("Check%1").arg(digit == 0 ? 10 * (row + 1) : 10 * row + digit); }

// One mode check box: its place, the SimMode it selects, and the three captions it puts on the
// picker rows when clicked.
struct ModeEntry {
    const char* name;
    const char* caption;
    SimMode mode;
    int left, top, width;
    const char* rowCaptions[3]; // the row captions while this mode was clicked last
};
// Order matters: buildModes keeps it in modes_, and readBoxes lets the earliest ticked entry win.
// Boxed Doubles leaves the third caption empty, matching its disabled third row.
const ModeEntry Modes[] = {
    {"Check32", "Front Pair", SimMode::FrontPair, 9960, 480, 1215,
     {"1st Digit  (Ball 1 / Pair)", "2nd Digit (Pair)", "3rd Digit (Not Used)"}},
    {"Check33", "Back Pair", SimMode::BackPair, 9960, 840, 1215,
     {"1st Digit  (Ball 1)", "2nd Digit (Pair)", "3rd Digit (Pair)"}},
    {"Check34", "Mixed Box", SimMode::MixedBox, 8400, 480, 1455,
     {"1st Digit  (Ball 1 / Boxed)", "2nd Digit (Boxed)", "3rd Digit (Boxed)"}},
    {"Check35", "Boxed Doubles", SimMode::BoxedDoubles, 8400, 840, 1455,
     {"Doubled Digit / 1st Ball", "Single Digit Pick", ""}},
};

struct ResultBox {
    const char* name;
    int left, top, width;
    uint32_t colour; // 0: the text box's own background
};
// Each name is also the key display looks up in outputs_, so it must differ from every other
// registered control's name; QHash::insert would replace the earlier entry.
const ResultBox ResultBoxes[] = {
    {"Text1", 4920, 1320, 615, 0},  {"Text5", 4920, 1560, 615, 0},  {"Text19", 4920, 1800, 615, 0},
    {"Text21", 4920, 2040, 615, 0}, {"Text23", 4920, 2280, 615, 0}, {"Text4", 4920, 2520, 615, 0},
    {"Text2", 4920, 2760, 615, 0},  {"Text3", 9720, 6240, 615, colours::PaleYellow}, {"Text18", 8400, 6480, 615, colours::PaleYellow},
    {"Text20", 10560, 5400, 615, 0},
};

struct LabelEntry {
    const char* name;
    const char* caption;
    int left, top, width, height;
    uint32_t colour;
    Qt::Alignment alignment;
    bool enabled;
};
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Centre = Qt::AlignCenter;
// Label11 is built disabled, so it shows in DisabledText rather than the normal text colour.
const LabelEntry ResultLabels[] = {
    {"Label14", "1st Digit selected picked same 1st ball position in very next game ", 120, 1320, 4695, 210, colours::White, Right, true},
    {"Label16", "1st Digit selected picked in any ball position in very next game ", 360, 1560, 4455, 210, colours::White, Right, true},
    {"Label15", "Total games with any number repeated from previous game ", 360, 1800, 4455, 210, colours::White, Right, true},
    {"Label17", "Total games with all even picks ", 2400, 2040, 2415, 210, colours::White, Right, true},
    {"Label27", "Most games between doubles ", 2520, 2280, 2295, 210, colours::White, Right, true},
    {"Label4", "Total times 1st Digit selected picked in 1st ball postion ", 960, 2520, 3855, 210, colours::White, Right, true},
    {"Label2", "Most games before 1st Digit selected picked in any ball postion ", 240, 2760, 4575, 210, colours::White, Right, true},
    {"Label5", "Runs of 45 or more games between 1st digit pick", 5640, 1320, 3615, 210, colours::PaleYellow, Left, true},
    {"Label11", "1st Occurance", 6480, 1680, 1215, 210, colours::PaleYellow, Centre, false},
    {"Label10", "", 9360, 1320, 1335, 210, colours::PaleYellow, Left, true},
    {"Label6", "Over 12 occurances displayed here", 5640, 6000, 2655, 210, colours::PaleYellow, Left, true},
    {"Label3", "Most games before 1st Digit picked in 1st ball postion ", 5640, 6240, 3975, 210, colours::PaleYellow, Left, true},
    {"Label13", "Average for all occurrences this run ", 5640, 6480, 2655, 210, colours::PaleYellow, Left, true},
    {"Label29", "Most games between picks", 8400, 5400, 2055, 210, colours::LightBlue, Left, true},
    {"Label36", "Simulation Results", 6720, 2280, 4455, 210, colours::LightBlue, Centre, true},
};
// Labels in the window's default face.
const LabelEntry DefaultFontLabels[] = {
    {"Label35", "Games Between Over 400", 6840, 2640, 735, 615, colours::LightBlue, Left, true},
    {"Label34", "Games Between Picks", 7800, 2640, 855, 615, colours::LightBlue, Left, true},
    {"Label33", "Numbers Picked", 8760, 2640, 855, 615, colours::LightBlue, Left, true},
    {"Label7", "", 120, 120, 975, 255, colours::White, Left, false},
    {"Label1", "", 1200, 120, 4815, 255, colours::PaleCyan, Centre, false},
    {"Label32", "Consecutive Doubles", 2640, 3360, 1575, 255, colours::White, Left, true},
};

struct ListBox {
    const char* name;
    int left;
};
// All three lists share top and size and differ only in left edge, which matches the headings
// Label35, Label34 and Label33 standing above them.
const ListBox ListBoxes[] = {{"Text27", 6840}, {"Text26", 7800}, {"Text25", 8760}};

struct Line {
    const char* name;
    int x1, y1, x2, y2;
};
// Each line is drawn by LineShape in black, and the window keeps no pointer to any of them.
const Line Lines[] = {
    {"Line8", 1320, 3720, 1320, 7080}, {"Line9", 5280, 3720, 1320, 3720},  {"Line1", 6600, 5880, 11160, 5880},
    {"Line2", 10680, 2040, 6600, 2040}, {"Line3", 6600, 2040, 6600, 5880}, {"Line4", 10680, 2040, 10680, 1680},
};

QFont arial() { return designFont(QStringLiteral("Arial"), 8.25); }
QFont defaultFace(bool bold = false) { return designFont(QStringLiteral("MS Sans Serif"), 8.25, bold); }

// Entries taller than 300 wrap their caption, so the 615-high headings Label33 to Label35 break
// over several lines while the 210- and 255-high labels stay on one.
QLabel* makeLabel(QWidget* parent, const LabelEntry& e, const QFont& font)
{
    auto* label = new QLabel(QString::fromLatin1(e.caption), parent);
    label->setObjectName(QString::fromLatin1(e.name));
    label->setGeometry(twRect(e.left, e.top, e.width, e.height));
    label->setAlignment(e.alignment);
    label->setWordWrap(e.height > 300);
    label->setFont(font);
    label->setEnabled(e.enabled);
    setBackColor(label, e.colour);
    if (!e.enabled) { // greyed, yet readable on a white ground
        QPalette p = label->palette();
        p.setColor(QPalette::Disabled, QPalette::WindowText, colourFromBgr(DisabledText));
        label->setPalette(p);
    }
    fitText(label);
    return label;
}

QLineEdit* makeResultBox(QWidget* parent, const QString& name, const QRect& place, uint32_t colour)
{
    QLineEdit* box = makeFlatDisplayBox(parent, name, place, Right);
    box->setFont(arial());
    // A colour of 0 in the table selects the system Base colour, the usual text-box background.
    setBackColor(box, colour ? colour : systemColour(QPalette::Base));
    return box;
}

// A list box: its lines scroll, but the user can neither focus nor edit it.
QPlainTextEdit* makeListBox(QWidget* parent, const QString& name, const QRect& place)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    // The scroll bar shows even when the list fits, and long lines are clipped rather than
    // wrapped.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setFont(defaultFace());
    return box;
}

} // namespace

// Every build step must run here: display, readBoxes and onModeClick rely on outputs_, pickers_,
// modes_ and rowCaptions_ being filled.
Form10::Form10() : AppWindow(FormName)
{
    // The client area holds every control of the design, down to the doubles-run frame.
    setUpForm(QStringLiteral("Pick 3 Lottery Simulator"), 11265, 7095);
    setBackColor(this, colours::Grey);
    setFont(arial());
    placeAt(135, 465);
    buildPickers();
    buildModes();
    buildButtons();
    buildResults();
    buildOtherLabels();
}

void Form10::buildPickers()
{
    for (int row = 0; row < 3; ++row) {
        const PickerRow& r = PickerRows[row];
        auto* caption = new QLabel(QString::fromLatin1(r.caption), this);
        caption->setObjectName(QStringLiteral("Label37(%1)").arg(row));
        caption->setGeometry(twRect(r.captionLeft, 480, r.captionWidth, 210));
        caption->setAlignment(Centre);
        setBackColor(caption, r.colour);
        // Kept so onModeClick can retitle the row.
        rowCaptions_[std::size_t(row)] = caption;
        for (int digit = 0; digit < 10; ++digit) {
            auto* box = new CheckBox(QString::number(digit), this);
            box->setObjectName(pickerName(row, digit));
            // A box ends where the next column starts, so no box covers its neighbour's caption.
            const int column = digit % 5;
            // For example, in row 1 column 2 starts at 4680 and column 3 at 5040, so digits 2 and
            // 7 get width 360; row 0 column 0 has 480 to spare and is capped at 400; column 4 has
            // no right neighbour and takes 400.
            const int width = column < 4 ? std::min(400, r.columnLeft[column + 1] - r.columnLeft[column]) : 400;
            // Digits 0-4 stand on the line at top 720, digits 5-9 under them at 960.
            box->setGeometry(twRect(r.columnLeft[column], digit < 5 ? 720 : 960, width, 210));
            setBackColor(box, r.colour);
            pickers_[std::size_t(row)][std::size_t(digit)] = box;
            // Qt has already toggled the box when clicked fires, so onPickerClick only has to
            // clear the other nine.
            onEvent(box, &QCheckBox::clicked, this, [this, row, digit] { onPickerClick(row, digit); });
        }
    }
}

void Form10::buildModes()
{
    for (const ModeEntry& m : Modes) {
        auto* box = new CheckBox(QString::fromLatin1(m.caption), this);
        box->setObjectName(QString::fromLatin1(m.name));
        box->setGeometry(twRect(m.left, m.top, m.width, 210));
        setBackColor(box, colours::LightBlue);
        modes_.push_back({m.mode, box});
        // The lambda copies the mode itself, so the handler holds no pointer into the Modes table.
        onEvent(box, &QCheckBox::clicked, this, [this, mode = m.mode] { onModeClick(mode); });
    }
}

void Form10::buildButtons()
{
    auto* start = new CaptionButton(this, QStringLiteral("Command1"), QStringLiteral("Start Simulation"),
                                    twRect(120, 480, 1095, 495));
    start->setFont(defaultFace(true));
    setBackColor(start, colours::PaleGreen);
    onEvent(start, &QPushButton::clicked, this, [this] { onStartClick(); });

    auto* guide = new CaptionButton(this, QStringLiteral("Command5"), QStringLiteral("Strategy Guide Odds Charts Instructions"),
                                    twRect(120, 5160, 1095, 1095));
    guide->setFont(defaultFace(true));
    setBackColor(guide, colours::LightGreen);
    onEvent(guide, &QPushButton::clicked, this, [this] { OpenHomePage(this); });

    auto* exit = new CaptionButton(this, QStringLiteral("Command2"), QStringLiteral("Exit Close Simulator"),
                                   twRect(120, 6480, 1095, 495));
    exit->setFont(defaultFace());
    setBackColor(exit, colours::Red);
    onEvent(exit, &QPushButton::clicked, this, [this] { close(); });
}

void Form10::buildResults()
{
    for (const ResultBox& b : ResultBoxes)
        outputs_.insert(QString::fromLatin1(b.name),
                        makeResultBox(this, QString::fromLatin1(b.name), twRect(b.left, b.top, b.width, 210), b.colour));
    // Text6 to Text17 form one column at left 5640: box i sits at top 1680 + 360i, so Text6 is at
    // 1680 and Text17 at 5640.
    for (int i = 0; i < 12; ++i) {
        const QString name = QStringLiteral("Text%1").arg(6 + i);
        outputs_.insert(name, makeResultBox(this, name, twRect(5640, 1680 + 360 * i, 735, 210), colours::PaleYellow));
    }
    for (const LabelEntry& e : ResultLabels)
        outputs_.insert(QString::fromLatin1(e.name), makeLabel(this, e, arial()));
    for (const ListBox& b : ListBoxes)
        outputs_.insert(QString::fromLatin1(b.name), makeListBox(this, QString::fromLatin1(b.name), twRect(b.left, 3360, 855, 1695)));
}

void Form10::buildOtherLabels()
{
    for (const LabelEntry& e : DefaultFontLabels)
        outputs_.insert(QString::fromLatin1(e.name), makeLabel(this, e, defaultFace()));
    // Nine blank, disabled labels Label18 to Label26 at tops 3840 + 360i, from 3840 down to 6720;
    // the entry carries no name, so the object name is set afterwards and then used as the
    // outputs_ key.
    for (int i = 0; i < 9; ++i) {
        const LabelEntry e{"", "", 1440, 3840 + 360 * i, 3855, 255, colours::White, Left, false};
        QLabel* label = makeLabel(this, e, defaultFace());
        label->setObjectName(QStringLiteral("Label%1").arg(18 + i));
        outputs_.insert(label->objectName(), label);
    }
    for (const Line& l : Lines)
        new LineShape(this, QString::fromLatin1(l.name), l.x1, l.y1, l.x2, l.y2, colours::Black, 1);
}

void Form10::load() { simulatorGenerator().reseed(); }

// The clicked box keeps what the click gave it; the rest of its row is unticked.
void Form10::onPickerClick(int row, int digit)
{
    // Whether the click ticked or unticked the box, the other nine are cleared; an untick
    // therefore leaves the row with no digit.
    for (int d = 0; d < 10; ++d)
        if (d != digit)
            picker(row, d)->setChecked(false);
}

// The clicked mode box keeps what the click gave it; the others are unticked, the rows take
// the mode's captions, and the third row is out of use while "Boxed Doubles" is ticked.
void Form10::onModeClick(SimMode mode)
{
    // Stays false unless the clicked mode is Boxed Doubles and its box is now ticked, so clicking
    // any other mode, or unticking Boxed Doubles, re-enables the third row.
    bool boxedDoubles = false;
    for (const ModeBox& m : modes_) {
        if (m.mode != mode)
            m.box->setChecked(false);
        else if (mode == SimMode::BoxedDoubles)
            boxedDoubles = m.box->isChecked();
    }
    // Captions change even when the click unticked the box, so they follow the last mode clicked
    // rather than the one ticked.
    for (const ModeEntry& m : Modes)
        if (m.mode == mode)
            for (int row = 0; row < 3; ++row) {
                rowCaptions_[std::size_t(row)]->setText(QString::fromLatin1(m.rowCaptions[row]));
                fitText(rowCaptions_[std::size_t(row)]);
            }
    // Disabling leaves the third row's ticks as they were, and readBoxes still reads them.
    for (int d = 0; d < 10; ++d)
        picker(2, d)->setEnabled(!boxedDoubles);
}

void Form10::onStartClick()
{
    // The engine's writes go out in stages: the start-of-simulation writes, the single write from
    // CountRun, then the run itself, fed with the current ticks and simulatorBalls.
    display(StartSimulation(Module1.Simulator, Module1.DoublesInRow));
    display({CountRun(Module1.Simulator)});
    const RunResult run = SimallDigs10(Module1.Simulator, Module1.DoublesInRow, readBoxes(), simulatorBalls());
    display(run.atStart);
    // The run's opening writes are shown even when it refuses; a non-empty refusal goes to a
    // message box and the after-run writes are skipped.
    if (!run.refusal.isEmpty()) {
        MessageBox::show(run.refusal, MsgButtons::Ok, MsgIcon::None, {}, this);
        return;
    }
    display(run.afterRun);
}

RunSettings Form10::readBoxes() const
{
    RunSettings settings;
    // Walking modes_ backwards lets the first ticked entry in table order win; with none ticked,
    // mode keeps RunSettings' default.
    for (auto it = modes_.rbegin(); it != modes_.rend(); ++it)
        if (it->box->isChecked())
            settings.mode = it->mode;
    // Copies all thirty ticks, including those of a disabled third row.
    for (int row = 0; row < 3; ++row)
        for (int d = 0; d < 10; ++d)
            settings.rows[std::size_t(row)][std::size_t(d)] = picker(row, d)->isChecked();
    return settings;
}

void Form10::display(const ControlWrites& writes)
{
    // Labels are re-fitted to their new text, and list text has each CR LF pair turned into a
    // single line break before it is set.
    for (const ControlWrite& w : writes) {
        // A name missing from outputs_ yields nullptr, and qobject_cast of nullptr fails every
        // branch, so such a write is dropped without notice.
        QWidget* control = outputs_.value(w.control);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(w.text);
            fitText(label);
        }
        else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            box->setText(w.text);
            box->setCursorPosition(0); // a figure wider than its box shows its beginning
        }
        else if (auto* list = qobject_cast<QPlainTextEdit*>(control))
            list->setPlainText(QString(w.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
}
