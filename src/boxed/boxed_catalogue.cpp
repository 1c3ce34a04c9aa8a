/*
 * Builds the mixed and double catalogues and runs the games-since counter that a scan feeds. Each
 * catalogue is built on first use as a function-local static, with its cells in label order. The
 * constructor splits the cells into ten equal columns and fills a 1000-entry table that maps each
 * ordering's number to its 1-based cell, which cellOf reads. GamesSinceUpdate turns each starting
 * count c into a reset at draw -c, so count = draws_ - lastReset_ holds from the start. Only when
 * the cheap oldest-reset bound says a count may pass Int16::Max does checkOverflow scan every
 * cell.
 */
#include "boxed/boxed_catalogue.h"

#include <algorithm>
#include <climits>

namespace {

// Callers pass digits 0-9 only; digits(0, 1, 2) gives "012".
QByteArray digits(int a, int b, int c)
{
    const char text[3] = {char('0' + a), char('0' + b), char('0' + c)};
    return QByteArray(text, 3);
}

// Takes a < b < c, so there are 120 cells, "012" first and "789" last, each with all six
// permutations as orderings.
std::vector<BoxedCell> mixedCells()
{
    std::vector<BoxedCell> cells;
    for (int a = 0; a <= 9; ++a)
        for (int b = a + 1; b <= 9; ++b)
            for (int c = b + 1; c <= 9; ++c)
                cells.push_back({digits(a, b, c),
                                 {digits(a, b, c), digits(a, c, b), digits(b, a, c), digits(b, c, a), digits(c, a, b),
                                  digits(c, b, a)}});
    return cells;
}

// The pair digit runs in the outer loop, so the nine cells of pair digit d come together: "001" to
// "009" for d = 0, then "110", "112" and so on.
std::vector<BoxedCell> doubleCells()
{
    std::vector<BoxedCell> cells;
    for (int d = 0; d <= 9; ++d)
        for (int x = 0; x <= 9; ++x)
            if (x != d)
                cells.push_back({digits(d, d, x), {digits(d, d, x), digits(d, x, d), digits(x, d, d)}});
    return cells;
}

} // namespace

// Column k holds cells rows*k+1 to rows*(k+1); with 12 rows, column 1 is cells 1-12 and column 10
// is cells 109-120.
BoxedCatalogue::BoxedCatalogue(std::vector<BoxedCell> cells, int rows, const std::array<const char*, 10>& updates)
    : cells_(std::move(cells))
{
    for (int k = 0; k < 10; ++k)
        columns_[k] = {updates[k], rows * k + 1, rows * (k + 1)};
    // Entries that are never written stay 0 ("no cell"), for example "011" in the mixed table. The
    // index is the ordering read as a number, so "012" lands at 12.
    cellOfNumber_.fill(0);
    for (int n = 1; n <= size(); ++n)
        for (const QByteArray& text : cell(n).orderings)
            cellOfNumber_[text.toInt()] = int16_t(n);
}

const BoxedCatalogue& MixedCombinationTable()
{
    // 12 rows in 10 columns cover all 120 mixed cells.
    static const BoxedCatalogue table(mixedCells(), 12,
                                      {"BoxedCombos1", "BoxedCombos2", "BoxedCombos3", "BoxedCombos4", "BoxedCombos5",
                                       "BoxedCombos6", "BoxedCombos7", "BoxedCombos8", "BoxedCombos9", "BoxedCombos10"});
    return table;
}

const BoxedCatalogue& DoubleCombinationTable()
{
    // 9 rows in 10 columns cover all 90 doubles, one pair digit per column.
    static const BoxedCatalogue table(doubleCells(), 9,
                                      {"DoubBoxedCombos1", "DoubBoxedCombos2", "DoubBoxedCombos3", "DoubBoxedCombos4",
                                       "DoubBoxedCombos5", "DoubBoxedCombos6", "DoubBoxedCombos7", "DoubBoxedCombos8",
                                       "DoubBoxedCombos9", "DoubBoxedCombos10"});
    return table;
}

// With draws_ at 0, a reset at -c gives back count c. For example, counts 5 and 0 become resets -5
// and 0, so oldestReset_ is -5 and the largest count is draws_ - oldestReset_.
GamesSinceUpdate::GamesSinceUpdate(const BoxedCatalogue& catalogue, std::span<Int16> counts)
    : catalogue_(catalogue), counts_(counts), lastReset_(counts.size())
{
    for (std::size_t i = 0; i < counts.size(); ++i)
        lastReset_[i] = -counts[i].value();
    oldestReset_ = lastReset_.empty() ? 0 : *std::min_element(lastReset_.begin(), lastReset_.end());
}

// Runs after draws_ has gone up but before the hit cell is reset. The hit cell is left out because
// its count is about to become 0.
void GamesSinceUpdate::checkOverflow(int hitIndex)
{
    // The bound was stale or a count really passes the limit: find out which.
    int oldest = INT_MAX;
    for (int i = 0; i < int(lastReset_.size()); ++i)
        if (i != hitIndex)
            oldest = std::min(oldest, lastReset_[std::size_t(i)]);
    oldestReset_ = oldest;
    // The bound was stale, for example because the oldest cell has since been hit. It is tightened
    // to the true oldest, and no count passes the limit.
    if (draws_ - oldest <= Int16::Max)
        return;
    // Cells before the first one to overflow have taken this draw already; it and the cells
    // after it still show the draw before.
    const int first = [&] {
        for (int i = 0;; ++i)
            if (i != hitIndex && draws_ - lastReset_[std::size_t(i)] > Int16::Max)
                return i;
    }();
    for (int i = 0; i < int(counts_.size()); ++i) {
        // Each earlier draw left every count at 32,767 or less. The first overflowing cell
        // therefore shows exactly 32,767 for the draw before, and the increment below takes it
        // past the limit.
        const int taken = i < first ? draws_ : draws_ - 1;
        counts_[std::size_t(i)] = i == hitIndex && i < first ? 0 : taken - lastReset_[std::size_t(i)];
    }
    ++counts_[std::size_t(first)]; // throws the "Overflow" error
}

// counts_ views the caller's array, so that array keeps its starting values until this runs.
void GamesSinceUpdate::store() const
{
    for (std::size_t i = 0; i < counts_.size(); ++i)
        counts_[i] = draws_ - lastReset_[i];
}
