/*
 * Drives the draw-entry window (Form2) against the history file and checks the exact bytes each
 * save or delete writes. It also checks what the window then shows. Boxes 1-75 form a 25-row board
 * of three balls, 76-85 the totals of digits 0-9, and 86-88 the entry boxes. The helpers read the
 * board back row by row, newest first, and skip empty rows. Because saves and deletes bring the
 * main window (Form1) back, many tests also read its last-five strip. Failures are produced with a
 * size limit, a failing folder sync, a missing file or folder, and hand-edited layouts.
 */
#include "support.h"

#include "failing_folder_sync.h"

#include "app/main_window.h"
#include "app/picture_box.h"
#include "app/ui.h"
#include "entry/entry_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

namespace {

// Draw i (from 0, oldest first) of the longer histories below.
QString drawNumber(int i) { return QString::number(100 + i * 7 % 900); }

class EntryWindow : public HomeFixture {
protected:
    // Shows or raises the window. The result is null when loading refuses to open it.
    Form2* open() { return WindowRegistry::show<Form2>(); }
    // Draw i is 100 + (i * 7 % 900), always three digits. For example, i = 3 gives "121". The file
    // lists the draws oldest first.
    static QByteArray manyDraws(int n)
    {
        QList<QByteArray> draws;
        for (int i = 0; i < n; ++i)
            draws << drawNumber(i).toLatin1();
        return quoted(draws);
    }

    // Box n is object TextN: 1-75 board, 76-85 totals, 86-88 entry.
    static QLineEdit* box(Form2* w, int n) { return w->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n)); }
    static void click(Form2* w, const char* name)
    {
        QTest::mouseClick(w->findChild<QAbstractButton*>(QLatin1String(name)), Qt::LeftButton);
    }

    // The board's filled rows, row 1 first: {"789", "456", "123"}.
    static QStringList board(Form2* w)
    {
        QStringList rows;
        for (int row = 0; row < 25; ++row) {
            // Row r (from 0) is boxes 3r+1 to 3r+3, so an empty row between filled ones would be
            // skipped and close up the list.
            const QString text = box(w, 3 * row + 1)->text() + box(w, 3 * row + 2)->text() + box(w, 3 * row + 3)->text();
            if (!text.isEmpty())
                rows << text;
        }
        return rows;
    }
    static QStringList totals(Form2* w)
    {
        QStringList texts;
        // Box 76 + d holds the total of digit d. For example, "777" puts 3 in box 83.
        for (int n = 76; n <= 85; ++n)
            texts << box(w, n)->text();
        return texts;
    }
    static QList<int> yellowBoxes(Form2* w)
    {
        QList<int> yellow;
        for (int n = 1; n <= 88; ++n)
            if (backColor(box(w, n)) == colours::Yellow)
                yellow << n;
        return yellow;
    }
    static bool optionSelected(Form2* w)
    {
        // True when any highlight option is checked. After a reset, none should be.
        for (QRadioButton* option : w->findChildren<QRadioButton*>())
            if (option->isChecked())
                return true;
        return false;
    }

    // Types into the entry boxes as the user does, letting the focus move after each key.
    static void type(Form2* w, const QString& keys)
    {
        // Each key goes to whatever holds the focus once the previous key's events have run. This
        // lets the window's own focus moves decide which box takes each digit.
        box(w, 86)->setFocus();
        for (const QChar key : keys) {
            QTest::keyClicks(w->focusWidget(), QString(key));
            QApplication::processEvents();
        }
    }
    static void save(Form2* w, const QString& draw)
    {
        type(w, draw);
        // Command3 is the save button that Enter also reaches once the third digit is typed.
        click(w, "Command3");
    }
    // Row 1 of the main window's last-five strip.
    static QString mainStripTop()
    {
        Form1* f = WindowRegistry::find<Form1>();
        if (!f)
            return QStringLiteral("<closed>");
        QString row;
        for (const char* array : {"Text1(1)", "Text2(1)", "Text3(1)"})
            row += f->findChild<QLineEdit*>(QLatin1String(array))->text();
        return row;
    }
};


} // namespace

