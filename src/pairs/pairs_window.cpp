/*
 * Builds the pairs window and runs one counting pass for each option click. Load writes the pair
 * labels that PairCounter matches pairs against. A click paints the cells in stripes, counts the
 * history into PairCounts, writes each count into its pair's cell, turns cells showing 0 cyan,
 * then sets PairCounts back to 0. The four options differ only in pair side and counting
 * procedure, both taken from one table.
 */
#include "pairs/pairs_window.h"

#include "app/form_controls.h"
#include "app/guard.h"
#include "app/module1.h"
#include "app/picture_button.h"
#include "app/shell.h"
#include "app/ui.h"
#include "pairs/pair_tracking.h"


// One option: its button, and the pair and counting procedure of its pass.
struct PairOption {
    const char* name;
    const char* caption;
    uint32_t colour;
    int left, top; // twips
    PairSide side;
    CountingProcedure counting;
};

namespace {


const PairOption PairOptions[] = {
    {"Option1", "Total Picks For Front Pairs 00-99", colours::Orange, 1200, 600, PairSide::Front, &PairCounter::FBpair},
    {"Option2", "Total Picks For Back Pairs 00-99", colours::White, 4320, 600, PairSide::Back, &PairCounter::FBpair},
    {"Option3", "Games Since Front Pair Was Picked", colours::Cyan, 1200, 960, PairSide::Front, &PairCounter::FBpgames},
    {"Option4", "Games Since Back Pair Was Picked", colours::Yellow, 4320, 960, PairSide::Back, &PairCounter::FBpgames},
};

// Column t holds the pairs t0..t9, row u the pairs whose units digit is u.
constexpr int columnLeft(int t) { return 840 + 720 * t; }
// Both are in twips: column 9 starts at 840 + 6480 = 7320 and row 9 at 1800 + 3240 = 5040, so a
// 285-twip cell ends at 5325, inside the 5490-twip form.
constexpr int rowTop(int u) { return 1800 + 360 * u; }

// The rows "1", "3", "5", "7" and "9" (the even-numbered cells) are the banded ones.
bool bandedRow(int u) { return u % 2 == 1; }

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place, uint32_t colour,
                  const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    setBackColor(label, colour);
    return label;
}

} // namespace

Form3::Form3() : AppWindow(FormName)
{
    setUpForm(QStringLiteral("Front And Back Pairs Tracking"), 8055, 5490);
    placeAt(330, 555);
    buildHeader();
    buildOptions();
    buildGrid();
}

void Form3::buildHeader()
{
    Label21 = makeLabel(this, QStringLiteral("Label21"),
                        QStringLiteral("Select An Option Below / Totals are for all saved games"),
                        twRect(1440, 120, 5535, 255), colours::PaleGreen, designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    Picture1 = makeLogo(this, 7440, 120);
    onEvent(Picture1, &ClickablePicture::clicked, this, [this] { onLogoClick(); });
}

void Form3::buildOptions()
{
    // The face stands in for a narrower one; condensed a little, the longest caption fits.
    QFont captionFont = designFont(QStringLiteral("MS Sans Serif"), 8.25);
    captionFont.setStretch(94);
    options_ = new QButtonGroup(this);
    for (const PairOption& option : PairOptions) {
        auto* button = new OptionButton(QString::fromLatin1(option.caption), this);
        button->setObjectName(QString::fromLatin1(option.name));
        button->setGeometry(twRect(option.left, option.top, 2895, 255));
        button->setFont(captionFont);
        setBackColor(button, option.colour);
        options_->addButton(button);
        // The lambda keeps a reference into PairOptions, which has static storage, so the
        // reference stays valid for every later click.
        onEvent(button, &QRadioButton::clicked, this, [this, &option] { onOptionClick(option); });
    }
}

void Form3::buildGrid()
{
    const QFont bold = designFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    QFont underlined = bold;
    underlined.setUnderline(true);
    for (int t = 0; t < 10; ++t) {
        // The heading of column t, for example t = 3 gives "30-39".
        const QString tens =
            QStringLiteral("%1-%2").arg(10 * t, 2, 10, QLatin1Char('0')).arg(10 * t + 9, 2, 10, QLatin1Char('0'));
        headings_[t] = makeLabel(this, QStringLiteral("Label%1").arg(11 + t), tens,
                                 twRect(columnLeft(t), 1440, 495, 255), colours::White, underlined);
    }
    for (int u = 0; u < 10; ++u)
        rowLabels_[u] = makeLabel(this, QStringLiteral("Label%1").arg(1 + u), QString::number(u),
                                  twRect(120, rowTop(u), 615, 255), bandedRow(u) ? colours::Yellow : colours::White, bold);

    const uint32_t plain = systemColour(QPalette::Base);
    for (int t = 0; t < 10; ++t)
        for (int u = 0; u < 10; ++u) {
            // n counts down the columns, and pair 10t + u sits in cell n = pair + 1: t = 2, u = 5
            // gives Text26 for pair 25.
            const int n = 10 * t + u + 1;
            QLineEdit* cell =
                makeDisplayBox(this, QStringLiteral("Text%1").arg(n), twRect(columnLeft(t), rowTop(u), 615, 285));
            // This is only the first look; after a pass, PaintStripes paints the same rows Yellow
            // and the others White.
            setBackColor(cell, bandedRow(u) ? colours::PaleYellow : plain);
            cells_[std::size_t(n - 1)] = cell;
        }
}

// Writes the labels PairCounter maps pairs to; a pair whose label is missing goes to its NoLabel
// slot and reaches no cell.
void Form3::load() { MainFmReady(); }

void Form3::onLogoClick() { OpenHomePage(this); }

// The pass of one option, from the stripes to the counters back at 0.
void Form3::onOptionClick(const PairOption& option)
{
    // The order matters. The stripes come first, so a throw from CountPairs leaves them but writes
    // no figures. ShowFigures must follow the pass, MarkZeros reads the texts ShowFigures wrote,
    // and ClearPairCounts leaves the counts at 0 for the next option.
    PaintStripes();
    CountPairs(option.side, option.counting);
    ShowFigures();
    MarkZeros();
    ClearPairCounts();
}

void Form3::PaintStripes()
{
    // Even n are the cells whose units digit is 1, 3, 5, 7 or 9, the rows bandedRow marks.
    for (int n = 100; n >= 1; --n)
        setBackColor(Text(n), n % 2 == 0 ? colours::Yellow : colours::White);
}

void Form3::ShowFigures()
{
    // Cell n shows pair n - 1, which is stored at element 99 - (n - 1): Text1 (pair 00) reads
    // element 99.
    for (int n = 100; n >= 1; --n)
        Text(n)->setText(variantText(Module1.PairCounts[std::size_t(pairElement(n - 1))]));
}

void Form3::MarkZeros()
{
    // Compares the text ShowFigures wrote, so only cells whose text is exactly "0" turn cyan, over
    // the stripes.
    for (int n = 100; n >= 1; --n)
        if (Text(n)->text() == QLatin1String("0"))
            setBackColor(Text(n), colours::Cyan);
}
