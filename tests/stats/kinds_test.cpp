/*
 * Checks the window that tracks all-even, all-odd, all-high and all-low games. Each test writes a
 * history file into the fixture's fresh home folder, opens Form8 through the window registry and
 * clicks its scan button. It then reads the four gap lists, the figure boxes, Label4 and the
 * button's state. FiguresOfHistories traces small histories by hand. The other tests cover a long
 * gap list, the average's rounding in FinishKind, opening from the main window, failed scans, and
 * the logo of three statistics windows.
 */
#include "stats_support.h"

#include "app/main_window.h"
#include "app/ui.h"
#include "stats/gap_list_box.h"
#include "stats/kind_games.h"
#include "stats/kinds_window.h"

#include <QScrollBar>

namespace {

// One kind's seven figures: the gap list's lines, then count, average, games since, longest
// gap, repeats and longest run; nullptr where the kind shows nothing.
struct KindFigures {
    // The gap list's expected text, one gap per line ending in CR LF; null stands for an empty
    // list.
    const char* gapList;
    // The six figures joined by single spaces, as expectKind builds them.
    const char* figures;
};
struct KindsCase {
    const char* name;
    QByteArray history;
    KindFigures kinds[4]; // even, odd, high, low
    // Label4's whole text after the scan; in these cases it is blank exactly where the even kind
    // has no game.
    const char* label4;
};

class KindsWindow : public StatsFixture {
protected:
    static Form8* open() { return WindowRegistry::show<Form8>(); }

    // Reads boxes 1 to FiguresPerKind - 1 of one kind and joins their texts with single spaces, so
    // a null figures expects five spaces: six empty boxes joined.
    static void expectKind(Form8* w, int kind, const KindFigures& k)
    {
        EXPECT_EQ(w->gapList(kind)->text().toStdString(), k.gapList ? k.gapList : "") << "kind " << kind;
        QStringList texts;
        for (int f = 1; f < Form8::FiguresPerKind; ++f)
            texts << w->figureBox(kind, f)->text();
        EXPECT_EQ(texts.join(' ').toStdString(), k.figures ? k.figures : "     ") << "kind " << kind;
    }
};

// A kind with no game: a blank list and every box blank.
constexpr KindFigures Empty{nullptr, nullptr};

} // namespace

TEST_F(KindsWindow, FiguresOfHistories)
{
    // Worked example, even kind: games at draws 1, 3 and 4 give gaps 0, 1, 0, count 3, an average
    // of 4 draws / 3 games rounded to 1, none since, one repeat (802 then 468) and a longest run
    // of 2.
    const KindsCase cases[] = {
        // All odd: games since 2 is larger than its longest gap 1, the open gap doesn't count.
        {"worked example", quoted({"246", "135", "802", "468"}),
         {{"0\r\n1\r\n0\r\n", "3 1 0 1 1 2"}, {"1\r\n", "1 4 2 1 0 1"}, Empty, Empty}, "Total Games 4"},
        // A game of two kinds counts for both; the first draw is never a repeat.
        {"one draw", quoted({"024"}), {{"0\r\n", "1 1 0 0 0 1"}, Empty, Empty, {"0\r\n", "1 1 0 0 0 1"}}, "Total Games 1"},
        // The first all-even game is the fifth draw; a kind without games leaves Label4 empty.
        {"late first game", quoted({"111", "135", "357", "999", "000"}),
         {{"4\r\n", "1 5 0 4 0 1"}, {"0\r\n0\r\n0\r\n0\r\n", "4 1 1 0 3 4"}, {"3\r\n", "1 5 1 3 0 1"}, {"0\r\n3\r\n", "2 2 0 3 0 1"}}, "Total Games 5"},
        {"no all-even game", quoted({"135"}), {Empty, {"0\r\n", "1 1 0 0 0 1"}, Empty, Empty}, ""},
        // Lines without a draw are skipped, a draw with a missing ball is of no kind, and reading
        // ends at the closing quote.
        {"skipped lines", "\"024\r\n\r\n x \r\n4\r\n246\r\n\"\r\n888\r\n",
         {{"0\r\n1\r\n", "2 2 0 1 0 1"}, Empty, Empty, {"0\r\n", "1 3 2 0 0 1"}}, "Total Games 3"},
        {"empty history", "\r\n", {Empty, Empty, Empty, Empty}, ""},
    };
    for (const KindsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes its own history, opens its own window and closes it at the end, so no
        // case sees another's figures.
        writeHistory(c.history);
        Form8* w = open();
        scan(w);
        for (int kind = 0; kind < 4; ++kind)
            expectKind(w, kind, c.kinds[kind]);
        EXPECT_EQ(w->Label4->text().toStdString(), c.label4);
        // A good scan turns the scan button off, while a failed scan leaves it on.
        EXPECT_FALSE(w->Command1->isEnabled());
        EXPECT_TRUE(MessageBox::shown().isEmpty());
        closeWindow(w);
    }
}

