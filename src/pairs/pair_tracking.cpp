#include "pairs/pair_tracking.h"

#include "app/history_file.h"
#include "app/module1.h"

#include <QString>

namespace {

// The pair a history line gives: Ball 1-2 or Ball 2-3 by the draw rule.
QByteArrayView linePair(int lineNumber, QByteArrayView line, PairSide side)
{
    const int first = side == PairSide::Front ? 0 : 1;
    if (lineNumber > 1 && line.size() == 3)
        return line.sliced(first, 2); // every draw line past the first: the characters as they stand
    const history::DrawPieces pieces = history::drawPieces(lineNumber, line);
    const QByteArrayView a = pieces.ball[first];
    const QByteArrayView b = pieces.ball[first + 1];
    // The pieces are neighbours in the line (b is empty when a is), so the pair is one view.
    return a.isEmpty() ? QByteArrayView() : QByteArrayView(a.data(), a.size() + b.size());
}

// Every line's pair to the counting procedure, which the compiler sees through.
template <CountingProcedure counting>
QByteArrayView countLines(const QByteArray& historyBytes, PairSide side, PairCounter& counter)
{
    QByteArrayView currentPair;
    history::forEachLineOf(historyBytes, [&](int lineNumber, QByteArrayView line) {
        currentPair = linePair(lineNumber, line, side);
        (counter.*counting)(currentPair);
        return true;
    });
    return currentPair;
}

} // namespace

void MainFmReady()
{
    for (int k = 0; k < 100; ++k)
        Module1.PairLabels[k] = QStringLiteral("%1").arg(99 - k, 2, 10, QLatin1Char('0'));
}

std::array<uint8_t, 100> PairCounter::labelElements()
{
    std::array<uint8_t, 100> elementOfPair;
    elementOfPair.fill(NoLabel);
    for (int k = 0; k < 100; ++k)
        if (const QString* label = std::get_if<QString>(&Module1.PairLabels[k]))
            if (const int p = pairNumber(label->toLatin1()); p >= 0)
                elementOfPair[p] = uint8_t(k);
    return elementOfPair;
}

// Text that reads as a number ("12", "7"; not "" or a double quote).
bool PairCounter::isNumericText(QByteArrayView text)
{
    bool ok = false;
    QString::fromLatin1(text).toDouble(&ok);
    return ok;
}

void CountPairs(PairSide side, CountingProcedure counting)
{
    CountPairsOver(history::readHistoryBytes(), side, counting);
}

void CountPairsOver(const QByteArray& historyBytes, PairSide side, CountingProcedure counting)
{
    // A fresh counter for every pass, whatever a pass abandoned by an error left behind.
    PairCounter counter;
    const QByteArrayView currentPair = counting == &PairCounter::FBpair
                                           ? countLines<&PairCounter::FBpair>(historyBytes, side, counter)
                                           : countLines<&PairCounter::FBpgames>(historyBytes, side, counter);
    Module1.CurrentPair = QString::fromLatin1(currentPair);
    const std::array<int, 100> counts = counter.counts();
    for (int k = 0; k < 100; ++k)
        Module1.PairCounts[k] = counts[k];
}

void ClearPairCounts() { Module1.PairCounts.fill(0); }
