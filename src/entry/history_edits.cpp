#include "entry/history_edits.h"

#include "app/history_file.h"

#include <algorithm>

namespace {

// Characters 2-4 of a line (fewer where it is shorter): the draw behind line 1's opening quote.
QByteArrayView charactersTwoToFour(QByteArrayView line)
{
    const qsizetype from = std::min<qsizetype>(1, line.size());
    return line.sliced(from, std::min<qsizetype>(3, line.size() - from));
}

// The pieces of the file's lines, each followed by CR LF, and where the last two start.
struct Pieces {
    QByteArray text;
    int lines = 0;
    qsizetype lastStart = 0;
    qsizetype previousStart = 0;
};

Pieces piecesOf(const QByteArray& fileBytes)
{
    Pieces pieces;
    pieces.text.reserve(fileBytes.size() + 8);
    history::forEachLineOf(fileBytes, [&](int number, QByteArrayView line) {
        ++pieces.lines;
        pieces.previousStart = pieces.lastStart;
        pieces.lastStart = pieces.text.size();
        pieces.text += number == 1 ? charactersTwoToFour(line) : line;
        pieces.text += "\r\n";
        return true;
    });
    return pieces;
}

} // namespace

QByteArray HistoryTextWithDraw(const QByteArray& fileBytes, QByteArrayView draw)
{
    Pieces pieces = piecesOf(fileBytes);
    // Only a line after the first can be taken as the last one.
    if (pieces.lines >= 2) {
        pieces.text.truncate(pieces.lastStart);
        pieces.text += draw;
        pieces.text += "\r\n";
    }
    return pieces.text;
}

QByteArray HistoryTextWithoutNewest(const QByteArray& fileBytes)
{
    Pieces pieces = piecesOf(fileBytes);
    if (pieces.lines >= 2)
        pieces.text.truncate(pieces.previousStart);
    return pieces.text;
}