TEST_F(EntryWindow, LoadShowsTheNewestDrawsAndTheirTotals)
{
    struct Case {
        const char* what;
        QByteArray file;
        int draws;
        QStringList rows;   // all rows shown, where the case lists them
        QStringList totals; // where the case lists them
    };
    const QStringList zeros(10, QStringLiteral("0"));
    // Both blank forms hold no draw. "three" lists the file oldest first, while the board shows it
    // newest first. Digit 0 never appears, and digits 1-9 appear once each.
    const Case cases[] = {
        {"empty", "\r\n", 0, {}, zeros},
        {"only draw deleted", "\"\"\r\n", 0, {}, zeros},
        {"three", quoted({"123", "456", "789"}), 3, {"789", "456", "123"},
         {"0", "1", "1", "1", "1", "1", "1", "1", "1", "1"}},
        {"777", quoted({"777"}), 1, {"777"}, {"0", "0", "0", "0", "0", "0", "0", "3", "0", "0"}},
        {"24", manyDraws(24), 24, {}, {}},
        {"25", manyDraws(25), 25, {}, {}},
        {"30", manyDraws(30), 30, {}, {}},
    };
    for (const Case& c : cases) {
        writeHistory(c.file);
        Form2* w = open();
        ASSERT_NE(w, nullptr) << c.what;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Last 25 Games"));
        const QStringList rows = board(w);
        EXPECT_EQ(rows.size(), std::min(c.draws, 25)) << c.what;
        // Cases that list rows, or have no draws, are compared exactly. Longer ones are checked at
        // both ends and by their totals. Example: with 30 draws, row 1 is drawNumber(29) = "303",
        // row 25 is drawNumber(5) = "135", and the totals sum to 75.
        if (!c.rows.isEmpty() || c.draws == 0) {
            EXPECT_EQ(rows, c.rows) << c.what;
            EXPECT_EQ(totals(w), c.totals) << c.what;
        } else {
            // Row 1 the newest draw, row 25 the 25th newest; older ones are neither shown nor counted.
            EXPECT_EQ(rows.first(), drawNumber(c.draws - 1)) << c.what;
            EXPECT_EQ(rows.last(), drawNumber(std::max(c.draws - 25, 0))) << c.what;
            int sum = 0;
            for (const QString& t : totals(w))
                sum += t.toInt();
            EXPECT_EQ(sum, 3 * std::min(c.draws, 25)) << c.what;
        }
        EXPECT_TRUE(yellowBoxes(w).isEmpty());
        EXPECT_FALSE(optionSelected(w));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // Option15 is first in tab order, so it takes the focus when the window opens.
        EXPECT_EQ(w->focusWidget(), w->findChild<QWidget*>(QStringLiteral("Option15"))) << "first in tab order";
        // Each case needs a freshly built window that loads its own file.
        WindowRegistry::closeAll();
    }
    EXPECT_TRUE(MessageBox::shown().isEmpty());
}

TEST_F(EntryWindow, LoadWithoutTheFolderAsksAndClosesOnNo)
{
    writeHistory(quoted({"123"}));
    Form1* main = WindowRegistry::show<Form1>();
    // Without the marker, loading asks a question. Answering No leaves the window unopened but
    // keeps the main window.
    QFile::remove(history::markerPath());
    MessageBox::setNextAnswer(MsgAnswer::No);
    EXPECT_EQ(open(), nullptr);
    EXPECT_EQ(WindowRegistry::find(Form2::FormName), nullptr);
    EXPECT_EQ(shownTexts().last(), QStringLiteral("Your history could not be created Tallisk must close"));
    EXPECT_EQ(WindowRegistry::find<Form1>(), main) << "the main window stays open";
}

TEST_F(EntryWindow, SavesWriteTheHistoryLayout)
{
    struct Case {
        QByteArray before;
        const char* draw;
        QByteArray after;
        QStringList rows;
    };
    // A save adds the draw as the last line before the closing quote. Both blank forms become a
    // one-draw file.
    const Case cases[] = {
        {"\r\n", "123", "\"123\r\n\"\r\n", {"123"}},
        {"\"\"\r\n", "123", "\"123\r\n\"\r\n", {"123"}},
        {"\"123\r\n\"\r\n", "456", "\"123\r\n456\r\n\"\r\n", {"456", "123"}},
        {"\"123\r\n456\r\n789\r\n\"\r\n", "000", "\"123\r\n456\r\n789\r\n000\r\n\"\r\n", {"000", "789", "456", "123"}},
    };
    for (const Case& c : cases) {
        writeHistory(c.before);
        Form2* w = open();
        save(w, QLatin1String(c.draw));
        EXPECT_EQ(historyBytes(), c.after) << c.before.toStdString();
        EXPECT_EQ(board(w), c.rows);
        EXPECT_EQ(mainStripTop(), QLatin1String(c.draw)) << "the main window reloaded with the new draw";
        // After a save, the entry boxes are empty and the focus is back on the first one, ready
        // for the next draw.
        EXPECT_EQ(box(w, 86)->text() + box(w, 87)->text() + box(w, 88)->text(), QString());
        EXPECT_EQ(w->focusWidget(), box(w, 86));
        WindowRegistry::closeAll();
    }
    EXPECT_TRUE(MessageBox::shown().isEmpty());
}

