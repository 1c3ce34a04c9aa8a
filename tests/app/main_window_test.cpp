/*
 * Drives the main window through its widgets and the shared record. Each test writes a history
 * file, opens the window, and reads back board captions and colours, the five-row strip and any
 * message boxes. open() goes through WindowRegistry, so calling it while the window is shown
 * returns the same instance; tests that open once per case call closeAll between cases. A refresh
 * is a click on Command10 after the file has been rewritten. The cases trace the digit-gap counts,
 * the green threshold, the first-start prompt, errors from bad files and the 16-bit limit on a
 * gap.
 */
#include "support.h"

#include "app/digit_gaps.h"
#include "app/main_window.h"
#include "app/ui.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class MainWindow : public HomeFixture {
protected:
    // Returns nullptr when the window does not come up, as when the first-start prompt is
    // declined. While the window is already shown, it returns that same window.
    Form1* open() { return WindowRegistry::show<Form1>(); }

    // The strip as text, row 1 first: "789 456 123 ...".
    static QStringList strip(Form1* w)
    {
        QStringList rows;
        for (int i = 1; i <= 5; ++i) {
            QString row;
            // Each row joins the line edits Text1(i), Text2(i) and Text3(i), so the draw "789"
            // reads back as one string and an empty row reads back as "".
            for (const char* array : {"Text1", "Text2", "Text3"})
                row += w->findChild<QLineEdit*>(QStringLiteral("%1(%2)").arg(array).arg(i))->text();
            rows << row;
        }
        return rows;
    }
    // Takes the digit as the row and turns the 1-based ball into the array's 0-based column:
    // gap(4, 1) reads BallDigitGaps[4][0].
    static int gap(int digit, int ball) { return Module1.BallDigitGaps[digit][ball - 1]; }
};

// Builds n identical draw lines. The first draw opens with a quote and a closing quote line
// follows the last, so manyDraws(2, "111") is "\"111\r\n111\r\n\"\r\n". Each line of a three-digit
// draw is five bytes, which sets the reserve.
QByteArray manyDraws(int n, const QByteArray& draw)
{
    QByteArray text;
    text.reserve(n * 5);
    for (int i = 0; i < n; ++i)
        text += draw + "\r\n";
    return '"' + text + "\"\r\n";
}

} // namespace

TEST_F(MainWindow, FirstStartYesOpensAnEmptyBoard)
{
    // Answering Yes creates the history folder, and the window opens on an all-zero board.
    MessageBox::setNextAnswer(MsgAnswer::Yes);
    Form1* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tardivue"));
    EXPECT_EQ(shownTexts().last(), QStringLiteral("Your history folder has been created"));
    for (int ball = 0; ball < 3; ++ball)
        for (int d = 0; d < 10; ++d) {
            EXPECT_EQ(w->boardLabel(d, ball)->text(), QStringLiteral("%1 - 0 games").arg(d));
            EXPECT_EQ(backColor(w->boardLabel(d, ball)), colours::White);
        }
    // The three ball headers are green even while every board cell is white.
    for (const char* header : {"Label37", "Label38", "Label39"})
        EXPECT_EQ(backColor(w->findChild<QLabel*>(header)), colours::Green);
    EXPECT_EQ(strip(w), QStringList(5, QString()));
}

TEST_F(MainWindow, FirstStartNoNeverShowsTheWindow)
{
    MessageBox::setNextAnswer(MsgAnswer::No);
    // With No, no window is registered and no history folder is left behind.
    EXPECT_EQ(open(), nullptr);
    EXPECT_EQ(WindowRegistry::find(Form1::FormName), nullptr);
    EXPECT_EQ(shownTexts().last(), QStringLiteral("Your history could not be created Tallisk must close"));
    EXPECT_FALSE(QFileInfo::exists(history::folderPath()));
}

