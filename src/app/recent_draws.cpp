/*
 * Fills rows of recent-draw boxes: NewestDraws keeps the last draws of a reading pass, and
 * Track10From replays them oldest first through ShiftBoxes into a ring of row texts, then writes
 * the boxes once.
 */
#include "app/recent_draws.h"

#include "app/module1.h"

#include <QLineEdit>

// Starts kept places before next_ and wraps: with 3 rows, 5 draws taken and next_ at 2, it reads
// slots 2, 0 and 1. With no rows, kept is 0, so the modulo never runs.
std::vector<history::LinePieces> NewestDraws::oldestFirst() const
{
    const std::size_t rows = kept_.size();
    const std::size_t kept = std::min(count_, rows);
    std::vector<history::LinePieces> draws;
    draws.reserve(kept);
    for (std::size_t k = 0; k < kept; ++k)
        draws.push_back(kept_[(next_ + rows - kept + k) % rows]);
    return draws;
}

void RecentDrawsDisplay::ShiftBoxes()
{
    // The bottom row drops out and its slot becomes the new top row.
    top_ = (top_ + ring_.size() - 1) % ring_.size();
    RowText& row = ring_[top_];
    row.isDraw = true;
    for (int ball = 0; ball < 3; ++ball)
        row.draw[ball] = Module1.CurrentDraw[ball];
}

void RecentDrawsDisplay::Track10(Rows rows) { Track10Over(history::readHistoryBytes(), rows); }

void RecentDrawsDisplay::Track10Over(const QByteArray& historyBytes, Rows rows)
{
    NewestDraws draws(boxes_.size());
    history::forEachLinePiecesInRuns(
        historyBytes,
        [&](int, const history::LinePieces& line) {
            draws.take(line);
            return line.holdsDraw();
        },
        [&](const char* first, qsizetype count) {
            draws.takeRun(first, count);
            return true;
        });
    Track10From(draws, rows);
}

void RecentDrawsDisplay::Track10From(const NewestDraws& draws, Rows rows)
{
    if (boxes_.empty())
        return;
    // Ring slot r starts as row r, holding the box texts, or empty texts when emptying.
    ring_.assign(boxes_.size(), {});
    top_ = 0;
    for (std::size_t r = 0; r < boxes_.size(); ++r)
        for (int ball = 0; ball < 3; ++ball)
            ring_[r].text[ball] = rows == Rows::Emptied ? QString() : boxes_[r][ball]->text();

    // Oldest first, so the newest draw is shifted in last and ends on row 0. CurrentDraw is left
    // holding it.
    for (const history::LinePieces& line : draws.oldestFirst()) {
        // Only Ball 1 decides; any other non-digit shows as 0.
        for (int ball = 0; ball < 3; ++ball)
            Module1.CurrentDraw[ball] = history::LinePieces::isDigit(line.ball[ball]) ? line.ball[ball] - '0' : 0;
        ShiftBoxes();
    }

    // With 10 rows and 3 draws, top_ ends at 7: rows 0 to 2 show the draws, and rows 3 to 9 show
    // the old rows 0 to 6.
    for (std::size_t r = 0; r < boxes_.size(); ++r) {
        const RowText& row = ring_[(top_ + r) % ring_.size()];
        for (int ball = 0; ball < 3; ++ball)
            if (const QString text = row.isDraw ? QString::number(row.draw[ball]) : row.text[ball];
                text != boxes_[r][ball]->text())
                boxes_[r][ball]->setText(text);
    }
}
