#include "entry/history_edits.h"

#include "app/app_error.h"
#include "app/history_file.h"

#include <algorithm>
#include <vector>

namespace {

// Characters 2-4 of a line (fewer where it is shorter): the draw behind line 1's opening quote.
QByteArrayView charactersTwoToFour(QByteArrayView line)
{
    const qsizetype from = std::min<qsizetype>(1, line.size());
    return line.sliced(from, std::min<qsizetype>(3, line.size() - from));
}

// The pieces of the file's lines, each followed by CR LF, up to the closing-quote line; where
// the newest draw's line starts. Blank lines after the closing quote are left out. A file that
// ends otherwise (no closing quote, a one-line "123") was edited by hand: changing it would
// lose a draw, so it is refused and nothing is written.
struct Pieces {
    QByteArray text;
    qsizetype newestStart = 0;
};

Pieces piecesOf(const QByteArray& fileBytes)
{
    struct Line {
        QByteArrayView text;
        qsizetype start;
    };
    std::vector<Line> lines;
    QByteArray text;
    text.reserve(fileBytes.size() + 8);
    history::forEachLineOf(fileBytes, [&](int number, QByteArrayView line) {
        lines.push_back({line, text.size()});
        text += number == 1 ? charactersTwoToFour(line) : line;
        text += "\r\n";
        return true;
    });
    while (!lines.empty() && lines.back().text.isEmpty())
        lines.pop_back();
    if (lines.size() < 2 || lines.back().text != "\"")
        throw AppError(QStringLiteral("Could not change %1: it should end with a line holding only a double quote "
                                      "(\"), but its last line is %2. Nothing was written.")
                           .arg(history::historyPath(),
                                lines.empty() ? QStringLiteral("empty")
                                              : QStringLiteral("line %1, %2")
                                                    .arg(lines.size())
                                                    .arg(QString::fromLatin1(lines.back().text))));
    text.truncate(lines.back().start);
    return {std::move(text), lines[lines.size() - 2].start};
}

} // namespace

QByteArray HistoryTextWithDraw(const QByteArray& fileBytes, QByteArrayView draw)
{
    Pieces pieces = piecesOf(fileBytes);
    pieces.text += draw;
    pieces.text += "\r\n";
    return std::move(pieces.text);
}

QByteArray HistoryTextWithoutNewest(const QByteArray& fileBytes)
{
    Pieces pieces = piecesOf(fileBytes);
    pieces.text.truncate(pieces.newestStart);
    return std::move(pieces.text);
}
