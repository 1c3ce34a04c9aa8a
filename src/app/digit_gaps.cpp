#include "app/digit_gaps.h"

#include "app/app_error.h"
#include "app/module1.h"

#include <algorithm>

namespace {

// The ten passes over one reading of the history; `alsoTake` sees every line too (and
// `alsoTakeRun` every run of plain draw lines), for a reader that shares the reading. They
// start from the counters as they stand (0 after ClearAll). Returns the fault met (a line that
// is not a draw past Ball 1, a counter beyond 32,767), if any; otherwise the counters are written.
template <typename AlsoTake, typename AlsoTakeRun>
std::optional<QString> digitPassesOver(const QByteArray& historyBytes, AlsoTake&& alsoTake, AlsoTakeRun&& alsoTakeRun)
{
    // Rather than count every draw, note where each digit last came; the counters follow.
    int lastSeen[3][10];
    for (const DigitPass& pass : DigitPasses)
        for (int ball = 0; ball < 3; ++ball)
            lastSeen[ball][pass.digit] = -1 - Module1.BallDigitGaps[pass.digit][ball];
    int draws = 0;
    // The draw longest ago that a counter still counts from.
    const auto oldestSeen = [&] {
        int oldest = draws;
        for (const auto& ball : lastSeen)
            oldest = std::min(oldest, *std::min_element(std::begin(ball), std::end(ball)));
        return oldest;
    };
    std::optional<QString> fault;
    // One draw's three digits; the fault when a counter would pass its limit.
    const auto count = [&](const unsigned (&digits)[3]) {
        for (int ball = 0; ball < 3; ++ball) {
            int& last = lastSeen[ball][digits[ball]];
            if (draws - last - 1 > Int16::Max) {
                fault = QStringLiteral("Overflow");
                return;
            }
            last = draws;
        }
        ++draws;
    };
    history::forEachLinePiecesInRuns(
        historyBytes,
        [&](int lineNumber, const history::LinePieces& line) {
            alsoTake(line);
            if (fault || !line.holdsDraw())
                return true; // a line without a draw is no game
            unsigned digits[3];
            for (int ball = 0; ball < 3; ++ball) {
                digits[ball] = unsigned(line.ball[ball] - '0');
                if (digits[ball] > 9) {
                    fault = QStringLiteral("Type mismatch: line %1 of %2 holds no digit at Ball %3")
                                .arg(lineNumber)
                                .arg(history::historyPath())
                                .arg(ball + 1);
                    return true;
                }
            }
            count(digits);
            return true;
        },
        [&](const char* first, qsizetype lines) {
            alsoTakeRun(first, lines);
            const char* const end = first + lines * history::PlainDrawSize;
            for (const char* r = first; !fault && r < end;) {
                // The most draws that no counter can reach its limit within.
                const qsizetype safe = std::min<qsizetype>(Int16::Max + 2 + oldestSeen() - draws,
                                                           (end - r) / history::PlainDrawSize);
                if (safe <= 0) {
                    count({unsigned(r[0] - '0'), unsigned(r[1] - '0'), unsigned(r[2] - '0')});
                    r += history::PlainDrawSize;
                    continue;
                }
                // Within those draws only where each digit came last matters: found from their end back.
                bool found[3][10] = {};
                int missing = 3 * 10;
                const char* const stretchEnd = r + safe * history::PlainDrawSize;
                for (const char* q = stretchEnd - history::PlainDrawSize; missing > 0 && q >= r; q -= history::PlainDrawSize)
                    for (int ball = 0; ball < 3; ++ball)
                        if (bool& seen = found[ball][q[ball] - '0']; !seen) {
                            seen = true;
                            --missing;
                            lastSeen[ball][q[ball] - '0'] = draws + int((q - r) / history::PlainDrawSize);
                        }
                draws += int(safe);
                r = stretchEnd;
            }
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
    report(digitPassesOver(historyBytes, [](const history::LinePieces&) {}, [](const char*, qsizetype) {}));
}

void RunDigitPasses() { RunDigitPassesOver(history::readHistoryBytes()); }

MainFigures ReadMainFigures(const QByteArray& historyBytes, int rows)
{
    NewestDraws newest{std::size_t(rows)};
    std::optional<QString> fault =
        digitPassesOver(historyBytes, [&](const history::LinePieces& line) { newest.take(line); },
                        [&](const char* first, qsizetype lines) { newest.takeRun(first, lines); });
    return {std::move(newest), std::move(fault)};
}

void ReadStripAndDigitGaps(const QByteArray& historyBytes, RecentDrawsDisplay& strip)
{
    const MainFigures figures = ReadMainFigures(historyBytes, strip.rowCount());
    strip.Track10From(figures.newest);
    report(figures.fault);
}

QString BoardCaption(int digit, int games) { return QStringLiteral("%1 - %2 games").arg(digit).arg(games); }
