/*
 * Builds the start-up window and fills its figures from the history file. The constructor lays
 * out, in twips, the background, the pictures, the launcher buttons, the Frame2 board of thirty
 * digit labels and the five-row strip of recent draws. load holds one ReadOnce across the folder
 * check, the read of the history text and RefreshFigures, so one load reads the file at most once.
 * RefreshFigures clears Module1 and every text box, repaints the labels, hands the file's bytes
 * and the strip to ReadStripAndDigitGaps, and then PastDueByPosition writes each column's captions
 * from Module1.BallDigitGaps.
 */
#include "app/main_window.h"

#include "app/artwork.h"
#include "app/digit_gaps.h"
#include "app/form_controls.h"
#include "app/guard.h"
#include "app/history_file.h"
#include "app/module1.h"
#include "app/picture_button.h"
#include "app/shell.h"
#include "app/ui.h"
#include "app/wait_cursor.h"

namespace {

// One launcher button: its command number names it CommandN and picks its icon, and a click shows
// `form` when that window is registered.
struct Launcher {
    int command;
    int left, top, width, height; // twips, in the window
    const char* tooltip;
    const char* form;
};

// Command1 sits on the window itself and the other eight sit inside Frame1, so their places are
// shifted by the frame's origin; Command2 at (1920, 480) lands at (120, 360) inside Frame1.
const Launcher Launchers[] = {
    {1, 5040, 120, 2055, 735, "Save new winning numbers to history file", "Form2"},
    {2, 1920, 480, 615, 615, "Enter New Numbers Tracking for all numbers last 25 games", "Form2"},
    {3, 2640, 480, 615, 615, "Track Front and Back Pairs", "Form3"},
    {4, 3360, 480, 615, 615, "Track Mixed and Double Boxed Numbers", "Form4"},
    {5, 4080, 480, 615, 615, "Track Mixed and Double Boxed Numbers", "Form6"},
    {6, 1920, 1200, 615, 615, "Track Pick 3 Sums", "Form7"},
    {7, 2640, 1200, 615, 615, "Track Odd Even High and Low", "Form8"},
    {8, 3360, 1200, 615, 615, "Wheel Your Pick 3 Numbers", "Form9"},
    {9, 4080, 1200, 615, 615, "Track Mixed and Double Boxed Numbers", "Form10"},
};

// Frame origins in twips; Frame1's origin is subtracted from the launcher places, and the board's
// columns are already given inside Frame2.
constexpr int Frame1Left = 1800, Frame1Top = 120;
constexpr int Frame2Left = 360, Frame2Top = 2160;
constexpr int BallColumnLeft[3] = {240, 1680, 3000};
// Each strip box lies 120 twips right of its ball picture (7440 against 7320) and, in buildStrip,
// 120 twips lower, so the digit sits on the ball.
constexpr int StripBoxLeft[3] = {7440, 8160, 8880};
constexpr int StripBallLeft[3] = {7320, 8040, 8760};

// Creates a captioned group box in the given colour; the parent owns it through Qt's parenting.
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
                     uint32_t colour, const QFont& font)
{
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(name);
    frame->setGeometry(geometry);
    // The font first: a caption is measured as it is set, and in the default font that would load
    // a face this window never shows.
    frame->setFont(font);
    frame->setTitle(caption);
    setBackColor(frame, colour);
    return frame;
}

} // namespace

Form1::Form1() : AppWindow(FormName)
{
    setUpForm(QStringLiteral("Tardivue"), 10020, 5910);
    // The background is made first, so every later sibling stacks above it.
    makePicture(this, QStringLiteral("BackgroundPicture"), art::backgroundPicture(), QRect(0, 0, 120, 90));
    buildPictures();
    buildLaunchers();
    buildBoard();
    buildStrip();
}

