#include "support.h"

#include "app/app_error.h"
#include "app/digit_gaps.h"

#include <random>

namespace {

// The games-since rule taken literally, line by line: every counter of a ball goes up by one
// game and the drawn digit's goes back to 0; a line without a draw is skipped; a draw without a
// digit at a later ball is a type mismatch; a counter past 32,767 is an overflow.
struct Literal {
    int gaps[10][3] = {};
    QString fault;
};
Literal literalGaps(const QByteArray& file)
{
    Literal out;
    history::forEachLinePieces(file, [&](int lineNumber, const history::LinePieces& line) {
        if (!line.holdsDraw())
            return true;
        for (int ball = 0; ball < 3; ++ball)
            if (!history::LinePieces::isDigit(line.ball[ball])) {
                out.fault = QStringLiteral("Type mismatch: line %1").arg(lineNumber);
                return false;
            }
        for (int ball = 0; ball < 3; ++ball)
            for (int digit = 0; digit < 10; ++digit) {
                int& games = out.gaps[digit][ball];
                games = digit == line.ball[ball] - '0' ? 0 : games + 1;
                if (games > Int16::Max) {
                    out.fault = QStringLiteral("Overflow");
                    return false;
                }
            }
        return true;
    });
    return out;
}

} // namespace

// Random histories, plain and hand-edited, long stretches without some digits among them: the
// counters and the fault are the literal rule's.
TEST(DigitGaps, AgreeWithTheLiteralRuleOnRandomHistories)
{
    std::mt19937 random(20261214);
    const QByteArray oddLines[] = {"", "\"", "12", " 345 ", "1x3", "\"\"", "0000"};
    QMap<QString, int> outcomes; // the histories must meet every outcome
    for (int round = 0; round < 60; ++round) {
        const int lines = round < 50 ? int(random() % 3000) : 33000 + int(random() % 1000);
        const int rareDigit = int(random() % 10), rarity = round % 3 == 0 ? 20000 : 40;
        QByteArray file = "\"";
        for (int i = 0; i < lines; ++i) {
            if (round % 2 == 1 && random() % 200 == 0) {
                file += oddLines[random() % std::size(oddLines)] + (random() % 2 ? "\r\n" : "\n");
                continue;
            }
            for (int ball = 0; ball < 3; ++ball) {
                int digit = int(random() % 10);
                if (digit == rareDigit && random() % rarity != 0)
                    digit = (digit + 1) % 10;
                file += char('0' + digit);
            }
            file += "\r\n";
        }
        file += "\"\r\n";

        const Literal expected = literalGaps(file);
        ++outcomes[expected.fault.section(QLatin1Char(':'), 0, 0)];
        Module1 = Module1Record{};
        QString fault;
        try {
            RunDigitPassesOver(file);
        } catch (const AppError& e) {
            fault = e.text();
        }
        EXPECT_EQ(fault.left(expected.fault.size()), expected.fault) << "round " << round;
        EXPECT_EQ(fault.isEmpty(), expected.fault.isEmpty()) << "round " << round << ": " << fault.toStdString();
        if (expected.fault.isEmpty())
            for (int digit = 0; digit < 10; ++digit)
                for (int ball = 0; ball < 3; ++ball)
                    ASSERT_EQ(Module1.BallDigitGaps[digit][ball], expected.gaps[digit][ball])
                        << "round " << round << ", digit " << digit << ", ball " << ball + 1;
    }
    EXPECT_GT(outcomes.value(QString()), 0);
    EXPECT_GT(outcomes.value(QStringLiteral("Overflow")), 0);
    EXPECT_GT(outcomes.value(QStringLiteral("Type mismatch")), 0);
}
