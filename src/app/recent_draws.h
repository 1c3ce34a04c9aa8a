#pragma once
#include "app/history_file.h"

#include <QString>
#include <algorithm>
#include <array>
#include <vector>

class QLineEdit;

// The newest draws of one reading pass, up to the first line without a draw, where the pass
// stops. Only the last `rows` of them can be on show, so only those are kept.
class NewestDraws {
public:
    explicit NewestDraws(std::size_t rows) : kept_(rows) {}
    void take(const history::LinePieces& line)
    {
        if (stopped_ || kept_.empty())
            return;
        if (!line.holdsDraw()) {
            stopped_ = true;
            return;
        }
        kept_[next_] = line;
        next_ = next_ + 1 == kept_.size() ? 0 : next_ + 1;
        ++count_;
    }
    // A run of `count` plain draw lines from `first` (history::forEachLinePiecesInRuns): only
    // the last of them can be kept.
    void takeRun(const char* first, qsizetype count)
    {
        if (stopped_ || kept_.empty())
            return;
        const qsizetype passed = std::max<qsizetype>(0, count - qsizetype(kept_.size()));
        count_ += std::size_t(passed);
        for (const char* r = first + passed * history::PlainDrawSize; r < first + count * history::PlainDrawSize;
             r += history::PlainDrawSize)
            take({{r[0], r[1], r[2]}});
    }
    // The draws kept, oldest first.
    std::vector<history::LinePieces> oldestFirst() const;

private:
    std::vector<history::LinePieces> kept_; // a ring; next_ is where the next draw goes
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    bool stopped_ = false;
};

// A recent-draws display: rows of three boxes (Ball 1-3), row 0 the newest draw.
class RecentDrawsDisplay {
public:
    using Row = std::array<QLineEdit*, 3>;
    explicit RecentDrawsDisplay(std::vector<Row> rows) : boxes_(std::move(rows)) {}

    // Fills the display from the history file, newest draw at the top; the pass stops at the
    // first line without a draw. Rows no draw reaches keep their text, moved down; with
    // Rows::Emptied the display is emptied first, in the same step, so that each box is written
    // once. A box is written only when its text changes.
    enum class Rows { AsShown, Emptied };
    void Track10(Rows rows = Rows::AsShown);
    void Track10Over(const QByteArray& historyBytes, Rows rows = Rows::AsShown);
    // The same from draws a caller's own reading pass collected.
    void Track10From(const NewestDraws& draws, Rows rows = Rows::AsShown);

    // Moves every row down one and writes CurrentDraw into the top row.
    void ShiftBoxes();

    int rowCount() const { return int(boxes_.size()); }
    const std::vector<Row>& rows() const { return boxes_; }

private:
    // The rows as the reader works on them; written to the boxes once at the end.
    struct RowText {
        bool isDraw = false;
        std::array<int, 3> draw{};
        std::array<QString, 3> text; // what the row held before the pass
    };
    std::vector<Row> boxes_;
    std::vector<RowText> ring_;
    std::size_t top_ = 0; // ring index of row 0
};
