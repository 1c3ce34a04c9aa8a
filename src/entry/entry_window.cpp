/*
 * Builds the "Last 25 Games" window from tables of widgets placed in twips, then runs its save,
 * delete, scan and highlight handlers. The board lives in 75 boxes, Text1..Text75, which both Text
 * and board_ hold. board_ fills them from the history file. showBoardFigures then reads the boxes
 * back, recounts the digits into Module1.BallDigitCounts and draws the charts and totals from
 * those counts. Every change to the history file goes through changeHistory: it closes the main
 * window, runs the change, then shows both windows again. The highlight options share
 * Module1.HighLightDigit with the HighLight walk's test.
 */
#include "entry/entry_window.h"

#include "app/form_controls.h"
#include "app/guard.h"
#include "app/history_file.h"
#include "app/main_window.h"
#include "app/message_box.h"
#include "app/module1.h"
#include "app/picture_box.h"
#include "app/shell.h"
#include "app/ui.h"
#include "app/wait_cursor.h"
#include "entry/ball_chart.h"
#include "entry/history_edits.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {

enum class Face { Default, Small, Bold825, Bold975 };

// Each non-default face is a bold or smaller design font. Face::Default falls out of the switch to
// the application font.
QFont fontOf(Face face)
{
    switch (face) {
    case Face::Small: return designFont(QStringLiteral("MS Sans Serif"), 7.5);
    case Face::Bold825: return designFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    case Face::Bold975: return designFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    case Face::Default: break;
    }
    return QGuiApplication::font();
}

// Places are left, top, width, height in twips.
struct LabelSpec {
    int number;
    const char* text;
    int left, top, width, height;
    uint32_t back;
    Face face;
    bool centred;
};


// The label numbers here never use 3, 11-13 or 15-20, which buildTotals gives to the digit
// captions. That keeps every "LabelN" object name unique.
const LabelSpec Labels[] = {
    {10, "Most Recent Game", 9240, 120, 975, 375, colours::PaleCyan, Face::Default, true},
    {1, "Game # 25", 9240, 6600, 975, 255, colours::PaleYellow, Face::Default, true},
    // A size smaller than the others so that the caption fits on one line.
    {21, "Totals 0 - 9 All Positions Last 25 Games", 120, 4560, 2895, 255, colours::White, Face::Small, true},
    {40, "Picks Last 25 Games Numbers 0 - 9 ", 1320, 120, 7695, 255, colours::White, Face::Bold975, true},
    {14, "    0  1  2  3   4  5   6  7   8  9", 1320, 3720, 2415, 255, colours::White, Face::Default, false},
    {2, "    0  1  2  3   4  5   6  7   8  9", 3960, 3720, 2415, 255, colours::White, Face::Default, false},
    {4, "    0  1  2  3   4  5   6  7   8  9", 6600, 3720, 2415, 255, colours::White, Face::Default, false},
    {5, "Ball 1", 1560, 4080, 1695, 255, colours::White, Face::Bold825, true},
    {6, "Ball 2", 4320, 4080, 1695, 255, colours::White, Face::Bold825, true},
    {7, "Ball 3", 6960, 4080, 1695, 255, colours::White, Face::Bold825, true},
    {9, "20 Picks", 120, 1080, 735, 255, colours::White, Face::Default, false},
    {8, " 10 Picks", 120, 2280, 735, 255, colours::White, Face::Default, false},
    {23, "Enter Winning Numbers", 7800, 4440, 1335, 375, colours::PaleCyan, Face::Default, true},
    {24, "Ball    1  I   2  I   3", 7800, 4920, 1335, 255, colours::PaleCyan, Face::Default, false},
    {25, " Click 1st text box    to enter numbers", 6480, 5280, 1335, 375, colours::PaleCyan, Face::Default, false},
    {22, "Highlight Options", 3120, 4560, 2895, 255, 0x0080FFFF, Face::Bold975, true},
};

// The digit captions under the totals, digit 0 to 9.
constexpr int TotalCaptionLabel[10] = {3, 11, 12, 13, 15, 16, 17, 18, 19, 20};
// Only five lefts: digits 0-4 take the upper row and 5-9 the lower one, found by digit % 5.
constexpr int TotalLeft[5] = {120, 720, 1320, 1920, 2520};