TEST_F(MainWindow, DigitGapsOfSmallHistories)
{
    struct Case {
        QByteArray file;
        int digit, ball, games;
    };
    // A gap counts the draws after the newest draw that has the digit at that ball. If the digit
    // never appears there, the gap is the number of games. With "123","456","173": digit 4 at ball
    // 1 is followed only by "173", so 1; digit 8 at ball 2 never comes, so 3.
    const Case cases[] = {
        {"\r\n", 5, 2, 0},
        {"\"\"\r\n", 9, 3, 0},
        {quoted({"123"}), 1, 1, 0},
        {quoted({"123"}), 1, 2, 1},
        {quoted({"123", "456", "173"}), 1, 1, 0},
        {quoted({"123", "456", "173"}), 1, 2, 3},
        {quoted({"123", "456", "173"}), 4, 1, 1},
        {quoted({"123", "456", "173"}), 2, 2, 2},
        {quoted({"123", "456", "173"}), 7, 2, 0},
        {quoted({"123", "456", "173"}), 6, 3, 1},
        {quoted({"123", "456", "173"}), 8, 2, 3},
        {quoted({"555", "505"}), 5, 1, 0},
        {quoted({"555", "505"}), 5, 2, 1},
        {quoted({"555", "505"}), 0, 2, 0},
        {quoted({"555", "505"}), 0, 3, 2},
        {"\"555\r\n\r\n505\r\n\"\r\n", 0, 3, 2}, // a blank line is no game
    };
    for (const Case& c : cases) {
        writeHistory(c.file);
        // The record is reset so that each case counts from zero rather than adding to the
        // previous case.
        Module1 = Module1Record{};
        RunDigitPasses();
        EXPECT_EQ(gap(c.digit, c.ball), c.games) << c.file.toStdString() << " digit " << c.digit << " ball " << c.ball;
    }
}

TEST_F(MainWindow, BoardCaptionsTurnGreenFrom21Games)
{
    // Digit 5 never at Ball 2; digit 0 at Ball 1 only in the first draw.
    QList<QByteArray> draws{"000"};
    // One "000" and then 20 "111" make 21 games. Digit 5 at ball 2 reaches 21 and turns green;
    // digit 0 at ball 1 stops at 20 and stays white. The threshold therefore lies between 20 and
    // 21.
    for (int i = 0; i < 20; ++i)
        draws << "111";
    writeHistory(quoted(draws));
    Form1* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->boardLabel(5, 1)->text(), QStringLiteral("5 - 21 games"));
    EXPECT_EQ(backColor(w->boardLabel(5, 1)), colours::Green);
    EXPECT_EQ(w->boardLabel(0, 0)->text(), QStringLiteral("0 - 20 games"));
    EXPECT_EQ(backColor(w->boardLabel(0, 0)), colours::White);
    EXPECT_EQ(w->boardLabel(1, 2)->text(), QStringLiteral("1 - 0 games"));
    EXPECT_EQ(backColor(w->boardLabel(1, 2)), colours::White);
    // The board label for digit 5 and ball index 1 is the widget named Label22, so lookup by name
    // and lookup by digit and ball reach the same label.
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label22")), w->boardLabel(5, 1));

    // The digit comes: white again after a refresh, no reload needed.
    draws << "050";
    writeHistory(quoted(draws));
    // Command10 rereads the file into the open window; the last check confirms that the registry
    // still holds this window.
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton);
    EXPECT_EQ(w->boardLabel(5, 1)->text(), QStringLiteral("5 - 0 games"));
    EXPECT_EQ(backColor(w->boardLabel(5, 1)), colours::White);
    // Digit 9 never appears at ball 1 in the 22 draws, so it shows 22 and is green.
    EXPECT_EQ(w->boardLabel(9, 0)->text(), QStringLiteral("9 - 22 games"));
    EXPECT_EQ(backColor(w->boardLabel(9, 0)), colours::Green);
    EXPECT_EQ(WindowRegistry::find(Form1::FormName), w);
}

TEST_F(MainWindow, StripShowsTheFiveNewestDraws)
{
    struct Case {
        QList<QByteArray> draws;
        QStringList rows;
    };
    // Rows run newest first; with seven draws, the two oldest ("111", "222") fall off the strip.
    const Case cases[] = {
        {{}, {"", "", "", "", ""}},
        {{"123", "456", "789"}, {"789", "456", "123", "", ""}},
        {{"111", "222", "333", "444", "555", "666", "007"}, {"007", "666", "555", "444", "333"}},
    };
    for (const Case& c : cases) {
        writeHistory(quoted(c.draws));
        Form1* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(strip(w), c.rows);
        // Closing the window makes the next open() build and load a new window instead of
        // returning this one.
        WindowRegistry::closeAll();
    }
}

