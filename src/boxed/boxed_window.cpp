/*
 * Builds the widgets every boxed tracker shares from a BoxedLayout and fills its count boxes. The
 * constructor sets up the form, the Scan History button and the title, then the grid and the chart
 * key. The grid has one caption and one count box per catalogue cell, laid out column by column.
 * counts_ holds the count boxes by cell number, slot n-1 for cell n, and Text, showCounts and
 * Highlight500 all rely on that order. All places are in twips and go through twRect.
 */
#include "boxed/boxed_window.h"

#include "app/form_controls.h"
#include "app/ui.h"
#include "boxed/boxed_catalogue.h"

namespace {

constexpr uint32_t PaleOrange = 0x00C0E0FF;
// Cells in columns from a layout's tall threshold on use TallCellHeight.
constexpr int CellHeight = 255, TallCellHeight = 270;

// Columns stand 1200 twips apart, with the count box 360 to the right of its caption. For example,
// column 3 has its caption at 2520 and its count box at 2880.
constexpr int labelLeft(int column) { return 120 + 1200 * (column - 1); }
constexpr int countLeft(int column) { return 480 + 1200 * (column - 1); }
// Rows stand 360 apart, so row 12 of the mixed grid starts at 5400.
constexpr int rowTop(int row) { return 1440 + 360 * (row - 1); }

// Sets black text on the given background and returns the label, so callers can disable it or
// recolour it.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place, uint32_t colour,
                  const QFont& font, Qt::Alignment alignment = Qt::AlignCenter)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(alignment);
    label->setFont(font);
    setBackColor(label, colour);
    setForeColor(label, colours::Black);
    return label;
}

} // namespace

BoxedWindow::BoxedWindow(const QString& formName, const BoxedLayout& layout) : AppWindow(formName)
{
    // Sizes and styles the form before any child is placed on it.
    setUpForm(QString::fromLatin1(layout.caption), layout.width, layout.height);

    Command1 = new CaptionButton(this, QStringLiteral("Command1"), QStringLiteral("Scan History"),
                                 twRect(120, 120, 1935, 495));
    Command1->setFont(designFont(QStringLiteral("MS Sans Serif"), 13.5, true));
    setBackColor(Command1, colours::Green);

    makeLabel(this, QStringLiteral("TitleLabel"), QString::fromLatin1(layout.title),
              twRect(layout.titleLeft, 120, layout.titleWidth, 255), colours::White,
              designFont(QStringLiteral("Arial"), 9.75, true));
    buildGrid(layout);
    buildKey(layout);
}

void BoxedWindow::buildGrid(const BoxedLayout& layout)
{
    const BoxedCatalogue& catalogue = layout.catalogue();
    const QFont bold = designFont(QStringLiteral("Arial"), 8.25, true);
    const QFont plain = designFont(QStringLiteral("Arial"), 8.25);
    // Sized first, because the loop fills the slots by cell number rather than appending.
    counts_.resize(std::size_t(catalogue.size()));
    for (int c = 1; c <= 10; ++c) {
        const BoxedColumn& column = catalogue.columns()[c - 1];
        // The grid's captions and figures are for reading only: no focus, no typing.
        makeLabel(this, QStringLiteral("Bx%1").arg(c), QStringLiteral("Bx"), twRect(labelLeft(c), 1080, 255, 255),
                  colours::PaleYellow, bold)->setEnabled(false);
        makeLabel(this, QStringLiteral("Games%1").arg(c), QStringLiteral("Games"), twRect(countLeft(c), 1080, 735, 255),
                  colours::White,
                  c == layout.ninePointGamesColumn ? designFont(QStringLiteral("Arial"), 9, true) : bold)
            ->setEnabled(false);
        // Caption and box heights switch at separate columns. For doubles, column 9 has 270-high
        // boxes under 255-high captions, and column 10 is 270 high in both.
        const int labelHeight = c >= layout.firstTallLabelColumn ? TallCellHeight : CellHeight;
        const int countHeight = c >= layout.firstTallBoxColumn ? TallCellHeight : CellHeight;
        for (int n = column.firstCell; n <= column.lastCell; ++n) {
            // The row within the column. Doubles cell 10 opens column 2, so it takes row 1 at top
            // 1440.
            const int top = rowTop(n - column.firstCell + 1);
            makeLabel(this, QStringLiteral("Label%1").arg(n), QString::fromLatin1(catalogue.cell(n).label),
                      twRect(labelLeft(c), top, 270, labelHeight), colours::PaleYellow, bold, Qt::AlignLeft | Qt::AlignVCenter)
                ->setEnabled(false);
            QLineEdit* count =
                makeFlatDisplayBox(this, QStringLiteral("Text%1").arg(n), twRect(countLeft(c), top, 735, countHeight));
            count->setFont(plain);
            setBackColor(count, colours::White);
            // Both catalogues fill all ten columns completely (12 x 10 and 9 x 10), so every slot
            // gets a box.
            counts_[std::size_t(n - 1)] = count;
        }
    }
}