// The same lefts as the "0 1 2 ... 9" caption labels 14, 2 and 4, so each chart sits above its
// digit scale.
constexpr int ChartLeftTwips[3] = {1320, 3960, 6600};
// The board's Ball 1, 2 and 3 columns, 360 twips apart.
constexpr int BoardColumnLeft[3] = {9240, 9600, 9960};

struct LineSpec {
    int number;
    int x1, y1, x2, y2;
    uint32_t colour;
    int width;
};
const LineSpec Lines[] = {
    // The arrow from the hint to the first entry box.
    {1, 8040, 5400, 7800, 5400, colours::Black, 1},
    {2, 7920, 5280, 8040, 5400, colours::Black, 1},
    {3, 7920, 5520, 8040, 5400, colours::Black, 1},
    // The ticks of the 10 and 20 picks lines of the Ball 1 chart.
    {6, 1200, 2400, 960, 2400, colours::Green, 2},
    {7, 1200, 1200, 960, 1200, colours::Green, 2},
};

// number indexes the six-slot command array in buildButtons, so it must stay within 1..5.
struct ButtonSpec {
    int number;
    const char* caption;
    int left, top, width, height;
    uint32_t back;
    Face face;
};
const ButtonSpec Buttons[] = {
    {1, "Scan History", 7920, 6240, 1215, 615, 0x0080FF80, Face::Bold975},
    {2, "Strategy Guide Odds Charts Wheels  Instructions", 4800, 5640, 1455, 1215, colours::Green, Face::Bold825},
    {3, "Save Numbers", 7920, 5640, 1215, 495, colours::PaleCyan, Face::Default},
    {4, "Delete All Saved Numbers", 6480, 6360, 1335, 495, 0x000000FF, Face::Default},
    {5, "Delete Last Number Saved", 6480, 5760, 1335, 495, 0x00FF00FF, Face::Default},
};

constexpr int NoDigit = -1, NoWalk = -1;
// The order must match HighLightWalks: HighLight, Low, High, Even, Odd.
enum Walk { Digit, Low, High, Even, Odd }; // index into HighLightWalks

// number is the object name suffix, the QButtonGroup id and the index into the 16-slot Option
// array, so it must stay within 1..15.
struct OptionSpec {
    int number;
    const char* caption;
    int left, top, width;
    uint32_t back;
    int digit;
    int walk;
};
constexpr uint32_t DigitOptionBack = 0x0080C0FF;
constexpr uint32_t KindOptionBack = 0x000080FF;
// "Clear Hightlights" has neither a digit nor a walk, so clicking it only whitens the board.
const OptionSpec Options[] = {
    {10, "0", 3120, 4920, 495, DigitOptionBack, 0, Digit},
    {1, "1", 3720, 4920, 495, DigitOptionBack, 1, Digit},
    {2, "2", 4320, 4920, 495, DigitOptionBack, 2, Digit},
    {3, "3", 4920, 4920, 495, DigitOptionBack, 3, Digit},
    {4, "4", 5520, 4920, 495, DigitOptionBack, 4, Digit},
    {5, "5", 3120, 5280, 495, DigitOptionBack, 5, Digit},
    {6, "6", 3720, 5280, 495, DigitOptionBack, 6, Digit},
    {7, "7", 4320, 5280, 495, DigitOptionBack, 7, Digit},
    {8, "8", 4920, 5280, 495, DigitOptionBack, 8, Digit},
    {9, "9", 5520, 5280, 495, DigitOptionBack, 9, Digit},
    {11, "Low", 3120, 5640, 735, KindOptionBack, NoDigit, Low},
    {12, "High", 3960, 5640, 735, KindOptionBack, NoDigit, High},
    {13, "Even", 3120, 6000, 735, KindOptionBack, NoDigit, Even},
    {14, "Odd", 3960, 6000, 735, KindOptionBack, NoDigit, Odd},
    {15, "Clear Hightlights", 3120, 6600, 1575, colours::Yellow, NoDigit, NoWalk},
};
constexpr int OptionHeight = 255;