TEST_F(EntryWindow, SaveIntoAnEmptyHistoryDrawsOneBarPerChart)
{
    writeHistory("\r\n");
    Form2* w = open();
    save(w, QStringLiteral("123"));
    // Saving "123" into an empty history counts digits 1, 2 and 3 once each.
    EXPECT_EQ(totals(w), (QStringList{"0", "1", "1", "1", "0", "0", "0", "0", "0", "0"}));
    for (int ball = 1; ball <= 3; ++ball) {
        const QImage image = w->findChild<PictureBox*>(QStringLiteral("Picture%1").arg(ball))->image();
        const int foot = image.height() - 2;
        for (int digit = 0; digit < 10; ++digit) {
            // The same column formula the chart uses for digit d's bar. Two pixels above the
            // bottom, only ball b's chart is black at digit b, because that ball drew digit b.
            const int x = int(std::lround((2.0 + 2 * digit) * image.width() / 24.0));
            EXPECT_EQ(image.pixelColor(x, foot) == Qt::black, digit == ball) << "ball " << ball << " digit " << digit;
        }
    }
}

TEST_F(EntryWindow, SaveReopensAClosedMainWindowAndEndsAnyHighlight)
{
    writeHistory(quoted({"505"}));
    WindowRegistry::show<Form1>();
    Form2* w = open();
    // Even marks the 0 of "505", so something is yellow before the save.
    click(w, "Option13"); // Even
    ASSERT_FALSE(yellowBoxes(w).isEmpty());
    WindowRegistry::close(Form1::FormName);
    // Saving with the main window closed reopens it with the new draw on top. The save also clears
    // every highlight and option.
    save(w, QStringLiteral("246"));
    EXPECT_EQ(mainStripTop(), QStringLiteral("246"));
    EXPECT_EQ(WindowRegistry::find<Form2>(), w);
    EXPECT_TRUE(yellowBoxes(w).isEmpty());
    EXPECT_FALSE(optionSelected(w));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// After a save or a delete-last the main window comes back behind this one, and the keys stay
// here: on a real display its late activation used to take them. Headless, the test checks the
// active window only.
TEST_F(EntryWindow, AfterASaveOrDeleteLastTheKeysStayInTheEntryWindow)
{
    // "xcb" is Qt's X11 platform. Elsewhere, such as offscreen, the activation waits are skipped
    // and only the active window is compared.
    const bool realDisplay = QGuiApplication::platformName() == QLatin1String("xcb");
    writeHistory(quoted({"123"}));
    WindowRegistry::show<Form1>();
    Form2* w = open();
    if (realDisplay)
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const auto settle = [&] {
        if (!realDisplay)
            return;
        // Let the window server map the new main window and hand out the keyboard.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(WindowRegistry::find<Form1>()));
        // A fixed wait gives a late activation of the main window time to happen before the check.
        QTest::qWait(400);
    };

    save(w, QStringLiteral("456"));
    settle();
    EXPECT_EQ(QApplication::activeWindow(), w);
    EXPECT_EQ(QApplication::focusWidget(), box(w, 86));

    // Command5 is delete-last. Answering Yes removes "456" again.
    MessageBox::setNextAnswer(MsgAnswer::Yes);
    click(w, "Command5");
    settle();
    EXPECT_EQ(QApplication::activeWindow(), w);
    EXPECT_EQ(historyBytes(), quoted({"123"}));
}

TEST_F(EntryWindow, EntryBoxesKeepOneDigitAndMoveTheFocusOn)
{
    writeHistory("\r\n");
    Form2* w = open();
    QLineEdit* first = box(w, 86);

    for (const char* bad : {"a", " ", "-", "+", "."}) {
        // Non-digit keys are rejected, and the focus stays on the first box.
        type(w, QLatin1String(bad));
        EXPECT_EQ(first->text(), QString()) << bad;
        EXPECT_EQ(w->focusWidget(), first) << bad;
    }
    first->insert(QStringLiteral("x7")); // a paste is cut to one character, here no digit
    QApplication::processEvents();
    EXPECT_EQ(first->text(), QString());
    // Only the first character of the insert is kept. A digit moves the focus on at once, without
    // any event loop run.
    first->insert(QStringLiteral("71"));
    EXPECT_EQ(first->text(), QStringLiteral("7"));
    EXPECT_EQ(w->focusWidget(), box(w, 87)) << "the focus moves on at once";

    QTest::keyClick(box(w, 87), Qt::Key_4);
    QApplication::processEvents();
    EXPECT_EQ(w->focusWidget(), box(w, 88));
    QTest::keyClick(box(w, 88), Qt::Key_5);
    QApplication::processEvents();
    // After the third digit, the focus goes to Command3, so Enter presses "Save Numbers".
    EXPECT_EQ(w->focusWidget(), w->findChild<QPushButton*>(QStringLiteral("Command3")));

    // Rubbing a digit out leaves the box empty and the focus where it is.
    box(w, 88)->setFocus();
    QTest::keyClick(box(w, 88), Qt::Key_Backspace);
    QApplication::processEvents();
    EXPECT_EQ(box(w, 88)->text(), QString());
    EXPECT_EQ(w->focusWidget(), box(w, 88));
    EXPECT_TRUE(MessageBox::shown().isEmpty());
}

// Keys that come back to back (a fast typist, an auto-typer, a remote desktop) reach whatever
// has the focus when each is handled, with no events run in between: every digit lands in the
// next box and every draw is saved as typed, Enter pressing "Save Numbers".
TEST_F(EntryWindow, KeysTypedBackToBackAreSavedInOrder)
{
    writeHistory("\r\n");
    WindowRegistry::show<Form1>();
    Form2* w = open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    box(w, 86)->setFocus();
    const QList<QByteArray> draws{"177", "314", "159", "265", "358", "979", "323", "846", "264", "338"};
    for (const QByteArray& draw : draws) {
        for (const char digit : draw)
            QTest::keyClick(QApplication::focusWidget(), digit);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Ten saves in typing order, each appended as one line.
    EXPECT_EQ(historyBytes(), quoted(draws));
    EXPECT_TRUE(MessageBox::shown().isEmpty()) << shownTexts().join('\n').toStdString();
    EXPECT_EQ(QApplication::focusWidget(), box(w, 86));
}

TEST_F(EntryWindow, SaveWithAnEmptyBoxAsksForThreeNumbers)
{
    writeHistory(quoted({"123"}));
    Form1* main = WindowRegistry::show<Form1>();
    Form2* w = open();
    // Option1 highlights digit 1, which puts box 1 ("1" of row 1's "123") in yellow. The check
    // below shows the highlight survives the refused save.
    click(w, "Option1");
    box(w, 86)->setText(QStringLiteral("4"));
    box(w, 88)->setText(QStringLiteral("6"));
    // With box 87 empty, the save is refused. The partial entry is cleared, the file and the main
    // window are left alone, and one plain box appears.
    click(w, "Command3");
    ASSERT_EQ(MessageBox::shown().size(), 1);
    const ShownMessage& m = MessageBox::shown()[0];
    EXPECT_EQ(m.text, QStringLiteral("Enter 3 Numbers"));
    EXPECT_EQ(m.title, QStringLiteral("Quorvane"));
    EXPECT_EQ(m.icon, MsgIcon::None);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_EQ(box(w, 86)->text() + box(w, 87)->text() + box(w, 88)->text(), QString());
    EXPECT_EQ(w->focusWidget(), box(w, 86));
    EXPECT_EQ(historyBytes(), quoted({"123"}));
    EXPECT_EQ(WindowRegistry::find<Form1>(), main) << "the main window is not touched";
    EXPECT_EQ(yellowBoxes(w), QList<int>{1}) << "the highlight stays";
}

TEST_F(EntryWindow, DeleteLastWritesTheHistoryLayout)
{
    struct Case {
        QByteArray before, after;
        QStringList rows;
    };
    // Draws 100 to 125. After deleting 125, the board holds 124 down to 100, so draw 100 moves up
    // into row 25.
    QList<QByteArray> many; // 26 draws: the 26th newest comes onto the board
    QStringList board25;
    for (int i = 0; i < 26; ++i)
        many << QByteArray::number(100 + i);
    for (int i = 24; i >= 0; --i)
        board25 << QString::number(100 + i);
    // Deleting the only draw leaves the empty quoted pair. Deleting from that pair leaves a blank
    // line, and deleting from a blank line writes it unchanged.
    const Case cases[] = {
        {quoted({"123", "456", "789"}), quoted({"123", "456"}), {"456", "123"}},
        {quoted({"123"}), "\"\"\r\n", {}},
        {"\"\"\r\n", "\r\n", {}},
        {"\r\n", "\r\n", {}},
        {quoted(many), quoted(many.mid(0, 25)), board25},
    };
    for (const Case& c : cases) {
        writeHistory(c.before);
        Form2* w = open();
        MessageBox::setNextAnswer(MsgAnswer::Yes);
        click(w, "Command5");
        EXPECT_EQ(historyBytes(), c.after) << c.before.toStdString();
        EXPECT_EQ(board(w), c.rows);
        // value(0) gives an empty string for an empty board, which matches an empty strip.
        EXPECT_EQ(mainStripTop(), c.rows.value(0)) << "the main window reloaded";
        WindowRegistry::closeAll();
    }
    // The question is asked before each delete, so the last box is that question.
    const ShownMessage& asked = MessageBox::shown().last();
    EXPECT_EQ(asked.text, QStringLiteral("Are You Sure You Want To Delete The Last Number Entered ?"));
    EXPECT_EQ(asked.title, QStringLiteral("Quit"));
    EXPECT_EQ(asked.icon, MsgIcon::Exclamation);
    EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
}

TEST_F(EntryWindow, DeleteLastChangesNothingOnNoAndKeepsTheBoardOfAnEmptiedFile)
{
    writeHistory(quoted({"123", "456", "789"}));
    Form1* main = WindowRegistry::show<Form1>();
    Form2* w = open();
    // No writes nothing, and the main window is the same object, so it was not reloaded.
    MessageBox::setNextAnswer(MsgAnswer::No);
    click(w, "Command5");
    EXPECT_EQ(historyBytes(), quoted({"123", "456", "789"}));
    EXPECT_EQ(WindowRegistry::find<Form1>(), main) << "not reloaded";

    // The file was emptied behind the window's back: the blank form is written, the board stays.
    writeHistory("\r\n");
    MessageBox::setNextAnswer(MsgAnswer::Yes);
    click(w, "Command5");
    // The delete still writes the blank form, but the board keeps the rows it loaded earlier.
    EXPECT_EQ(historyBytes(), QByteArray("\r\n"));
    EXPECT_EQ(board(w), (QStringList{"789", "456", "123"}));
}

TEST_F(EntryWindow, SaveThatFailsToWriteBringsTheMainWindowBack)
{
    writeHistory(quoted({"123"}));
    WindowRegistry::show<Form1>();
    Form2* w = open();
    // A history the program can read but not replace: the kernel's own read-only text.
    QFile::remove(history::historyPath());
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/version"), history::historyPath()));
    save(w, QStringLiteral("456"));
    ASSERT_FALSE(MessageBox::shown().isEmpty());
    EXPECT_EQ(MessageBox::shown().last().icon, MsgIcon::Critical);
    EXPECT_TRUE(MessageBox::shown().last().text.contains(history::historyPath()));
    // After the failed write, the main window is back, the entry window stays open, the busy
    // cursor is gone and the board is unchanged.
    EXPECT_NE(WindowRegistry::find<Form1>(), nullptr);
    EXPECT_EQ(WindowRegistry::find<Form2>(), w);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(board(w), QStringList{"123"});
}

TEST_F(EntryWindow, WritesThatFailOnAFullDiskKeepTheHistoryAndSayWhy)
{
    const QByteArray old = quoted({"123", "456"});
    const struct {
        const char* what;
        void (*act)(Form2*);
    } actions[] = {
        {"save", [](Form2* w) { save(w, QStringLiteral("789")); }},
        {"delete last", [](Form2* w) { MessageBox::setNextAnswer(MsgAnswer::Yes); click(w, "Command5"); }},
        {"delete all", [](Form2* w) { MessageBox::setNextAnswer(MsgAnswer::Yes); click(w, "Command4"); }},
    };
    for (const auto& a : actions) {
        writeHistory(old);
        WindowRegistry::show<Form1>();
        Form2* w = open();
        // Cleared so that last() below is the action's error, not an earlier box.
        MessageBox::clearShown();
        {
            // The limit lasts only while the action runs, so the rewrite fails with "File too
            // large" while later checks read the file normally.
            FileSizeLimit full(1);
            a.act(w);
        }
        EXPECT_EQ(historyBytes(), old) << a.what;
        ASSERT_FALSE(MessageBox::shown().isEmpty()) << a.what;
        const ShownMessage& box = MessageBox::shown().last();
        EXPECT_EQ(box.icon, MsgIcon::Critical) << a.what;
        // The error box is parented on the entry window, not the main window.
        EXPECT_EQ(box.parent, w) << a.what << ": the box stands over the draw-entry window";
        EXPECT_EQ(box.text, QStringLiteral("Could not write %1: File too large").arg(history::historyPath())) << a.what;
        EXPECT_EQ(board(w), (QStringList{"456", "123"})) << a.what;
        // "456" is the newest draw of the old file, so the main window is back and unchanged.
        EXPECT_EQ(mainStripTop(), QStringLiteral("456")) << a.what << ": the main window is back";
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << a.what;
        WindowRegistry::closeAll();
    }
}

// The disk takes the new file but fails to confirm the folder: the change has happened, so the
// click goes on as made (board, main window) and one box says so, with the reason.
TEST_F(EntryWindow, AChangeTheDiskCannotConfirmIsShownAsMadeAndToldOnce)
{
    const QString path = history::historyPath();
    const struct {
        const char* what;
        void (*act)(Form2*);
        QByteArray file;
        QStringList board;
        QString mainTop, box;
    } actions[] = {
        {"save", [](Form2* w) { save(w, QStringLiteral("789")); }, quoted({"123", "456", "789"}), {"789", "456", "123"},
         "789", QStringLiteral("The draw 789 was saved in %1").arg(path)},
        {"delete last", [](Form2* w) { MessageBox::setNextAnswer(MsgAnswer::Yes); click(w, "Command5"); },
         quoted({"123"}), {"123"}, "123", QStringLiteral("The last draw saved was deleted from %1").arg(path)},
        {"delete all", [](Form2* w) { MessageBox::setNextAnswer(MsgAnswer::Yes); click(w, "Command4"); }, "\r\n", {},
         "456", QStringLiteral("All saved numbers were deleted from %1").arg(path)},
    };
    for (const auto& a : actions) {
        writeHistory(quoted({"123", "456"}));
        WindowRegistry::show<Form1>();
        Form2* w = open();
        MessageBox::clearShown();
        {
            // Only during the action does the folder sync fail. The file itself is replaced, so
            // each action shows its result as made.
            FailingFolderSync failing;
            a.act(w);
        }
        EXPECT_EQ(historyBytes(), a.file) << a.what;
        EXPECT_EQ(board(w), a.board) << a.what;
        EXPECT_EQ(mainStripTop(), a.mainTop) << a.what;
        QList<ShownMessage> boxes = MessageBox::shown(); // past the question a delete asks first
        // Drops the Yes/No question a delete asks first, leaving only the action's own box.
        boxes.removeIf([](const ShownMessage& m) { return m.buttons == MsgButtons::YesNo; });
        ASSERT_EQ(boxes.size(), 1) << a.what << ": " << shownTexts().join('\n').toStdString();
        EXPECT_EQ(boxes[0].text, a.box + QStringLiteral(", but the disk reported an error while confirming it: "
                                                        "Input/output error"))
            << a.what;
        EXPECT_EQ(boxes[0].icon, MsgIcon::Exclamation) << a.what;
        EXPECT_EQ(boxes[0].parent, w) << a.what;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << a.what;
        WindowRegistry::closeAll();
    }
}

// Files out of the program's layout (each case of the edits is in HistoryEdits): the window
// saves after the draws it can keep, and refuses the others with one box and nothing written.
TEST_F(EntryWindow, HandEditedFilesAreSavedAfterOrRefused)
{
    // Lines after the closing quote are blank, and the save keeps only the draws inside the
    // quotes.
    writeHistory("\"123\r\n456\r\n\"\r\n\r\n");
    Form2* w = open();
    save(w, QStringLiteral("789"));
    EXPECT_EQ(historyBytes(), quoted({"123", "456", "789"})) << "blank lines after the end are dropped";

    const struct {
        const char* what;
        QByteArray file;
    } refused[] = {
        {"no closing quote", "\"123\r\n456\r\n"},
        {"blank first line", "\r\n\"123\r\n456\r\n\"\r\n"},
        {"byte-order mark", "\xEF\xBB\xBF\"123\r\n456\r\n\"\r\n"},
    };
    for (const auto& r : refused) {
        // Each refused file is tried with save and with delete-last. The file must be left byte
        // for byte, with one error box for a save, and the question plus the error for a delete.
        for (const char* button : {"Command3", "Command5"}) {
            writeHistory(r.file);
            WindowRegistry::show<Form1>();
            // Command1 rescans, so the board reflects the file as it now stands before the
            // attempt.
            click(w, "Command1"); // the board as the file stands
            const QStringList shown = board(w);
            MessageBox::clearShown();
            const bool saving = QLatin1String(button) == QLatin1String("Command3");
            if (saving) {
                save(w, QStringLiteral("987"));
            } else {
                MessageBox::setNextAnswer(MsgAnswer::Yes);
                click(w, button);
            }
            EXPECT_EQ(historyBytes(), r.file) << r.what << " " << button;
            ASSERT_EQ(MessageBox::shown().size(), saving ? 1 : 2) << r.what << " " << button;
            const ShownMessage& box = MessageBox::shown().last();
            EXPECT_TRUE(box.text.startsWith(QStringLiteral("Could not change %1: ").arg(history::historyPath())))
                << r.what << " " << button;
            EXPECT_EQ(box.parent, w) << r.what << " " << button;
            EXPECT_EQ(board(w), shown) << r.what << " " << button;
            EXPECT_NE(WindowRegistry::find<Form1>(), nullptr) << r.what << " " << button << ": the main window is back";
        }
    }
}

TEST_F(EntryWindow, DeleteLastOfTheOnlyDrawLeavesAnEmptyBoardWithZeroTotals)
{
    writeHistory(quoted({"123"}));
    Form2* w = open();
    MessageBox::setNextAnswer(MsgAnswer::Yes);
    click(w, "Command5");
    EXPECT_EQ(totals(w), QStringList(10, QStringLiteral("0")));
    const QImage chart = w->findChild<PictureBox*>(QStringLiteral("Picture1"))->image();
    // Digit 1's bar sits at x = 4 * width / 24. Two pixels above the bottom, it must be white
    // again, so the delete clears the chart rather than drawing over the old bars.
    const int barOfDigit1 = int(std::lround(4.0 * chart.width() / 24.0));
    EXPECT_EQ(chart.pixelColor(barOfDigit1, chart.height() - 2), Qt::white) << "the old bar is gone";
}

TEST_F(EntryWindow, DeleteAllEmptiesTheFileAndTheWindowOnly)
{
    writeHistory(quoted({"123", "456"}));
    Form1* main = WindowRegistry::show<Form1>();
    Form2* w = open();
    // A typed digit and a highlight are set up so the reset can be checked afterwards.
    box(w, 86)->setText(QStringLiteral("9"));
    click(w, "Option5");

    MessageBox::setNextAnswer(MsgAnswer::No);
    click(w, "Command4");
    EXPECT_EQ(historyBytes(), quoted({"123", "456"}));
    EXPECT_EQ(board(w), (QStringList{"456", "123"}));

    MessageBox::setNextAnswer(MsgAnswer::Yes);
    click(w, "Command4");
    EXPECT_EQ(MessageBox::shown().last().text, QStringLiteral("Are You Sure You Want To Delete All Saved Numbers ?"));
    EXPECT_EQ(historyBytes(), QByteArray("\r\n"));
    // Every box is emptied: board, totals and entry.
    for (int n = 1; n <= 88; ++n)
        EXPECT_EQ(box(w, n)->text(), QString()) << n;
    EXPECT_TRUE(yellowBoxes(w).isEmpty());
    EXPECT_FALSE(optionSelected(w));
    for (int ball = 1; ball <= 3; ++ball) {
        QImage blank(w->findChild<PictureBox*>(QStringLiteral("Picture%1").arg(ball))->image());
        // Each chart must equal an all-white image of the same size.
        blank.fill(Qt::white);
        EXPECT_EQ(w->findChild<PictureBox*>(QStringLiteral("Picture%1").arg(ball))->image(), blank);
    }
    // Delete-all leaves the main window as it was, still showing the deleted draws.
    EXPECT_EQ(WindowRegistry::find<Form1>(), main);
    EXPECT_EQ(mainStripTop(), QStringLiteral("456")) << "the main window keeps the old figures";
}

TEST_F(EntryWindow, HighlightOptionsColourTheBoard)
{
    writeHistory(quoted({"123", "505"}));
    Form2* w = open();
    box(w, 86)->setText(QStringLiteral("5"));
    struct Case {
        const char* option;
        QList<int> yellow;
    };
    // Row 1 "505" is boxes 1-3, and row 2 "123" is boxes 4-6. High takes the 5s, Low takes 0-3,
    // Even takes 0 and 2, and Odd takes 5, 1 and 3.
    const Case cases[] = {
        {"Option5", {1, 3}},  // 5
        {"Option12", {1, 3}}, // High
        {"Option10", {2}},    // 0
        {"Option11", {2, 4, 5, 6}}, // Low
        {"Option13", {2, 5}},       // Even
        {"Option14", {1, 3, 4, 6}}, // Odd: no even digit stays yellow
        {"Option1", {4}},           // 1
        {"Option15", {}},           // Clear Hightlights
    };
    for (const Case& c : cases) {
        click(w, c.option);
        EXPECT_EQ(yellowBoxes(w), c.yellow) << c.option;
        EXPECT_TRUE(w->findChild<QRadioButton*>(QLatin1String(c.option))->isChecked());
    }
    EXPECT_EQ(box(w, 86)->text(), QStringLiteral("5")) << "a typed digit stays";
    // Option15 clears the marks but leaves the last digit option's value, 1, in place.
    EXPECT_EQ(Module1.HighLightDigit, 1);

    // Scan History ends the highlight and drops the unsaved digit.
    click(w, "Option13");
    // Command1 rescans: no highlight, no option checked and the unsaved digit dropped.
    click(w, "Command1");
    EXPECT_TRUE(yellowBoxes(w).isEmpty());
    EXPECT_FALSE(optionSelected(w));
    EXPECT_EQ(box(w, 86)->text(), QString());
    EXPECT_EQ(board(w), (QStringList{"505", "123"}));
}

TEST_F(EntryWindow, MissingHistoryFileIsReportedAndNothingWritten)
{
    writeHistory(quoted({"123"}));
    Form1* main = WindowRegistry::show<Form1>();
    Form2* w = open();
    QFile::remove(history::historyPath());

    // The missing file is found before the main window is touched, so the main window stays open,
    // and no file is created.
    save(w, QStringLiteral("456"));
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_TRUE(MessageBox::shown()[0].text.startsWith(QStringLiteral("File not found")));
    EXPECT_EQ(MessageBox::shown()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(WindowRegistry::find<Form1>(), main) << "failed before the main window was closed";
    EXPECT_FALSE(QFile::exists(history::historyPath()));

    // Delete-last fails after the main window was closed: the error, then the main window again.
    MessageBox::clearShown();
    MessageBox::setNextAnswer(MsgAnswer::Yes);
    click(w, "Command5");
    // Index 0 is the delete question, and index 1 is the error. The main window comes back, and
    // the board keeps "123".
    EXPECT_TRUE(MessageBox::shown().value(1).text.startsWith(QStringLiteral("File not found")));
    EXPECT_NE(WindowRegistry::find<Form1>(), nullptr);
    EXPECT_EQ(WindowRegistry::find<Form2>(), w);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(QFile::exists(history::historyPath()));
    EXPECT_EQ(board(w), QStringList{"123"}) << "the board is left as it was";

    // Without the folder, delete-all has nowhere to write.
    QDir(history::folderPath()).removeRecursively();
    MessageBox::clearShown();
    MessageBox::setNextAnswer(MsgAnswer::Yes);
    // With the folder gone, delete-all reports a critical error and does not recreate the folder.
    click(w, "Command4");
    EXPECT_EQ(MessageBox::shown().last().icon, MsgIcon::Critical);
    EXPECT_FALSE(QFileInfo::exists(history::folderPath()));
}

TEST_F(EntryWindow, GuideButtonOpensTheHomePage)
{
    writeHistory("\r\n");
    Form2* w = open();
    for (int result : {42, 31}) {
        MessageBox::clearShown();
        Shell::setTestResult(result);
        click(w, "Command2");
        EXPECT_EQ(Shell::lastUrl(), HomePageUrl);
        // Results below 32 count as a failure and show one box titled "Error". Because the box
        // list is cleared each time, value(0) after the loop comes from the 31 run.
        EXPECT_EQ(MessageBox::shown().size(), result < 32 ? 1 : 0);
    }
    EXPECT_EQ(MessageBox::shown().value(0).title, QStringLiteral("Error"));
    EXPECT_EQ(w->windowState() & Qt::WindowMinimized, 0);
}
