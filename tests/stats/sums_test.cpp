/*
 * Checks the sums window, Form7, which shows for each sum of a draw's balls the games since it
 * last came and its total. Tests write a history into the fixture's home folder, open the window,
 * click the scan button and compare Text9 and Text10 for every sum. One test calls Sums201017
 * directly on a generated history and reads the counts back from Module1. Others cover opening
 * from the main window, one scan per opening, and scans that fail on a missing file, a folder, or
 * counts past 32767.
 */
#include "stats_support.h"

#include "app/main_window.h"
#include "stats/sums.h"
#include "stats/sums_window.h"

#include <map>

namespace {

// Expected texts of one sum's two boxes: Text9 for games since, Text10 for its total.
struct SumFigure {
    const char* gamesSince;
    const char* total;
};

struct SumsCase {
    const char* name;
    QByteArray history;
    // Sums with figures of their own, keyed by sum.
    std::map<int, SumFigure> sums;
    SumFigure others;
};

class SumsWindow : public StatsFixture {
protected:
    static Form7* open() { return WindowRegistry::show<Form7>(); }

    static void expectFigures(Form7* w, const std::map<int, SumFigure>& sums, SumFigure others)
    {
        for (int s = 0; s < SumCount; ++s) {
            const auto it = sums.find(s);
            // Any sum not listed in the case falls back to others.
            const SumFigure f = it == sums.end() ? others : it->second;
            EXPECT_EQ(w->Text9[s]->text().toStdString(), f.gamesSince) << "Text9(" << s << ")";
            EXPECT_EQ(w->Text10[s]->text().toStdString(), f.total) << "Text10(" << s << ")";
        }
    }
};

} // namespace

TEST_F(SumsWindow, FiguresOfHistories)
{
    // Worked example: 123, 456, 123 give sum 6 twice, with the newest draw, so 0 since and a total
    // of 2; sum 15 once, one draw ago; every other sum has waited all 3 draws. With missing balls,
    // 5 sums to 5 and 9x4 to 13.
    const SumsCase cases[] = {
        {"worked example", quoted({"123", "456", "123"}), {{6, {"0", "2"}}, {15, {"1", "1"}}}, {"3", "0"}},
        {"empty history", "\r\n", {}, {"0", "0"}},
        {"only draw deleted", "\"\"\r\n", {}, {"0", "0"}},
        {"one draw 999", quoted({"999"}), {{27, {"0", "1"}}}, {"1", "0"}},
        {"000 and 999", quoted({"000", "999"}), {{0, {"1", "1"}}, {27, {"0", "1"}}}, {"2", "0"}},
        {"lines after the closing quote", "\"999\r\n\"\r\n000\r\n", {{27, {"0", "1"}}}, {"1", "0"}},
        // A ball that is missing or not a digit adds 0.
        {"missing balls", "\"5\r\n9x4\r\n\"\r\n", {{5, {"1", "1"}}, {13, {"0", "1"}}}, {"2", "0"}},
    };
    for (const SumsCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeHistory(c.history);
        Form7* w = open();
        scan(w);
        expectFigures(w, c.sums, c.others);
        EXPECT_TRUE(MessageBox::shown().isEmpty());
        closeWindow(w);
    }
}

TEST_F(SumsWindow, TotalsAddUpToTheDraws)
{
    QList<QByteArray> draws;
    unsigned x = 7;
    // A fixed seed makes 300 repeatable three-digit draws, padded with zeros.
    for (int i = 0; i < 300; ++i) {
        x = x * 1103515245u + 12345u;
        draws << QByteArray::number((x >> 8) % 1000).rightJustified(3, '0');
    }
    // Runs the scan routine straight on the history bytes, with no window.
    Sums201017(quoted(draws));
    int sum = 0, newest = 0;
    for (int s = 0; s < SumCount; ++s) {
        sum += Module1.SumTotals[s];
        // Only the sum of the newest draw has 0 games since, and a sum that never came has waited
        // all 300 draws.
        newest += Module1.SumGamesSince[s] == 0;
        EXPECT_EQ(Module1.SumGamesSince[s] == 300, Module1.SumTotals[s] == 0) << s;
    }
    EXPECT_EQ(sum, 300);
    EXPECT_EQ(newest, 1);
}

TEST_F(SumsWindow, OneScanPerOpening)
{
    writeHistory(quoted({"123"}));
    ASSERT_NE(WindowRegistry::show<Form1>(), nullptr);
    // Command6 on the main window opens the sums window.
    QTest::mouseClick(WindowRegistry::find<Form1>()->findChild<QPushButton*>(QStringLiteral("Command6")), Qt::LeftButton);
    Form7* w = WindowRegistry::find<Form7>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Sums Tracking"));
    // Before any scan every box is blank.
    expectFigures(w, {}, {"", ""});
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label1(28)"))->text(), QStringLiteral("1:1000"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label1(55)"))->text(), QStringLiteral("1:13.33")); // sum 14
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label1(42)"))->text(), QStringLiteral("1:1000"));  // sum 27
    EXPECT_TRUE(w->Command1->isEnabled());

    scan(w);
    // After one scan the button is off, so each opening allows a single scan.
    EXPECT_FALSE(w->Command1->isEnabled());
    expectFigures(w, {{6, {"0", "1"}}}, {"1", "0"});

    closeWindow(w);
    // Reopening gives blank boxes, the button on again and the totals in Module1 reset.
    w = open();
    expectFigures(w, {}, {"", ""});
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_EQ(Module1.SumTotals[6], 0);
}

TEST_F(SumsWindow, FailedScanWritesNoBox)
{
    // 32768 draws of 000 push sum 0's total past 32767.
    QList<QByteArray> manyZeros(32768, "000");
    // Sum 27 waits 32,768 draws (of every other sum) between its two games: its count passes
    // 32,767 on the way, though every figure at the end is small.
    QList<QByteArray> longWait{"999"};
    for (int i = 0; i < 32768; ++i) {
        // Each filler draw's balls add up to s: 00s, 09 then s - 9, or 99 then s - 18. For s = 20
        // this gives 992. The sums cycle from 0 to 26 and never reach 27.
        const int s = i % 27;
        longWait << (s <= 9 ? QByteArray("00") + char('0' + s)
                            : s <= 18 ? QByteArray("09") + char('0' + s - 9) : QByteArray("99") + char('0' + s - 18));
    }
    longWait << "999";
    std::vector<SpoiledHistory> cases = unreadableHistories();
    cases.push_back({"total past 32767", [&] { writeHistory(quoted(manyZeros)); }, "Overflow", false});
    cases.push_back({"games since past 32767", [&] { writeHistory(quoted(longWait)); }, "Overflow", false});
    for (const SpoiledHistory& c : cases) {
        SCOPED_TRACE(c.name);
        Form7* w = scanSpoiled<Form7>(c);
        expectFigures(w, {}, {"", ""});
        // Unlike the kinds window, a failed scan here leaves the button off and writes no figures.
        EXPECT_FALSE(w->Command1->isEnabled());
        closeWindow(w);
    }
}