// Totals are Text76..Text85 for digits 0..9, entry boxes are Text86..Text88, and 88 is the highest
// Text index.
constexpr int FirstTotal = 76, FirstEntry = 86, LastBox = 88;

// True only for exactly one character '0'..'9'. For example, "" and "12" are both false.
bool isDigitText(const QString& text) { return text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9'); }

// True only for the Yes answer. Closing the box any other way counts as No.
bool confirm(const QString& question, QWidget* parent)
{
    return MessageBox::show(question, MsgButtons::YesNo, MsgIcon::Exclamation, QStringLiteral("Quit"), parent)
        == MsgAnswer::Yes;
}

QLineEdit* makeBox(QWidget* parent, int number, const QRect& place)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("Text%1").arg(number));
    box->setGeometry(place);
    return box;
}

} // namespace

// buildTabOrder reads widgets that every earlier build step creates, so it must stay last.
Form2::Form2() : AppWindow(FormName)
{
    setUpForm(QStringLiteral("Last 25 Games"), 10350, 7005);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    buildBoard();
    buildTotals();
    buildCharts();
    buildLabels();
    buildEntryArea();
    buildButtons();
    buildOptions();
    buildTabOrder();
}

// Box numbers run row by row: row 2, Ball 2 is 3*2+1+1 = Text8. Row 0 sits at top 600 and row 24
// at 600+240*24 = 6360.
void Form2::buildBoard()
{
    std::vector<RecentDrawsDisplay::Row> rows;
    for (int row = 0; row < BoardRows; ++row) {
        RecentDrawsDisplay::Row boxes{};
        for (int ball = 0; ball < 3; ++ball) {
            const int number = 3 * row + ball + 1;
            QLineEdit* box = makeFlatDisplayBox(this, QStringLiteral("Text%1").arg(number),
                                            twRect(BoardColumnLeft[ball], 600 + 240 * row, 195, 195), Qt::AlignCenter);
            box->setTextMargins(0, 0, 0, 0);
            Text[number] = boxes[ball] = box;
        }
        rows.push_back(boxes);
    }
    board_ = RecentDrawsDisplay(std::move(rows));
}

// For example, digit 7 goes to left TotalLeft[2] = 1320 and top 5760, with its caption 360 twips
// lower at 6120.
void Form2::buildTotals()
{
    for (int digit = 0; digit < 10; ++digit) {
        const int left = TotalLeft[digit % 5];
        const int top = digit < 5 ? 4920 : 5760;
        QLineEdit* box = makeDisplayBox(this, QStringLiteral("Text%1").arg(FirstTotal + digit),
                                        twRect(left, top, 495, 285), Qt::AlignRight | Qt::AlignVCenter);
        Text[FirstTotal + digit] = box;

        auto* caption = new QLabel(QString::number(digit), this);
        caption->setObjectName(QStringLiteral("Label%1").arg(TotalCaptionLabel[digit]));
        caption->setGeometry(twRect(left, top + 360, 495, 255));
        caption->setAlignment(Qt::AlignCenter);
        caption->setFont(fontOf(Face::Bold975));
        setBackColor(caption, colours::White);
    }
}

void Form2::buildCharts()
{
    for (int ball = 0; ball < 3; ++ball)
        Picture[ball] = new PictureBox(this, QStringLiteral("Picture%1").arg(ball + 1),
                                       twRect(ChartLeftTwips[ball], 480, 2415, 3135), colours::White);
    for (const LineSpec& l : Lines)
        new LineShape(this, QStringLiteral("Line%1").arg(l.number), l.x1, l.y1, l.x2, l.y2, l.colour, l.width);
}

