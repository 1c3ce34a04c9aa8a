#include "stats/frequency_window.h"

#include "app/artwork.h"
#include "app/form_controls.h"
#include "app/guard.h"
#include "app/history_file.h"
#include "app/module1.h"
#include "app/picture_button.h"
#include "app/ui.h"
#include "stats/number_frequency.h"
#include "stats/stat_controls.h"

#include <QEvent>
#include <QLabel>

namespace {

constexpr int LowerHalf = 3120; // digits 5-9 stand this much lower than digits 0-4

// The left edge of digit d's column, and how far down its half lies.
constexpr int columnLeft(int d) { return 1800 + 1200 * (d % 5); }
constexpr int halfTop(int d) { return d < 5 ? 0 : LowerHalf; }

// The figure array of a digit: Text10 for 0, otherwise the one bearing its number.
QString figureArray(int d) { return QStringLiteral("Text%1").arg(d == 0 ? 10 : d); }

// The ball picture and the digit caption over each column.
struct BallSpec {
    const char* picture;
    const char* caption;
};
const BallSpec Balls[10] = {{"Picture2(1)", "Text1(9)"},  {"Picture3(1)", "Text2(9)"},  {"Picture4(1)", "Text3(9)"},
                            {"Picture2(2)", "Text1(10)"}, {"Picture3(2)", "Text2(10)"}, {"Picture4(2)", "Text3(10)"},
                            {"Picture2(3)", "Text1(12)"}, {"Picture3(3)", "Text2(12)"}, {"Picture4(3)", "Text3(12)"},
                            {"Picture4(0)", "Text3(11)"}};

const char* const SinceTip = "Games since last pick by ball position";
const char* const LongestTip = "Most games without a pick by ball position";

// The figure boxes of a column by index: place (from the column's left, upper-half top),
// colour and tooltip. The longest-by-position row runs right to left.
struct FigureSpec {
    int dx, top;
    uint32_t back;
    const char* tooltip;
};
const FigureSpec Figures[9] = {
    {0, 1320, 0x00C0FFC0, SinceTip},      {360, 1320, 0x00C0FFC0, SinceTip},    {720, 1320, 0x00C0FFC0, SinceTip},
    {720, 1680, 0x00FFFFC0, LongestTip},  {360, 1680, 0x00FFFFC0, LongestTip},  {0, 1680, 0x00FFFFC0, LongestTip},
    {720, 2040, 0x00C0FFFF, LongestTip},  {720, 2760, 0x00C0E0FF, LongestTip},  {720, 3000, 0x00C0C0FF, LongestTip},
};

// The row headings of the left margin, each once per half: `index` is the upper half's.
enum class HeadingFont { Arial, Default };
struct HeadingSpec {
    const char* array;
    int index;
    const char* caption;
    int top, height;
    uint32_t back;
    bool centred;
    HeadingFont font;
};
const HeadingSpec Headings[] = {
    {"Label3", 0, "Ball Position", 1080, 225, colours::White, true, HeadingFont::Arial},
    {"Label2", 0, "Games Since Pick", 1320, 225, 0x00C0FFC0, false, HeadingFont::Arial},
    {"Label2", 2, "Most Games Without Pick By Ball Position", 1560, 435, 0x00FFFFC0, true, HeadingFont::Arial},
    {"Label5", 0, "Most Games Without Pick In Any Position", 2040, 435, 0x00C0FFFF, false, HeadingFont::Default},
    {"Label7", 0, "Doubles", 2520, 225, 0x0080C0FF, true, HeadingFont::Default},
    {"Label2", 4, "Games Since Pick", 2760, 225, 0x00C0E0FF, false, HeadingFont::Arial},
    {"Label5", 2, "Most Games No Doubles Pick ", 3000, 435, 0x00C0C0FF, false, HeadingFont::Default},
};

// Over a disabled widget the pointer is its parent's, so a disabled figure box would show the
// arrow: while the mouse is over one, the window takes the box's pointer.
class DisabledBoxPointer : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Enter)
            box->parentWidget()->setCursor(box->cursor());
        else if (event->type() == QEvent::Leave)
            box->parentWidget()->unsetCursor();
        return false;
    }
};

} // namespace

