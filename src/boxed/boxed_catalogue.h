#pragma once
#include "app/int16.h"

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <span>
#include <vector>

// One boxed combination: the label shown beside its count and the draw texts that match it.
struct BoxedCell {
    QByteArray label;                 // "012", "110"
    std::vector<QByteArray> orderings; // six for a mixed combination, three for a double
};

// One column of a tracker's grid and the name of the update that serves it.
struct BoxedColumn {
    const char* update; // "BoxedCombos1", "DoubBoxedCombos1", ...
    int firstCell;      // 1-based
    int lastCell;
};

// The boxed combinations of one tracker in cell order: column by column, each from the top.
class BoxedCatalogue {
public:
    BoxedCatalogue(std::vector<BoxedCell> cells, int rows, const std::array<const char*, 10>& updates);

    int size() const { return int(cells_.size()); }
    const BoxedCell& cell(int n) const { return cells_[std::size_t(n - 1)]; } // n from 1
    const std::array<BoxedColumn, 10>& columns() const { return columns_; }

    // The cell whose orderings hold exactly this text (1-based), 0 for none. A lookup by the
    // three digits, so a draw never meets every ordering in turn.
    int cellOf(QByteArrayView drawText) const
    {
        if (drawText.size() != 3)
            return 0;
        const unsigned a = unsigned(drawText[0] - '0'), b = unsigned(drawText[1] - '0'), c = unsigned(drawText[2] - '0');
        if (a > 9 || b > 9 || c > 9)
            return 0;
        return cellOfNumber_[100 * a + 10 * b + c];
    }

private:
    std::vector<BoxedCell> cells_;
    std::array<BoxedColumn, 10> columns_{};
    std::array<int16_t, 1000> cellOfNumber_{};
};

// The 120 combinations of three different digits, "012" to "789", 12 to a column.
const BoxedCatalogue& MixedCombinationTable();
// The 90 combinations of a pair digit d twice and another digit x, labelled d d x, 9 to a
// column: column k holds the pair digit k - 1.
const BoxedCatalogue& DoubleCombinationTable();

// The games-since counts of one catalogue while a scan runs: every draw sets the count of the
// cell it matches to 0 and adds 1 to every other. Each count keeps the draw that last reset it,
// so a draw costs one lookup, not one addition per cell. A count that would pass 32,767 is the
// "Overflow" error, with every count left where the column-by-column update had brought it.
class GamesSinceUpdate {
public:
    GamesSinceUpdate(const BoxedCatalogue& catalogue, std::span<Int16> counts); // from the counts as they stand

    // One draw for every column of the catalogue, first to last.
    void update(QByteArrayView drawText)
    {
        const int hit = catalogue_.cellOf(drawText) - 1; // -1: no cell
        ++draws_;
        if (draws_ - oldestReset_ > Int16::Max)
            checkOverflow(hit);
        if (hit >= 0)
            lastReset_[std::size_t(hit)] = draws_;
    }
    // Writes the counts back.
    void store() const;

private:
    void checkOverflow(int hitIndex);

    const BoxedCatalogue& catalogue_;
    std::span<Int16> counts_;
    std::vector<int> lastReset_; // count = draws_ - lastReset_
    int draws_ = 0;
    int oldestReset_ = 0; // no cell's lastReset_ is below it
};