TEST_F(MainWindow, RefreshRereadsTheChangedFile)
{
    writeHistory(quoted({"111", "222", "333", "444", "555"}));
    Form1* w = open();
    writeHistory(quoted({"123", "456"}));
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton);
    EXPECT_EQ(strip(w), (QStringList{"456", "123", "", "", ""}));
    // A file that holds only a line end has no draws, so the strip empties and every gap goes back
    // to 0.
    writeHistory("\r\n"); // all draws deleted
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton);
    EXPECT_EQ(strip(w), QStringList(5, QString()));
    EXPECT_EQ(w->boardLabel(9, 2)->text(), QStringLiteral("9 - 0 games"));
    // The busy cursor set during the reload has been restored.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindow, BadHistoriesReportAndChangeNothing)
{
    struct Case {
        const char* what;
        QByteArray file; // empty: no history file at all
        QString expected;
    };
    // Every bad file gives exactly one critical message, yet the window still opens, the cursor is
    // restored and the file stays byte for byte as written. The overflow case pushes digit 0's gap
    // past 32767.
    const Case cases[] = {
        {"missing", {}, QStringLiteral("File not found")},
        {"zero bytes", "", QStringLiteral("Input past end of file")},
        {"letter at Ball 2", "\"123\r\n4x6\r\n\"\r\n", QStringLiteral("Type mismatch")},
        {"short line", "\"123\r\n4\r\n\"\r\n", QStringLiteral("Type mismatch")},
        {"overflow", manyDraws(32768, "111"), QStringLiteral("Overflow")},
    };
    for (const Case& c : cases) {
        MessageBox::clearShown();
        writeHistory(c.file);
        // A null QByteArray ({}) marks the missing-file case. By contrast, "" is an existing file
        // of zero bytes, which gives a different error.
        if (c.file.isNull())
            QFile::remove(history::historyPath());
        Form1* w = open();
        ASSERT_NE(w, nullptr) << c.what; // the program goes on
        ASSERT_EQ(MessageBox::shown().size(), 1) << c.what;
        EXPECT_TRUE(MessageBox::shown()[0].text.contains(c.expected)) << MessageBox::shown()[0].text.toStdString();
        EXPECT_EQ(MessageBox::shown()[0].icon, MsgIcon::Critical);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.what;
        EXPECT_EQ(historyBytes(), c.file.isNull() ? QByteArray("<missing>") : c.file) << c.what;
        WindowRegistry::closeAll();
    }
}

TEST_F(MainWindow, DigitGapAtTheLimitAndOnePast)
{
    // 32767 is the largest gap a 16-bit count holds. 32768 draws of "111" make digit 0's gap at
    // ball 1 one larger and raise Overflow.
    for (int draws : {32767, 32768}) {
        MessageBox::clearShown();
        writeHistory(manyDraws(draws, "111"));
        Form1* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(strip(w), QStringList(5, QStringLiteral("111"))) << draws << ": the strip comes before the fault";
        if (draws == 32767) {
            EXPECT_TRUE(MessageBox::shown().isEmpty());
            QLabel* label = w->boardLabel(0, 0);
            EXPECT_EQ(label->text(), QStringLiteral("0 - 32767 games"));
            // Even the widest caption must fit inside the label's contents rect without being
            // clipped.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << "shown whole";
        } else {
            ASSERT_EQ(MessageBox::shown().size(), 1);
            EXPECT_EQ(MessageBox::shown()[0].text, QStringLiteral("Overflow"));
        }
        WindowRegistry::closeAll();
    }
}

