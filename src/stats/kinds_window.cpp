#include "stats/kinds_window.h"

#include "app/form_controls.h"
#include "app/guard.h"
#include "app/history_file.h"
#include "app/module1.h"
#include "app/ui.h"
#include "stats/gap_list_box.h"
#include "stats/kind_games.h"
#include "stats/stat_controls.h"

namespace {

constexpr uint32_t DarkOrange = 0x000040C0;

// One block per kind, in the order of GameKinds: heading, label numbers and offset from the
// all-even block.
struct BlockSpec {
    const char* heading;
    int headingLabel;
    int headingWidth;
    int labels[Form8::FiguresPerKind]; // in the order of the figures
    int dx, dy;
};
const BlockSpec Blocks[4] = {
    {"All Even", 16, 1935, {2, 1, 3, 5, 6, 7, 8}, 0, 0},
    {"All Odd", 17, 1935, {9, 10, 11, 12, 13, 14, 15}, 0, 3480},
    {"All High", 25, 2055, {18, 19, 20, 21, 22, 23, 24}, 3480, 0},
    {"All Low", 33, 2055, {26, 27, 28, 29, 30, 31, 32}, 3480, 3480},
};

// The figures of the all-even block: caption (%1 the kind), label place and the box's place,
// in the colour they share.
struct FigureSpec {
    const char* caption;
    int labelLeft, labelTop, labelWidth, labelHeight;
    int boxLeft, boxTop;
    uint32_t colour;
};
constexpr uint32_t SystemWindow = 0xFF000000; // stands for the system's window colour
const FigureSpec Figures[Form8::FiguresPerKind] = {
    {"Games between all %1 picks", 2040, 360, 855, 615, 2040, 1080, 0x00C0E0FF},
    {"Total number of all %1 games", 3000, 360, 975, 615, 3000, 1080, SystemWindow},
    {"Average between all %1 games", 4080, 360, 975, 615, 4080, 1080, 0x00FFFFC0},
    {"Games since last all %1 picks", 3000, 1320, 975, 615, 3000, 2040, 0x00C0FFC0},
    {"Longest run between all %1 games", 4080, 1320, 975, 615, 4080, 2040, 0x00C0FFFF},
    {"Total repeated all %1 picks in next game", 3000, 2280, 975, 855, 3000, 3240, 0x0080FFFF},
    {"Longest consecutive run of all %1 games", 4080, 2280, 975, 855, 4080, 3240, 0x00FFC0FF},
};

} // namespace

Form8::Form8() : AppWindow(FormName)
{
    setUpForm(QStringLiteral("Odd Even High and Low Games Tracking"), 8685, 7140);
    placeAt(195, 495);
    buildTop();
    for (int kind = 0; kind < 4; ++kind)
        buildBlock(kind);
}

void Form8::buildTop()
{
    makeLogoLink(this, 120, 120);
    Command1 = makeScanButton(this, twRect(120, 840, 1695, 495), colours::Green, msSansSerif(9.75, true));
    onEvent(Command1, &QPushButton::clicked, this, [this] { onScanHistoryClick(); });
    Label4 = makeCaption(this, QStringLiteral("Label4"), QString(), twRect(120, 1440, 1695, 255), colours::White, msSansSerif());
    new LineShape(this, QStringLiteral("Line1"), 5280, 120, 5280, 6960, colours::Black, 3);
}

void Form8::buildBlock(int kind)
{
    const BlockSpec& b = Blocks[kind];
    const QFont font = arial();
    QLabel* heading = makeCaption(this, QStringLiteral("Label%1").arg(b.headingLabel), QString::fromLatin1(b.heading),
                                  twRect(2640 + b.dx, 120 + b.dy, b.headingWidth, 195), DarkOrange, font, Qt::AlignCenter);
    setForeColor(heading, colours::White);
    const QString word = QString::fromLatin1(GameKinds[kind].word);
    for (int f = 0; f < FiguresPerKind; ++f) {
        const FigureSpec& s = Figures[f];
        const bool count = s.colour == SystemWindow;
        const uint32_t boxColour = count ? systemColour(QPalette::Base) : s.colour;
        makeCaption(this, QStringLiteral("Label%1").arg(b.labels[f]), QString::fromLatin1(s.caption).arg(word),
                    twRect(s.labelLeft + b.dx, s.labelTop + b.dy, s.labelWidth, s.labelHeight),
                    count ? colours::White : s.colour, font);
        const QString name = QStringLiteral("Text%1").arg(FiguresPerKind * kind + f + 1);
        if (f == 0) {
            // The gap list: read-only, but its scroll bar works, so a long list can be read.
            auto* list = new GapListBox(this, name, twRect(s.boxLeft + b.dx, s.boxTop + b.dy, 855, 2415), boxColour, font);
            gapLists_[kind] = list;
        } else {
            figures_[kind][f - 1] = makeFigureBox(this, name, twRect(s.boxLeft + b.dx, s.boxTop + b.dy, 975, 195),
                                                  boxColour, font);
        }
    }
}

QWidget* Form8::Text(int n) const
{
    const int kind = (n - 1) / FiguresPerKind, figure = (n - 1) % FiguresPerKind;
    return figure == 0 ? static_cast<QWidget*>(gapLists_[kind]) : figureBox(kind, figure);
}

void Form8::load()
{
    for (const GameKind& kind : GameKinds)
        Module1.*kind.record = AllKindStats{};
}

// The button goes off once all four passes have ended.
void Form8::onScanHistoryClick()
{
    RunKindPasses(history::readHistoryBytes());
    for (std::size_t kind = 0; kind < GameKinds.size(); ++kind)
        WriteKind(kind);
    Command1->setEnabled(false);
}

// A kind with draws and games of its own shows its figures; otherwise its boxes stay as they are.
void Form8::WriteKind(std::size_t kind)
{
    AllKindStats& r = Module1.*GameKinds[kind].record;
    if (!FinishKind(r))
        return;
    gapLists_[kind]->setText(r.GapList);
    const int values[FiguresPerKind - 1] = {r.Hits, r.Average, r.Gap, r.LongestGap, r.Repeats, r.LongestRun};
    for (int f = 1; f < FiguresPerKind; ++f)
        figureBox(int(kind), f)->setText(QString::number(values[f - 1]));
    if (kind == 0) // the all-even pass also shows the draws read
        Label4->setText(QStringLiteral("Total Games ") + QString::number(r.TotalGames));
}