void Form1::buildLaunchers()
{
    Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Open Tracking Apps"),
                       twRect(Frame1Left, Frame1Top, 3015, 1815), colours::LightGrey,
                       designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    for (const Launcher& l : Launchers) {
        const bool inFrame = l.command != 1;
        // Buttons in the frame are children of Frame1, so their rectangle is measured from the
        // frame's corner.
        QWidget* parent = inFrame ? static_cast<QWidget*>(Frame1) : this;
        const QRect place = inFrame ? twRect(l.left - Frame1Left, l.top - Frame1Top, l.width, l.height)
                                    : twRect(l.left, l.top, l.width, l.height);
        const QPixmap picture = l.command == 1 ? art::saveNumbersPicture() : art::launcherIcon(l.command);
        QPushButton* button = makePictureButton(parent, QStringLiteral("Command%1").arg(l.command), picture,
                                                QString::fromLatin1(l.tooltip), place);
        const QString form = QString::fromLatin1(l.form);
        // A window that is not registered still gets its button, just no click handler; the lambda
        // copies `form` because the local dies at the end of this pass.
        if (WindowRegistry::isRegistered(form))
            onEvent(button, &QPushButton::clicked, this, [form] { WindowRegistry::show(form); });
    }

    Command10 = makePictureButton(this, QStringLiteral("Command10"), art::loadHistoryPicture(),
                                  QStringLiteral("Load winning number history from save file"),
                                  twRect(5040, 2520, 1995, 825));
    setBackColor(Command10, colours::Grey);
    // Command10 rereads the file and rebuilds every figure on each click.
    onEvent(Command10, &QPushButton::clicked, this, [this] { RefreshFigures(); });
}

void Form1::buildBoard()
{
    const QFont bold = designFont(QStringLiteral("Arial"), 9.75, true);
    Frame2 = makeFrame(this, QStringLiteral("Frame2"), QStringLiteral(" Numbers 0-9   -  Games Since Picked"),
                       twRect(Frame2Left, Frame2Top, 4455, 3375), colours::LightBlue, bold);
    const QFont plain = designFont(QStringLiteral("Arial"), 8.25);
    for (int ball = 0; ball < 3; ++ball) {
        // Headers are Label37..Label39, one per ball.
        auto* header = new QLabel(QStringLiteral("Ball %1").arg(ball + 1), Frame2);
        header->setObjectName(QStringLiteral("Label%1").arg(37 + ball));
        header->setGeometry(twRect(BallColumnLeft[ball], 360, 1095, 255));
        header->setAlignment(Qt::AlignCenter);
        header->setFont(bold);
        setBackColor(header, colours::Green);
        headers_[ball] = header;
        for (int digit = 0; digit < 10; ++digit) {
            auto* label = new QLabel(Frame2);
            // Ball b, digit d is Label(7 + 10b + d): Ball 2 digit 3 (b = 1) is Label20; digit 9
            // sits at 810 + 240 × 9 = 2970 twips.
            label->setObjectName(QStringLiteral("Label%1").arg(7 + 10 * ball + digit));
            // A little taller than drawn so that the captions' descenders show.
            label->setGeometry(twRect(BallColumnLeft[ball], 810 + 240 * digit, 1095, 225));
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            label->setFont(plain);
            setBackColor(label, colours::White);
            board_[ball][digit] = label;
        }
    }
}

