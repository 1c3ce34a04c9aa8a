#include "app/digit_gaps.h"

#include "app/app_error.h"
#include "app/history_file.h"
#include "app/module1.h"

void RunDigitPassesOver(const QByteArray& historyBytes)
{
    history::forEachLineOf(historyBytes, [](int number, QByteArrayView line) {
        const history::DrawPieces pieces = history::drawPieces(number, line);
        if (!pieces.holdsDraw())
            return true; // skipped: not a game
        int digits[3];
        for (int ball = 0; ball < 3; ++ball) {
            if (!history::DrawPieces::isDigit(pieces.ball[ball]))
                throw AppError(QStringLiteral("Type mismatch: line %1 of %2 reads \"%3\", which is not a draw")
                                   .arg(number)
                                   .arg(history::historyPath(), QString::fromLatin1(line)));
            digits[ball] = pieces.ball[ball][0] - '0';
        }
        for (const DigitPass& pass : DigitPasses)
            for (int ball = 0; ball < 3; ++ball) {
                Int16& gap = Module1.BallDigitGaps[pass.digit][ball];
                if (digits[ball] == pass.digit)
                    gap = 0;
                else
                    ++gap;
            }
        return true;
    });
}

void RunDigitPasses() { RunDigitPassesOver(history::readHistoryBytes()); }

QString BoardCaption(int digit, int games) { return QStringLiteral("%1 - %2 games").arg(digit).arg(games); }
