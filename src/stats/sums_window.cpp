/*
 * Builds and runs the "Sums Tracking" window. The constructor lays out a top strip, the column
 * headings of two blocks and 28 rows, one per digit sum: a sum caption, an odds caption and two
 * figure boxes kept in Text9 and Text10. load zeroes the sum figures in Module1 and empties the
 * boxes. A click on Scan History turns the button off, runs Sums201017 over the history bytes and
 * then copies SumTotals and SumGamesSince from Module1 into the boxes.
 */
#include "stats/sums_window.h"

#include "app/guard.h"
#include "app/history_file.h"
#include "app/module1.h"
#include "app/ui.h"
#include "stats/stat_controls.h"
#include "stats/sums.h"

#include <QLabel>

namespace {

// The odds of each sum, fixed captions.
const char* const Odds[SumCount] = {"1:1000",  "1:333.3", "1:166.6", "1:100",   "1:66.67", "1:47.61", "1:35.71",
                                    "1:27.77", "1:22.22", "1:18.18", "1:15.87", "1:14.49", "1:13.69", "1:13.33",
                                    "1:13.33", "1:13.69", "1:14.49", "1:15.87", "1:18.18", "1:22.22", "1:27.77",
                                    "1:35.71", "1:47.61", "1:66.67", "1:100",   "1:166.6", "1:333.3", "1:1000"};

// Sums 0-13 in the left block, 14-27 in the right one, 3000 twips further right.
constexpr int RowsPerBlock = 14;
// Sum 13 is the last row on the left; sum 14 starts the right block, level with sum 0.
constexpr int BlockShift = 3000;
constexpr int blockLeft(int s) { return s < RowsPerBlock ? 0 : BlockShift; }
// Rows are 240 twips apart from 2160: sum 3 sits at 2160 + 720 = 2880, and sum 17 (17 % 14 = 3)
// sits at the same height in the right block.
constexpr int rowTop(int s) { return 2160 + 240 * (s % RowsPerBlock); }
// The odds caption's index in Label1.
constexpr int oddsLabel(int s) { return s < RowsPerBlock ? 28 + s : 69 - s; }


} // namespace

Form7::Form7() : AppWindow(FormName)
{
    setUpForm(QStringLiteral("Sums Tracking"), 6255, 5640);
    buildTop();
    buildHeadings();
    buildRows();
}

void Form7::buildTop()
{
    Command1 = makeScanButton(this, twRect(120, 120, 1575, 615), 0x0080FF80, msSansSerif(8.25, true));
    onEvent(Command1, &QPushButton::clicked, this, [this] { onScanHistoryClick(); });
    makeLogoLink(this, 5640, 120);
    makeCaption(this, QStringLiteral("Label6"), QStringLiteral("Pick3 Sums"), twRect(360, 840, 5655, 375), colours::Green,
                arial(14.25, true), Qt::AlignCenter);
}

void Form7::buildHeadings()
{
    const QFont plain = arial();
    const QFont bold = msSansSerif(8.25, true);
    // Each heading is made once per block and shifted by BlockShift; block b's SUM and ODDS
    // captions take indices b and 2 + b in Label2.
    for (int block = 0; block < 2; ++block) {
        const int dx = block * BlockShift;
        makeCaption(this, QStringLiteral("Label2(%1)").arg(block), QStringLiteral("SUM"), twRect(360 + dx, 1800, 375, 210),
                    colours::Yellow, plain, Qt::AlignCenter);
        makeCaption(this, QStringLiteral("Label2(%1)").arg(2 + block), QStringLiteral("ODDS"),
                    twRect(840 + dx, 1800, 615, 210), colours::Yellow, plain, Qt::AlignCenter);
        makeCaption(this, QStringLiteral("Label3(%1)").arg(block), QStringLiteral("Games Since Pick"),
                    twRect(1560 + dx, 1440, 615, 615), colours::PaleGreen, bold);
        makeCaption(this, QStringLiteral("Label4(%1)").arg(block), QStringLiteral("Total Picks"),
                    twRect(2280 + dx, 1440, 735, 615), colours::White, bold);
    }
}

void Form7::buildRows()
{
    const QFont plain = arial();
    const uint32_t plainBox = systemColour(QPalette::Base);
    for (int s = 0; s < SumCount; ++s) {
        const int dx = blockLeft(s), y = rowTop(s);
        makeCaption(this, QStringLiteral("Label1(%1)").arg(s), QString::number(s), twRect(360 + dx, y, 375, 210),
                    colours::Yellow, plain, Qt::AlignCenter);
        // The odds captions come after the 28 sum captions in Label1: sums 0-13 take 28-41, and
        // sums 14-27 count down from 55 to 42, so sum 14 gets 69 - 14 = 55.
        makeCaption(this, QStringLiteral("Label1(%1)").arg(oddsLabel(s)), QString::fromLatin1(Odds[s]),
                    twRect(840 + dx, y, 615, 210), colours::Yellow, plain);
        Text9[s] = makeFigureBox(this, QStringLiteral("Text9(%1)").arg(s), twRect(1560 + dx, y, 615, 210), colours::PaleGreen, plain);
        Text10[s] = makeFigureBox(this, QStringLiteral("Text10(%1)").arg(s), twRect(2280 + dx, y, 735, 210), plainBox, plain);
    }
}

void Form7::load()
{
    Module1.CurrentSum = 0;
    Module1.SumTotals.fill(0);
    Module1.SumGamesSince.fill(0);
    MainFmReady();
}

void Form7::MainFmReady()
{
    // Every QLineEdit child of the window is emptied, which takes in all 56 boxes of Text9 and
    // Text10.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->clear();
}

// One scan per opening: the button goes off first, and the boxes are written only after the
// whole pass.
void Form7::onScanHistoryClick()
{
    Command1->setEnabled(false);
    // If Sums201017 throws its Overflow error, WriteTotals is not reached: the boxes keep what
    // they showed and the button stays off.
    Sums201017(history::readHistoryBytes());
    WriteTotals();
}

void Form7::WriteTotals()
{
    // Both loops read Module1, so the boxes show what the last pass that succeeded stored.
    for (int s = 0; s < SumCount; ++s)
        Text10[s]->setText(QString::number(Module1.SumTotals[s]));
    for (int s = 0; s < SumCount; ++s)
        Text9[s]->setText(QString::number(Module1.SumGamesSince[s]));
}
