#pragma once
#include "app/history_file.h"

#include <QString>
#include <array>
#include <vector>

class QLineEdit;

// A recent-draws display: rows of three boxes (Ball 1-3), row 0 the newest draw.
// The reader works on a copy of the rows and writes them to the boxes once at the end.
class RecentDrawsDisplay {
public:
    using Row = std::array<QLineEdit*, 3>;
    explicit RecentDrawsDisplay(std::vector<Row> rows) : boxes_(std::move(rows)) {}

    // Fills the display from the history file, newest draw at the top; the pass stops at the
    // first line without a draw. Rows no draw reaches keep their text, moved down.
    void Track10();
    void Track10Over(const QByteArray& historyBytes);
    void Track10Over(const std::vector<history::LinePieces>& lines);

    // Moves every row down one and writes CurrentDraw into the top row.
    void ShiftBoxes();

    int rowCount() const { return int(boxes_.size()); }
    const std::vector<Row>& rows() const { return boxes_; }

private:
    struct RowText {
        bool isDraw = false;
        std::array<int, 3> draw{};
        std::array<QString, 3> text; // what the row held before the pass
    };
    std::vector<Row> boxes_;
    std::vector<RowText> ring_;
    std::size_t top_ = 0; // ring index of row 0
};
