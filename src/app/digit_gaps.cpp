#include "app/digit_gaps.h"

#include "app/app_error.h"
#include "app/history_file.h"
#include "app/module1.h"

void RunDigitPassesOver(const std::vector<history::LinePieces>& lines)
{
    // Each counter grows by one a draw and drops to 0 when its digit comes. Rather than count
    // every draw, note where each digit last came; the counters follow from that. The passes
    // start from the counters as they stand (0 after ClearAll).
    long long lastSeen[10][3];
    for (const DigitPass& pass : DigitPasses)
        for (int ball = 0; ball < 3; ++ball)
            lastSeen[pass.digit][ball] = -1 - Module1.BallDigitGaps[pass.digit][ball];

    auto checkGap = [](long long games) {
        if (games > Int16::Max)
            throw AppError(QStringLiteral("Overflow"));
    };
    long long draw = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const history::LinePieces& line = lines[i];
        if (!line.holdsDraw())
            continue; // not a game
        for (int ball = 0; ball < 3; ++ball) {
            const char c = line.ball[ball];
            if (c < '0' || c > '9')
                throw AppError(QStringLiteral("Type mismatch: line %1 of %2 holds no digit at Ball %3")
                                   .arg(i + 1)
                                   .arg(history::historyPath())
                                   .arg(ball + 1));
            long long& last = lastSeen[c - '0'][ball];
            checkGap(draw - last - 1);
            last = draw;
        }
        ++draw;
    }
    for (const DigitPass& pass : DigitPasses)
        for (int ball = 0; ball < 3; ++ball) {
            const long long games = draw - lastSeen[pass.digit][ball] - 1;
            checkGap(games);
            Module1.BallDigitGaps[pass.digit][ball] = int(games);
        }
}

void RunDigitPassesOver(const QByteArray& historyBytes) { RunDigitPassesOver(history::linePiecesOf(historyBytes)); }

void RunDigitPasses() { RunDigitPassesOver(history::readHistoryBytes()); }

QString BoardCaption(int digit, int games) { return QStringLiteral("%1 - %2 games").arg(digit).arg(games); }
