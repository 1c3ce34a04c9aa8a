#pragma once
#include <QString>
#include <array>
#include <vector>

class QLineEdit;

// A recent-draws display: rows of three boxes (Ball 1-3), row 0 the newest draw.
// The reader works on the texts and writes them to the boxes once at the end.
class RecentDrawsDisplay {
public:
    using Row = std::array<QLineEdit*, 3>;
    explicit RecentDrawsDisplay(std::vector<Row> rows) : boxes_(std::move(rows)) {}

    // Moves every row down one and writes CurrentDraw into the top row.
    void ShiftBoxes();

    // Fills the display from the history file, newest draw at the top; the pass stops at the
    // first line without a draw.
    void Track10();
    void Track10Over(const QByteArray& historyBytes);

    int rowCount() const { return int(boxes_.size()); }
    const std::vector<Row>& rows() const { return boxes_; }

private:
    std::vector<Row> boxes_;
    std::vector<std::array<QString, 3>> texts_;
    std::size_t top_ = 0; // ring index of row 0 in texts_
};