// One digit away in mid-file while every other digit keeps coming: the limit is met where the
// digit comes back.
TEST_F(MainWindow, DigitAwayInMidFileAtTheLimitAndOnePast)
{
    for (int away : {32767, 32768}) {
        MessageBox::clearShown();
        QByteArray text = "\"222\r\n";
        // The fillers cycle through the nine other digits, so every digit except 2 keeps
        // recurring. For away = 32767, the last 9 (index 8 in others) falls at i = 32759. Seven
        // fillers and the closing "222" follow it, which gives "9 - 8 games".
        const QByteArray others = "013456789";
        for (int i = 0; i < away; ++i)
            text += QByteArray(3, others[i % others.size()]) + "\r\n";
        // The closing "222" brings digit 2 back, which resets its gap to 0.
        writeHistory(text + "222\r\n\"\r\n");
        Form1* w = open();
        ASSERT_NE(w, nullptr);
        if (away == 32767) {
            EXPECT_TRUE(MessageBox::shown().isEmpty());
            EXPECT_EQ(w->boardLabel(2, 0)->text(), QStringLiteral("2 - 0 games"));
            EXPECT_EQ(w->boardLabel(9, 0)->text(), QStringLiteral("9 - 8 games"));
        } else {
            ASSERT_EQ(MessageBox::shown().size(), 1);
            EXPECT_EQ(MessageBox::shown()[0].text, QStringLiteral("Overflow"));
        }
        WindowRegistry::closeAll();
    }
}

TEST_F(MainWindow, LogoLinkMinimisesAndReportsAFailure)
{
    writeHistory("\r\n");
    // A result below 32 counts as a failure to open the browser: 33 and 32 pass silently, while 31
    // and -1 report an error.
    for (int result : {33, 32, 31, -1}) {
        MessageBox::clearShown();
        Form1* w = open();
        Shell::setTestResult(result);
        QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("Picture1")), Qt::LeftButton);
        EXPECT_EQ(Shell::lastUrl(), HomePageUrl);
        // The window minimises whatever the result.
        EXPECT_TRUE(w->isMinimized());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        if (result < 32) {
            ASSERT_EQ(MessageBox::shown().size(), 1) << result;
            EXPECT_EQ(MessageBox::shown()[0].text, QStringLiteral("There was an error when trying to open a default browser"));
            EXPECT_EQ(MessageBox::shown()[0].title, QStringLiteral("Error"));
            EXPECT_EQ(MessageBox::shown()[0].icon, MsgIcon::Critical);
            // The error box has no parent, so it is not shown over the minimised window.
            EXPECT_EQ(MessageBox::shown()[0].parent, nullptr) << "not over the minimised window";
        } else {
            EXPECT_TRUE(MessageBox::shown().isEmpty()) << result;
        }
        WindowRegistry::closeAll();
    }
}

TEST_F(MainWindow, LaunchersCarryTheirTooltips)
{
    writeHistory("\r\n");
    Form1* w = open();
    // The tooltips are listed in Command1 to Command10 order.
    const QStringList tips = {"Save new winning numbers to history file",
                              "Enter New Numbers Tracking for all numbers last 25 games",
                              "Track Front and Back Pairs",
                              "Track Mixed and Double Boxed Numbers",
                              "Track Mixed and Double Boxed Numbers",
                              "Track Pick 3 Sums",
                              "Track Odd Even High and Low",
                              "Wheel Your Pick 3 Numbers",
                              "Track Mixed and Double Boxed Numbers",
                              "Load winning number history from save file"};
    for (int i = 1; i <= 10; ++i) {
        auto* button = w->findChild<QPushButton*>(QStringLiteral("Command%1").arg(i));
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->toolTip(), tips[i - 1]);
        // Each launcher carries a custom bitmap cursor rather than a standard shape.
        EXPECT_EQ(button->cursor().shape(), Qt::BitmapCursor);
    }
}

TEST_F(MainWindow, ShowingALoadedWindowRunsNoSecondLoad)
{
    writeHistory(quoted({"123"}));
    Form1* w = open();
    writeHistory(quoted({"123", "456"}));
    // A second open() while the window is shown does not reread the file, so the strip still shows
    // "123" as the newest draw.
    EXPECT_EQ(open(), w);
    EXPECT_EQ(strip(w)[0], QStringLiteral("123")); // not reloaded
    w->close();
    // After a close, a fresh load picks up "456" as the newest draw.
    Form1* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(strip(again)[0], QStringLiteral("456"));
}