// Plain text stops a caption from being read as rich text. Word wrap lets the taller labels use
// two lines.
void Form2::buildLabels()
{
    for (const LabelSpec& l : Labels) {
        auto* label = new QLabel(QString::fromLatin1(l.text), this);
        label->setObjectName(QStringLiteral("Label%1").arg(l.number));
        label->setGeometry(twRect(l.left, l.top, l.width, l.height));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(l.centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        label->setFont(fontOf(l.face));
        setBackColor(label, l.back);
    }
}

void Form2::buildEntryArea()
{
    for (int ball = 0; ball < 3; ++ball) {
        // One-character boxes at lefts 8160, 8520 and 8880, under the "Ball 1 I 2 I 3" label.
        QLineEdit* box = makeBox(this, FirstEntry + ball, twRect(8160 + 360 * ball, 5280, 255, 285));
        box->setMaxLength(1);
        box->setTextMargins(0, 0, 0, 0);
        Text[FirstEntry + ball] = box;
        // Fires on every text change, including ones made by code, so onEntryChange also sees the
        // clears.
        onEvent(box, &QLineEdit::textChanged, this, [this, box] { onEntryChange(box); });
    }
    Text86 = Text[86];
    Text87 = Text[87];
    Text88 = Text[88];
}

void Form2::buildButtons()
{
    // Slot 0 is never filled. Buttons are looked up by their 1-based number.
    std::array<QPushButton*, 6> command{};
    for (const ButtonSpec& b : Buttons) {
        auto* button = new CaptionButton(this, QStringLiteral("Command%1").arg(b.number), QString::fromLatin1(b.caption),
                                         twRect(b.left, b.top, b.width, b.height));
        button->setFont(fontOf(b.face));
        setBackColor(button, b.back);
        command[b.number] = button;
    }
    Command1 = command[1];
    Command2 = command[2];
    Command3 = command[3];
    Command4 = command[4];
    Command5 = command[5];
    onEvent(Command1, &QPushButton::clicked, this, [this] { onScanHistoryClick(); });
    onEvent(Command3, &QPushButton::clicked, this, [this] { onSaveNumbersClick(); });
    onEvent(Command5, &QPushButton::clicked, this, [this] { onDeleteLastClick(); });
    onEvent(Command4, &QPushButton::clicked, this, [this] { onDeleteAllClick(); });
    onEvent(Command2, &QPushButton::clicked, this, [this] { onGuideClick(); });
}

void Form2::buildOptions()
{
    options_ = new QButtonGroup(this);
    for (const OptionSpec& o : Options) {
        auto* option = new OptionButton(QString::fromLatin1(o.caption), this);
        option->setObjectName(QStringLiteral("Option%1").arg(o.number));
        option->setGeometry(twRect(o.left, o.top, o.width, OptionHeight));
        setBackColor(option, o.back);
        options_->addButton(option, o.number);
        Option[o.number] = option;
        // clicked fires for a click by the user, not for setChecked, so unselectOptions runs no
        // handler.
        onEvent(option, &QRadioButton::clicked, this, [this, n = o.number] { onOptionClick(n); });
    }
}

void Form2::buildTabOrder()
{
    // Tab starts at Clear Highlights and the entry side, then the totals from 85 down to 76. Next
    // come the guide, the digit options 0 and 9..1, the board from Text75 back to Text1, and
    // finally Scan History.
    QList<QWidget*> order{Option[15], Command5, Command4, Text86, Text87, Text88, Command3,
                          Option[14], Option[13], Option[12], Option[11]};
    for (int n = FirstTotal + 9; n >= FirstTotal; --n)
        order << Text[n];
    order << Command2 << Option[10];
    for (int n = 9; n >= 1; --n)
        order << Option[n];
    for (int n = 75; n >= 1; --n)
        order << Text[n];
    order << Command1;
    // Chains each widget to the next, so the list order is exactly the Tab order.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Opening: the folder check, then the same steps as "Scan History".
void Form2::load()
{
    // Without a usable history folder the window closes before anything is read.
    if (!history::EnsureHistoryFolder(this)) {
        closeForm();
        return;
    }
    onScanHistoryClick();
    Option[15]->setFocus(); // the first control in tab order
}

void Form2::onScanHistoryClick()
{
    // Lives until the handler returns, so everything the handler reads comes from one reading of
    // the file.
    history::ReadOnce reading;
    WaitCursor wait;
    // Module1.HistoryText is set before the board is rebuilt. Highlights and options are cleared
    // afterwards because they no longer match the new board.
    readHistoryText();
    RefreshBoard();
    whitenEveryBox();
    unselectOptions();
}

// The board, its counts, charts and totals, from the history file.
void Form2::RefreshBoard()
{
    // Clears the totals and the three entry boxes too (76..88), so any unsaved digits are lost.
    clearBoxes(FirstTotal, LastBox);
    clearCharts();
    board_.Track10(RecentDrawsDisplay::Rows::Emptied); // empties the board and fills it in one step
    // Must follow the refill, because the figures are counted from the box texts.
    showBoardFigures();
}

// One digit per entry box; a full box moves the focus on at once, so that the next key, however
// soon it comes, goes to the next box.
void Form2::onEntryChange(QLineEdit* box)
{
    // Anything but one digit is wiped, for example a pasted "x" or "12".
    if (!isDigitText(box->text()))
        box->setText(QString());
    // An empty box has size 0, not 1, so wiping it does not move the focus.
    if (box->text().size() == box->maxLength())
        focusNextChild();
}

void Form2::onSaveNumbersClick()
{
    history::ReadOnce reading; // the save, the board and the main window's reload read the file once
    readHistoryText();
    // If any box is not a single digit, nothing is written. All three boxes are cleared and typing
    // starts again at Ball 1.
    for (QLineEdit* box : {Text86, Text87, Text88})
        if (!isDigitText(box->text())) {
            MessageBox::show(QStringLiteral("Enter 3 Numbers"), MsgButtons::Ok, MsgIcon::None, {}, this);
            clearEntryBoxes();
            Text86->setFocus();
            return;
        }
    // For example, entries 3, 0 and 7 give "307", used only in the message.
    const QString draw = Text86->text() + Text87->text() + Text88->text();
    changeHistory(
        [this] {
            const history::Written written = UpDate10d();
            // Cleared only after UpDate10d, which still reads the entry boxes for the new draw.
            clearEntryBoxes();
            Text86->setFocus();
            return written;
        },
        QStringLiteral("The draw %1 was saved in %2").arg(draw, history::historyPath()));
}

// Saves the draw in the entry boxes as the newest draw and shows the new board. A history file
// out of the program's layout is refused before anything changes.
history::Written Form2::UpDate10d()
{
    const QByteArray draw = (Text86->text() + Text87->text() + Text88->text()).toLatin1();
    // A refused layout stops here, before writeHistory, so the file is never touched.
    const HistoryChange change = HistoryWithDraw(history::readHistoryBytes(), draw);
    const history::Written written = history::writeHistory(change.file);
    // The old file had no draws, so the board only needs Text1..Text3 filled from the entries
    // rather than a full refill.
    if (!change.hadDraws) {
        // The first draw: row 1 is all the board holds.
        for (int ball = 0; ball < 3; ++ball)
            Text[1 + ball]->setText(Text[FirstEntry + ball]->text());
        clearCharts();
        showBoardFigures();
        return written;
    }
    RefreshBoard();
    return written;
}

void Form2::onDeleteLastClick()
{
    history::ReadOnce reading;
    // The one reading spans both the question and the change.
    if (confirm(QStringLiteral("Are You Sure You Want To Delete The Last Number Entered ?"), this))
        changeHistory([this] { return DeleteLast(); },
                      QStringLiteral("The last draw saved was deleted from %1").arg(history::historyPath()));
}

// Removes the newest draw from the history file and shows the new board. An empty history is
// rewritten as the blank form and the board left as it is.
history::Written Form2::DeleteLast()
{
    readHistoryText();
    const HistoryChange change = HistoryWithoutNewest(history::readHistoryBytes());
    const history::Written written = history::writeHistory(change.file);
    // With no draws in the old file the board is already empty and is left as it is.
    if (change.hadDraws)
        RefreshBoard();
    return written;
}

// Empties the history; the main window keeps its figures until it is refreshed. A failed write
// leaves the board as it was.
void Form2::onDeleteAllClick()
{
    if (!confirm(QStringLiteral("Are You Sure You Want To Delete All Saved Numbers ?"), this))
        return;
    const history::Written written = history::writeBlankForm();
    // Clears all 88 boxes: board, totals and entries.
    clearEveryBox();
    clearCharts();
    whitenEveryBox();
    unselectOptions();
    tellUnconfirmed(QStringLiteral("All saved numbers were deleted from %1").arg(history::historyPath()), written);
}

void Form2::onOptionClick(int option)
{
    // Every click starts from a white board, so highlights from different options never add up.
    whitenEveryBox();
    // The option number always comes from Options, so find_if always finds a match.
    const OptionSpec& chosen = *std::find_if(std::begin(Options), std::end(Options),
                                           [option](const OptionSpec& o) { return o.number == option; });
    if (chosen.digit != NoDigit)
        Module1.HighLightDigit = chosen.digit;
    if (chosen.walk == NoWalk)
        return;
    const BoardMarks marks = HighLightMarks(boardTexts(), HighLightWalks[chosen.walk]);
    for (int row = 0; row < BoardRows; ++row)
        for (int ball = 0; ball < 3; ++ball)
            if (marks[row][ball])
                setBackColor(Text[3 * row + ball + 1], colours::Yellow);
}

void Form2::onGuideClick() { OpenHomePage(this); }

// --- Steps the handlers share ---

void Form2::readHistoryText() { Module1.HistoryText = history::readWholeField(); }

// A change of the history file: the main window is closed while the file changes and shown
// again afterwards, loaded from the new file; this window ends in front. When the change fails
// the error is shown, and both windows still come back. A change made but not confirmed by the
// disk is told once both windows show it.
void Form2::changeHistory(const std::function<history::Written()>& change, const QString& done)
{
    // The main window is closed before the change and rebuilt from the new file after it.
    WindowRegistry::close(Form1::FormName);
    // Stays default-constructed if the change does not return, so tellUnconfirmed then finds
    // nothing to report.
    history::Written written;
    runGuarded(
        [&] {
            WaitCursor wait;
            written = change();
            whitenEveryBox();
            unselectOptions();
        },
        this);
    // This window is shown last so that it ends in front, while the main window keeps its focus
    // state.
    WindowRegistry::show(Form1::FormName, WindowRegistry::Focus::Keep);
    WindowRegistry::show(FormName);
    tellUnconfirmed(done, written);
}

void Form2::tellUnconfirmed(const QString& done, const history::Written& written)
{
    // Silent when the disk confirmed the write.
    if (!written.unconfirmed.isEmpty())
        MessageBox::show(history::unconfirmedText(done, written), MsgButtons::Ok, MsgIcon::Exclamation, {}, this);
}

// Counts, charts and totals of what the board shows.
void Form2::showBoardFigures()
{
    // Fills Module1.BallDigitCounts, which the charts and DigitTotal read, so it has to come
    // first.
    RecountBoard(boardTexts());
    for (const BallChart& chart : BallCharts)
        DrawBallChart(*Picture[chart.ball], Module1.BallDigitCounts[chart.ball]);
    for (int digit = 0; digit < 10; ++digit)
        Text[FirstTotal + digit]->setText(QString::number(DigitTotal(digit)));
}

void Form2::clearEveryBox() { clearBoxes(1, LastBox); }

void Form2::clearBoxes(int first, int last)
{
    // Both ends are inclusive: clearBoxes(76, 88) clears 13 boxes.
    for (int n = first; n <= last; ++n)
        Text[n]->setText(QString());
}

void Form2::clearEntryBoxes()
{
    for (QLineEdit* box : {Text86, Text87, Text88})
        box->setText(QString());
}

void Form2::clearCharts()
{
    for (PictureBox* picture : Picture)
        picture->clear();
}

void Form2::whitenEveryBox()
{
    // Also whitens the totals and entry boxes, not only the board.
    for (int n = 1; n <= LastBox; ++n)
        setBackColor(Text[n], colours::White);
}

// No option selected; no option's handler runs.
void Form2::unselectOptions()
{
    // An exclusive group cannot uncheck its checked button, so exclusivity is lifted for the loop
    // and restored after it.
    options_->setExclusive(false);
    for (QAbstractButton* option : options_->buttons())
        option->setChecked(false);
    options_->setExclusive(true);
}

BoardTexts Form2::boardTexts() const
{
    BoardTexts texts;
    for (int row = 0; row < BoardRows; ++row)
        for (int ball = 0; ball < 3; ++ball)
            texts[row][ball] = Text[3 * row + ball + 1]->text();
    return texts;
}
