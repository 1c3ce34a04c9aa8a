#include "app/recent_draws.h"

#include "app/history_file.h"
#include "app/module1.h"

#include <QLineEdit>

namespace {
int digitOrZero(QByteArrayView piece) { return history::DrawPieces::isDigit(piece) ? piece[0] - '0' : 0; }
} // namespace

void RecentDrawsDisplay::ShiftBoxes()
{
    // The bottom row drops out and its slot becomes the new top row.
    top_ = (top_ + texts_.size() - 1) % texts_.size();
    for (int ball = 0; ball < 3; ++ball)
        texts_[top_][ball] = QString::number(Module1.CurrentDraw[ball]);
}

void RecentDrawsDisplay::Track10() { Track10Over(history::readHistoryBytes()); }

void RecentDrawsDisplay::Track10Over(const QByteArray& content)
{
    texts_.assign(boxes_.size(), {});
    top_ = 0;
    for (std::size_t r = 0; r < boxes_.size(); ++r)
        for (int ball = 0; ball < 3; ++ball)
            texts_[r][ball] = boxes_[r][ball]->text();

    history::forEachLineOf(content, [this](int number, QByteArrayView line) {
        const history::DrawPieces pieces = history::drawPieces(number, line);
        if (!pieces.holdsDraw())
            return false;
        for (int ball = 0; ball < 3; ++ball)
            Module1.CurrentDraw[ball] = digitOrZero(pieces.ball[ball]);
        ShiftBoxes();
        return true;
    });

    for (std::size_t r = 0; r < boxes_.size(); ++r)
        for (int ball = 0; ball < 3; ++ball)
            boxes_[r][ball]->setText(texts_[(top_ + r) % texts_.size()][ball]);
}
