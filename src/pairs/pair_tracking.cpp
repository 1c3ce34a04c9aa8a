#include "pairs/pair_tracking.h"

#include "app/history_file.h"
#include "app/module1.h"

#include <QString>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number of a two-digit text, -1 for any other text.
int pairNumber(QByteArrayView text)
{
    if (text.size() != 2 || !isDigit(text[0]) || !isDigit(text[1]))
        return -1;
    return 10 * (text[0] - '0') + (text[1] - '0');
}

// The pair a history line gives: Ball 1-2 or Ball 2-3 by the draw rule.
QByteArrayView linePair(int lineNumber, QByteArrayView line, PairSide side)
{
    const history::DrawPieces pieces = history::drawPieces(lineNumber, line);
    const int first = side == PairSide::Front ? 0 : 1;
    const QByteArrayView a = pieces.ball[first];
    const QByteArrayView b = pieces.ball[first + 1];
    // The pieces are neighbours in the line (b is empty when a is), so the pair is one view.
    return a.isEmpty() ? QByteArrayView() : QByteArrayView(a.data(), a.size() + b.size());
}

// Text that reads as a number ("12", "7"; not "" or a double quote).
bool isNumericText(QByteArrayView text)
{
    if (pairNumber(text) >= 0)
        return true; // every draw line: no conversion
    bool ok = false;
    QString::fromLatin1(text).toDouble(&ok);
    return ok;
}

} // namespace

void MainFmReady()
{
    for (int k = 0; k < 100; ++k)
        Module1.PairLabels[k] = QStringLiteral("%1").arg(99 - k, 2, 10, QLatin1Char('0'));
}

PairCounter::PairCounter()
{
    // Matching a pair against the labels as text, once per pass instead of 100 comparisons a line.
    elementOfPair_.fill(-1);
    for (int k = 0; k < 100; ++k)
        if (const QString* label = std::get_if<QString>(&Module1.PairLabels[k]))
            if (const int p = pairNumber(label->toLatin1()); p >= 0)
                elementOfPair_[p] = k;
}

int PairCounter::elementOf(QByteArrayView pair) const
{
    const int p = pairNumber(pair);
    return p < 0 ? -1 : elementOfPair_[p];
}

void PairCounter::FBpair(QByteArrayView currentPair)
{
    if (const int k = elementOf(currentPair); k >= 0)
        ++counts_[k];
}

void PairCounter::FBpgames(QByteArrayView currentPair)
{
    if (!isNumericText(currentPair))
        return;
    for (int& games : counts_)
        ++games;
    if (const int k = elementOf(currentPair); k >= 0)
        counts_[k] = 0;
}

void CountPairs(PairSide side, CountingProcedure counting)
{
    CountPairsOver(history::readHistoryBytes(), side, counting);
}

void CountPairsOver(const QByteArray& historyBytes, PairSide side, CountingProcedure counting)
{
    // A fresh counter for every pass, whatever a pass abandoned by an error left behind.
    PairCounter counter;
    QByteArrayView currentPair;
    history::forEachLineOf(historyBytes, [&](int lineNumber, QByteArrayView line) {
        currentPair = linePair(lineNumber, line, side);
        (counter.*counting)(currentPair);
        return true;
    });
    Module1.CurrentPair = QString::fromLatin1(currentPair);
    for (int k = 0; k < 100; ++k)
        Module1.PairCounts[k] = counter.counts()[k];
}

void ClearPairCounts() { Module1.PairCounts.fill(0); }