void BoxedWindow::buildKey(const BoxedLayout& layout)
{
    const int top = layout.keyTop;
    // The rule runs from 120 to 12000 across the window at the layout's height and thickness.
    new LineShape(this, QStringLiteral("Line1"), 120, layout.ruleTop, 12000, layout.ruleTop, colours::Black,
                  layout.ruleWidth);
    makeLabel(this, QStringLiteral("KeyTitle"), QStringLiteral("Chart Key"), twRect(120, top + 240, 1815, 495),
              PaleOrange, designFont(QStringLiteral("MS Sans Serif"), 18, true));
    makeLabel(this, QStringLiteral("KeyText"), QString::fromLatin1(layout.keyText), twRect(2040, top + 480, 4815, 255),
              colours::White, designFont(QStringLiteral("Arial"), 9, true), Qt::AlignLeft | Qt::AlignVCenter);
    // The arrow from the key text to the sample cell.
    const int arrowY = top + 600;
    // The shaft ends at 7320; the two heads rise and fall 120 from 7200 to meet it there, just
    // left of the sample at 7440.
    new LineShape(this, QStringLiteral("Arrow1"), 6960, arrowY, 7320, arrowY, colours::Black, 1);
    new LineShape(this, QStringLiteral("Arrow2"), 7200, arrowY - 120, 7320, arrowY, colours::Black, 1);
    new LineShape(this, QStringLiteral("Arrow3"), 7200, arrowY + 120, 7320, arrowY, colours::Black, 1);

    makeLabel(this, QStringLiteral("KeyBx"), QStringLiteral("Bx"), twRect(7440, top, 375, 255), colours::PaleYellow,
              designFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    makeLabel(this, QStringLiteral("KeySample"), QString::fromLatin1(layout.keySample),
              twRect(7440, top + 360, 375, 375), colours::PaleYellow, designFont(QStringLiteral("Arial"), 11.25, true),
              Qt::AlignLeft | Qt::AlignVCenter);
    makeLabel(this, QStringLiteral("KeyGames"), QStringLiteral("Games"), twRect(7920, top, 735, 255), colours::White,
              designFont(QStringLiteral("Arial"), 9, true));
    // Shows the count box of a combination never drawn as the grid will show it.
    QLabel* notPicked = makeLabel(this, QStringLiteral("KeyNotPicked"), QStringLiteral("Not Picked Yet"),
                                  twRect(layout.notPickedLeft, top, layout.notPickedWidth, 255), colours::Black,
                                  designFont(QStringLiteral("Arial"), 9.75, true));
    setForeColor(notPicked, colours::White);
    makeLabel(this, QStringLiteral("KeyCount"), QStringLiteral("Number of games since last picked."),
              twRect(7920, top + 360, 2775, 375), colours::White, font(), Qt::AlignLeft | Qt::AlignVCenter);
}

void BoxedWindow::MainFmReady()
{
    // Clears the text only; background and text colours stay as they are.
    for (QLineEdit* count : counts_)
        count->clear();
}

void BoxedWindow::showCounts(std::span<const Int16> counts)
{
    // Reads one count per box, so counts must have at least as many entries as there are boxes.
    for (std::size_t i = 0; i < counts_.size(); ++i)
        counts_[i]->setText(QString::number(counts[i].value()));
}

void BoxedWindow::Highlight500(const Variant& gamesScanned)
{
    // The counts were zeroed before the scan and every draw adds 1 to each cell it misses, so a
    // cell never drawn ends equal to the draws read. After 500 draws it shows "500". The match is
    // on text, so the total's text must look the same as QString::number's output.
    const QString neverDrawn = variantText(gamesScanned);
    for (QLineEdit* count : counts_)
        if (count->text() == neverDrawn) {
            setBackColor(count, colours::Black);
            setForeColor(count, colours::White); // the figure stays readable on black
        }
}