TEST_F(KindsWindow, LongGapListShowsALineAGapAndScrolls)
{
    // Two hundred draws of 000 make the even kind hit every draw, so its list holds 200 rows of
    // gap 0.
    writeHistory(quoted(QList<QByteArray>(200, "000")));
    Form8* w = open();
    scan(w);
    GapListBox* list = w->gapList(0);
    // The even kind's gap list is the same widget that Text(1) and the child named Text1 return.
    EXPECT_EQ(w->Text(1), list);
    EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("Text1")), list);
    ASSERT_EQ(list->model()->rowCount(), 200);
    EXPECT_EQ(list->model()->index(199, 0).data().toString(), QStringLiteral("0"));
    QApplication::processEvents(); // the view lays its rows out when the events are handled
    // Once laid out, the rows run past the view's height and give the scroll bar a range above
    // zero.
    EXPECT_GT(list->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(backColor(list), 0x00C0E0FFu);
}

TEST_F(KindsWindow, AverageRoundsHalfToEven)
{
    struct Case {
        int draws, games, average;
    };
    // Each case is draws, games and the expected average: 3/2 = 1.5 rounds to 2, 5/2 = 2.5 to 2,
    // 7/2 = 3.5 to 4, while 7/3 = 2.33 falls to 2.
    for (const Case& c : {Case{3, 2, 2}, Case{5, 2, 2}, Case{7, 2, 4}, Case{6, 4, 2}, Case{7, 3, 2}, Case{1, 1, 1}}) {
        AllKindStats r;
        r.TotalGames = c.draws;
        r.Hits = c.games;
        ASSERT_TRUE(FinishKind(r));
        EXPECT_EQ(r.Average, c.average) << c.draws << "/" << c.games;
    }
    AllKindStats none;
    none.TotalGames = 4;
    // FinishKind returns false for a kind with no games.
    EXPECT_FALSE(FinishKind(none));
}

TEST_F(KindsWindow, OpensFromTheMainWindowReset)
{
    writeHistory(quoted({"246"}));
    // These are stale statistics set before the main window opens. Hits is set again after it
    // opens, so the zero checked below can only come from the click that opens the kinds window.
    Module1.AllOddStats.Hits = 9;
    Module1.AllLowStats.GapList = QStringLiteral("3\r\n");
    ASSERT_NE(WindowRegistry::show<Form1>(), nullptr);
    Module1.AllOddStats.Hits = 9;
    QTest::mouseClick(WindowRegistry::find<Form1>()->findChild<QPushButton*>(QStringLiteral("Command7")), Qt::LeftButton);
    Form8* w = WindowRegistry::find<Form8>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Odd Even High and Low Games Tracking"));
    EXPECT_EQ(Module1.AllOddStats.Hits, 0);
    EXPECT_TRUE(Module1.AllLowStats.GapList.isEmpty());
    for (int kind = 0; kind < 4; ++kind)
        expectKind(w, kind, Empty);
    EXPECT_TRUE(w->Label4->text().isEmpty());
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label31"))->text(), QStringLiteral("Total repeated all low picks in next game"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Games between all even picks"));
    // Unlike after a good scan, the freshly opened window has its scan button on.
    EXPECT_TRUE(w->Command1->isEnabled());
}

TEST_F(KindsWindow, FailedScanLeavesTheButtonOnAndTheBoxesEmpty)
{
    std::vector<SpoiledHistory> cases = unreadableHistories();
    // 32768 draws of 024, one past the largest signed 16-bit value, make the scan fail with an
    // Overflow box that doesn't name the file.
    cases.push_back({"more than 32767 draws", [] { writeHistory(quoted(QList<QByteArray>(32768, "024"))); }, "Overflow", false});
    for (const SpoiledHistory& c : cases) {
        SCOPED_TRACE(c.name);
        Form8* w = scanSpoiled<Form8>(c);
        for (int kind = 0; kind < 4; ++kind)
            expectKind(w, kind, Empty);
        EXPECT_TRUE(w->Command1->isEnabled());
        closeWindow(w);
    }
}

TEST_F(KindsWindow, LogosOfTheStatisticsWindowsOpenTheHomePage)
{
    writeHistory(quoted({"123"}));
    for (const QString& form : {QStringLiteral("Form6"), QStringLiteral("Form7"), QStringLiteral("Form8")}) {
        SCOPED_TRACE(form.toStdString());
        AppWindow* w = WindowRegistry::show(form);
        // The first shell result must bring no box and pass the home page address to the shell.
        // The second must bring one box titled Error, with the window not minimized and no
        // override cursor left.
        Shell::setTestResult(42);
        MessageBox::clearShown();
        QTest::mouseClick(w->findChild<QLabel*>(QStringLiteral("Picture1")), Qt::LeftButton);
        EXPECT_EQ(Shell::lastUrl(), HomePageUrl);
        EXPECT_TRUE(MessageBox::shown().isEmpty());
        Shell::setTestResult(2);
        QTest::mouseClick(w->findChild<QLabel*>(QStringLiteral("Picture1")), Qt::LeftButton);
        ASSERT_EQ(MessageBox::shown().size(), 1);
        EXPECT_EQ(MessageBox::shown()[0].title, QStringLiteral("Error"));
        EXPECT_FALSE(w->isMinimized());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}