Form6::Form6() : AppWindow(FormName)
{
    setUpForm(QStringLiteral("Number frequency"), 8235, 6705);
    buildTop();
    buildDigitColumns();
    buildHeadings();
}

void Form6::buildTop()
{
    Command1 = makeScanButton(this, twRect(240, 120, 1215, 495), 0x0080FF80, msSansSerif(8.25, true));
    onEvent(Command1, &QPushButton::clicked, this, [this] { onScanHistoryClick(); });
    makeCaption(this, QStringLiteral("Label6"), QStringLiteral("Total Games"), twRect(1800, 120, 1035, 205),
                colours::White, arial());
    Text11 = makeFigureBox(this, QStringLiteral("Text11"), twRect(2880, 120, 735, 205), colours::White, arial());
    makeLogoLink(this, 7680, 120);
    for (int n = 1; n <= 4; ++n) {
        const int x = 2880 + 1200 * (n - 1);
        new LineShape(this, QStringLiteral("Line%1").arg(n), x, 1200, x, 6360, colours::Black, 1);
    }
}

void Form6::buildDigitColumns()
{
    const QFont figureFont = arial();
    auto* pointer = new DisabledBoxPointer(this);
    for (int d = 0; d < 10; ++d) {
        const int x0 = columnLeft(d), dy = halfTop(d);
        makePicture(this, QString::fromLatin1(Balls[d].picture), art::stripBall(), twRect(x0 + 240, 360 + dy, 600, 600));
        QLineEdit* digit = makeFigureBox(this, QString::fromLatin1(Balls[d].caption), twRect(x0 + 360, 480 + dy, 255, 330),
                                         colours::White, arial(14.25, true), Qt::AlignCenter);
        digit->setText(QString::number(d));
        for (int i = 0; i < 9; ++i) {
            const FigureSpec& f = Figures[i];
            QLineEdit* box = makeFigureBox(this, QStringLiteral("%1(%2)").arg(figureArray(d)).arg(i),
                                           twRect(x0 + f.dx, f.top + dy, 305, 205), f.back, figureFont);
            box->setToolTip(QString::fromLatin1(f.tooltip));
            box->setCursor(Qt::WhatsThisCursor);
            box->installEventFilter(pointer);
            figures_[d][i] = box;
        }
    }
}

void Form6::buildHeadings()
{
    const QFont plain = arial();
    const QFont windowFont = msSansSerif();
    for (int half = 0; half < 2; ++half) {
        const int dy = half * LowerHalf;
        for (const HeadingSpec& h : Headings)
            makeCaption(this, QStringLiteral("%1(%2)").arg(QString::fromLatin1(h.array)).arg(h.index + half),
                        QString::fromLatin1(h.caption), twRect(120, h.top + dy, 1575, h.height), h.back,
                        h.font == HeadingFont::Arial ? plain : windowFont,
                        (h.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        static const char* const positions[3] = {"1st", "2nd", "3rd"};
        for (int column = 0; column < 5; ++column)
            for (int k = 0; k < 3; ++k)
                makeCaption(this, QStringLiteral("Label4(%1)").arg(15 * half + 3 * column + k),
                            QString::fromLatin1(positions[k]), twRect(columnLeft(column) + 360 * k, 1080 + dy, 305, 225),
                            colours::White, plain, Qt::AlignCenter);
    }
}

// Every press reads the history again; each pass shows its figures as it ends, so a pass that
// fails leaves the later ones as they were.
void Form6::onScanHistoryClick()
{
    const FrequencyFigures figures = ReadFrequencyFigures(history::readHistoryBytes());
    for (std::size_t pass = 0; pass < FrequencyPasses.size(); ++pass) {
        StoreFrequencyPass(pass, figures);
        WritePassBoxes(pass);
    }
}

void Form6::WritePassBoxes(std::size_t pass)
{
    const FrequencyPass& p = FrequencyPasses[pass];
    const PassCounters counters = countersOf(p);
    for (int d = 0; d < 10; ++d) {
        if (p.sinceBox >= 0)
            figures_[d][p.sinceBox]->setText(QString::number(counters.since[d]));
        figures_[d][p.longestBox]->setText(QString::number(counters.longest[d]));
    }
    if (p.counters == FrequencyCounters::GameRuns)
        Text11->setText(QString::number(Module1.GameRunsTotal));
}
