#include "app/recent_draws.h"

#include "app/module1.h"

#include <QLineEdit>

void RecentDrawsDisplay::ShiftBoxes()
{
    // The bottom row drops out and its slot becomes the new top row.
    top_ = (top_ + ring_.size() - 1) % ring_.size();
    RowText& row = ring_[top_];
    row.isDraw = true;
    for (int ball = 0; ball < 3; ++ball)
        row.draw[ball] = Module1.CurrentDraw[ball];
}

void RecentDrawsDisplay::Track10() { Track10Over(history::readHistoryBytes()); }

void RecentDrawsDisplay::Track10Over(const QByteArray& historyBytes) { Track10Over(history::linePiecesOf(historyBytes)); }

void RecentDrawsDisplay::Track10Over(const std::vector<history::LinePieces>& lines)
{
    if (boxes_.empty())
        return;
    ring_.assign(boxes_.size(), {});
    top_ = 0;
    for (std::size_t r = 0; r < boxes_.size(); ++r)
        for (int ball = 0; ball < 3; ++ball)
            ring_[r].text[ball] = boxes_[r][ball]->text();

    // The pass ends at the first line without a draw; of the draws before it only the last
    // rowCount() can still be on show, so only those need to go through ShiftBoxes.
    std::size_t stop = 0;
    while (stop < lines.size() && lines[stop].holdsDraw())
        ++stop;
    const std::size_t first = stop > boxes_.size() ? stop - boxes_.size() : 0;
    for (std::size_t i = first; i < stop; ++i) {
        const history::LinePieces& line = lines[i];
        // Only Ball 1 decides; any other non-digit shows as 0.
        for (int ball = 0; ball < 3; ++ball) {
            const char c = line.ball[ball];
            Module1.CurrentDraw[ball] = c >= '0' && c <= '9' ? c - '0' : 0;
        }
        ShiftBoxes();
    }

    for (std::size_t r = 0; r < boxes_.size(); ++r) {
        const RowText& row = ring_[(top_ + r) % ring_.size()];
        for (int ball = 0; ball < 3; ++ball)
            boxes_[r][ball]->setText(row.isDraw ? QString::number(row.draw[ball]) : row.text[ball]);
    }
}
