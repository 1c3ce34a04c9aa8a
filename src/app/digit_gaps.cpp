#include "app/digit_gaps.h"

#include "app/app_error.h"
#include "app/module1.h"


namespace {

// The ten passes over one reading of the history; `alsoTake` sees every line too, for a reader
// that shares the reading. They start from the counters as they stand (0 after ClearAll).
// Returns the fault met (a line that is not a draw past Ball 1, a counter beyond 32,767), if
// any; otherwise the counters are written.
template <typename AlsoTake>
std::optional<QString> digitPassesOver(const QByteArray& historyBytes, AlsoTake&& alsoTake)
{
    // Rather than count every draw, note where each digit last came; the counters follow.
    int lastSeen[3][10];
    for (const DigitPass& pass : DigitPasses)
        for (int ball = 0; ball < 3; ++ball)
            lastSeen[ball][pass.digit] = -1 - Module1.BallDigitGaps[pass.digit][ball];
    int draws = 0;
    std::optional<QString> fault;
    history::forEachLinePieces(historyBytes, [&](int lineNumber, const history::LinePieces& line) {
        alsoTake(line);
        if (fault || !line.holdsDraw())
            return true; // a line without a draw is no game
        for (int ball = 0; ball < 3; ++ball) {
            const unsigned digit = unsigned(line.ball[ball] - '0');
            if (digit > 9) {
                fault = QStringLiteral("Type mismatch: line %1 of %2 holds no digit at Ball %3")
                            .arg(lineNumber)
                            .arg(history::historyPath())
                            .arg(ball + 1);
                return true;
            }
            int& last = lastSeen[ball][digit];
            if (draws - last - 1 > Int16::Max) {
                fault = QStringLiteral("Overflow");
                return true;
            }
            last = draws;
        }
        ++draws;
        return true;
    });
    if (fault)
        return fault;
    for (const DigitPass& pass : DigitPasses)
        for (int ball = 0; ball < 3; ++ball)
            if (draws - lastSeen[ball][pass.digit] - 1 > Int16::Max)
                return QStringLiteral("Overflow"); // a digit away longer than a counter holds
    for (const DigitPass& pass : DigitPasses)
        for (int ball = 0; ball < 3; ++ball)
            Module1.BallDigitGaps[pass.digit][ball] = draws - lastSeen[ball][pass.digit] - 1;
    return fault;
}

void report(const std::optional<QString>& fault)
{
    if (fault)
        throw AppError(*fault);
}

} // namespace

void RunDigitPassesOver(const QByteArray& historyBytes)
{
    report(digitPassesOver(historyBytes, [](const history::LinePieces&) {}));
}

void RunDigitPasses() { RunDigitPassesOver(history::readHistoryBytes()); }

MainFigures ReadMainFigures(const QByteArray& historyBytes, int rows)
{
    NewestDraws newest{std::size_t(rows)};
    std::optional<QString> fault =
        digitPassesOver(historyBytes, [&](const history::LinePieces& line) { newest.take(line); });
    return {std::move(newest), std::move(fault)};
}

void ReadStripAndDigitGaps(const QByteArray& historyBytes, RecentDrawsDisplay& strip)
{
    const MainFigures figures = ReadMainFigures(historyBytes, strip.rowCount());
    strip.Track10From(figures.newest);
    report(figures.fault);
}

QString BoardCaption(int digit, int games) { return QStringLiteral("%1 - %2 games").arg(digit).arg(games); }
