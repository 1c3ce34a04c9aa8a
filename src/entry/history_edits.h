#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <vector>

// The changes of the history file that keep what it holds. They accept only a file in the
// layout the program writes, where every reader sees every draw:
// - an empty history: a blank line or the line "" alone;
// - draws: line 1 is a double quote and the oldest draw's three digits, nothing more (readers
//   take that draw from different ends of the line), every later line up to the closing
//   line holds a draw (it begins with three digits, which every reader takes as its balls, and
//   is kept as it stands), then a line holding only a double quote;
// and either may be followed by blank lines, which are dropped. Lines are read with their
// blanks trimmed; LF-only line ends are read too, and the new file has CR LF.
// Any other file was edited by hand, and a change could lose or hide a draw, or save one that a
// reader then fails on: it throws AppError naming the file and its first line out of layout (or
// its byte-order mark), and nothing is to be written.

struct HistoryChange {
    QByteArray file;       // the new file's bytes
    bool hadDraws = false; // whether the old file held a draw
};

// The old draws and `draw` after the newest of them.
HistoryChange HistoryWithDraw(const QByteArray& fileBytes, QByteArrayView draw);

// The old draws without the newest; the blank form when the file held none.
HistoryChange HistoryWithoutNewest(const QByteArray& fileBytes);

// The draw lines of a file in that layout, oldest first (line 1 without its quote).
std::vector<QByteArrayView> HistoryDrawLines(const QByteArray& fileBytes);