void Form1::buildStrip()
{
    std::vector<RecentDrawsDisplay::Row> rows;
    const QFont digitFont = designFont(QStringLiteral("Arial"), 14.25, true);
    const QStringList boxArrays = {QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3")};
    const QStringList ballArrays = {QStringLiteral("Picture2"), QStringLiteral("Picture3"), QStringLiteral("Picture4")};
    // Rows 1 to 5 step down 720 twips from 1680 and reach RecentDrawsDisplay in that order, row 1
    // first.
    for (int i = 1; i <= 5; ++i) {
        RecentDrawsDisplay::Row row{};
        for (int ball = 0; ball < 3; ++ball) {
            // The ball picture is made before its box, so the box stacks on top of it.
            makePicture(this, QStringLiteral("%1(%2)").arg(ballArrays[ball]).arg(i), art::stripBall(),
                        twRect(StripBallLeft[ball], 1680 + 720 * (i - 1), 600, 600));
            QLineEdit* box = makeFlatDisplayBox(this, QStringLiteral("%1(%2)").arg(boxArrays[ball]).arg(i),
                                            twRect(StripBoxLeft[ball], 1800 + 720 * (i - 1), 255, 330), Qt::AlignCenter);
            box->setFont(digitFont);
            box->setTextMargins(0, 0, 0, 0);
            setBackColor(box, colours::White); // a text box's usual white, also while disabled
            row[ball] = box;
        }
        rows.push_back(row);
    }
    strip_ = RecentDrawsDisplay(std::move(rows));
    new LineShape(this, QStringLiteral("Line1"), 7200, 1680, 7200, 3360, colours::Grey, 2);
    new LineShape(this, QStringLiteral("Line3"), 9480, 1680, 9480, 5160, colours::Grey, 2);
    new LineShape(this, QStringLiteral("Line2"), 7200, 5160, 9480, 5160, colours::Grey, 3);
}

void Form1::buildPictures()
{
    makePicture(this, QStringLiteral("Picture5"), art::drawingMachineTop(), twRect(7200, 120, 2175, 1500));
    makePicture(this, QStringLiteral("Picture6"), art::ballTubes(), twRect(4920, 3360, 2310, 2250));
    Picture1 = makeLogo(this, 9480, 120);
    onEvent(Picture1, &ClickablePicture::clicked, this, [this] { onLogoClick(); });
}

void Form1::load()
{
    history::ReadOnce reading;
    setBackColor(this, colours::Blue);
    // Clearing comes before the folder check, so a declined load closes on a cleared window.
    ClearAll();
    if (!history::EnsureHistoryFolder(this)) {
        closeForm();
        return;
    }
    // readWholeField throws when the file is missing, unreadable or empty, which leaves load
    // before RefreshFigures runs.
    Module1.HistoryText = history::readWholeField();
    RefreshFigures();
}

void Form1::ClearAll()
{
    // Module1.reset keeps PairLabels and the simulator block; every text box, the strip's
    // included, is emptied.
    Module1.reset();
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->clear();
}

void Form1::RefreshFigures()
{
    ClearAll();
    // Green left by an earlier refresh is undone here: every LabelN goes back to white and the
    // headers back to green before the gaps are recomputed.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->objectName().startsWith(QLatin1String("Label")))
            setBackColor(label, colours::White);
    for (QLabel* header : headers_)
        setBackColor(header, colours::Green);
    // The wait cursor lasts to the end of the method, over the read and the board;
    // readHistoryBytes throws when the file can't be read, leaving the board cleared.
    WaitCursor wait;
    ReadStripAndDigitGaps(history::readHistoryBytes(), strip_);
    PastDueByPosition();
}

void Form1::PastDueByPosition()
{
    for (int ball = 0; ball < 3; ++ball)
        ShiftHotNums(ball);
}

// ShiftHotNumsB1..B3: one column of the board.
void Form1::ShiftHotNums(int ball)
{
    for (int digit = 0; digit < 10; ++digit) {
        // BallDigitGaps is indexed [digit][ball], the other way round from board_.
        const int games = Module1.BallDigitGaps[digit][ball];
        board_[ball][digit]->setText(BoardCaption(digit, games));
        fitText(board_[ball][digit]); // "9 - 1200 games" shown whole
        // A digit whose gap reaches OverdueFrom turns green; the rest keep the white set in
        // RefreshFigures.
        if (games >= OverdueFrom)
            setBackColor(board_[ball][digit], colours::Green);
    }
}

void Form1::onLogoClick()
{
    WaitCursor wait;
    // The window is minimised before the home page opens, under a wait cursor for the time that
    // takes.
    showMinimized();
    OpenHomePage(this);
}
