#include "stats_support.h"

#include "app/main_window.h"
#include "app/ui.h"
#include "stats/frequency_window.h"

#include <map>
#include <unistd.h>

namespace {

// The nine figures of a digit, indexes 0-8, as one string: "0 3 3 3 3 1 1 3 3".
using DigitFigures = std::map<int, const char*>;

class FrequencyWindow : public StatsFixture {
protected:
    static Form6* open() { return WindowRegistry::show<Form6>(); }

    static QString figuresOf(Form6* w, int digit)
    {
        QStringList texts;
        for (int i = 0; i < 9; ++i)
            texts << w->figureBox(digit, i)->text();
        return texts.join(' ');
    }
    // The digits listed show their figures; every other digit shows `others`, if given.
    static void expectFigures(Form6* w, const DigitFigures& digits, const char* others = nullptr)
    {
        for (int d = 0; d < 10; ++d) {
            const auto it = digits.find(d);
            if (it != digits.end())
                EXPECT_EQ(figuresOf(w, d).toStdString(), it->second) << "digit " << d;
            else if (others)
                EXPECT_EQ(figuresOf(w, d).toStdString(), others) << "digit " << d;
        }
    }
};

// Where a box set the start of its text when it was last painted: a text scrolled to show its
// end starts further left than one that fits.
int paintedTextStart(QLineEdit* box)
{
    box->grab();
    const int cursor = box->cursorPosition();
    box->setCursorPosition(0);
    const int start = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    box->setCursorPosition(cursor);
    return start;
}

struct HistoryCase {
    const char* name;
    QByteArray history;
    DigitFigures digits;
    const char* others; // nullptr: not checked
    const char* total;
};

} // namespace

TEST_F(FrequencyWindow, FiguresOfHistories)
{
    const HistoryCase cases[] = {
        {"worked example", quoted({"123", "456", "123"}),
         {{1, "0 3 3 3 3 1 1 3 3"}, {5, "3 1 3 3 1 3 1 3 3"}, {0, "3 3 3 3 3 3 3 3 3"}}, nullptr, "3"},
        // The open stretch after the last game and the one before the first both count.
        {"stretches at both ends", quoted({"111", "222", "333", "444"}),
         {{1, "3 3 3 3 3 3 3 3 3"}, {4, "0 0 0 3 3 3 3 0 3"}}, nullptr, "4"},
        {"empty history", "\r\n", {}, "0 0 0 0 0 0 0 0 0", "0"},
        {"only draw deleted", "\"\"\r\n", {}, "0 0 0 0 0 0 0 0 0", "0"},
        {"empty file", "", {}, "0 0 0 0 0 0 0 0 0", "0"},
        {"one draw", quoted({"123"}), {{1, "0 1 1 1 1 0 0 1 1"}, {0, "1 1 1 1 1 1 1 1 1"}}, nullptr, "1"},
        {"triple is a double", quoted({"123", "777"}), {{7, "0 0 0 1 1 1 1 0 1"}}, nullptr, "2"},
        // 171 doubles 1 (Ball 1 and Ball 3) but not 7.
        {"split double", quoted({"171"}), {{1, "0 1 0 0 1 0 0 0 0"}, {7, "1 0 1 1 0 1 0 1 1"}}, nullptr, "1"},
        // Reading stops at the closing quote; what follows it never counts.
        {"lines after the closing quote", "\"123\r\n\"\r\n999\r\n999\r\n", {{9, "1 1 1 1 1 1 1 1 1"}}, nullptr, "1"},
        // A file whose last draw has no closing quote after it still counts every draw.
        {"no closing quote", "\"123\r\n123\r\n", {{1, "0 2 2 2 2 0 0 2 2"}}, nullptr, "2"},
        // A hand-edited draw without Ball 2 or Ball 3 is a game; the missing balls are no digit.
        {"missing balls", "\"1\r\n2x\r\n\"\r\n", {{1, "1 2 2 2 2 1 1 2 2"}, {2, "0 2 2 2 2 1 1 2 2"}, {0, "2 2 2 2 2 2 2 2 2"}},
         nullptr, "2"},
    };
    for (const HistoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeHistory(c.history);
        Form6* w = open();
        scan(w);
        expectFigures(w, c.digits, c.others);
        EXPECT_EQ(w->Text11->text().toStdString(), c.total);
        EXPECT_TRUE(MessageBox::shown().isEmpty());
        closeWindow(w);
    }
}

TEST_F(FrequencyWindow, OpensEmptyFromTheMainWindowAndEveryPressRecomputes)
{
    writeHistory(quoted({"123", "456", "123"}));
    ASSERT_NE(WindowRegistry::show<Form1>(), nullptr);
    QTest::mouseClick(WindowRegistry::find<Form1>()->findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
    Form6* w = WindowRegistry::find<Form6>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Number frequency"));
    expectFigures(w, {}, "        ");
    EXPECT_TRUE(w->Text11->text().isEmpty());

    // The digit captions on the balls; the longest-by-position row runs right to left.
    const std::map<int, const char*> captions = {{0, "Text1(9)"}, {4, "Text2(10)"}, {9, "Text3(11)"}};
    for (const auto& [digit, name] : captions)
        EXPECT_EQ(w->findChild<QLineEdit*>(QString::fromLatin1(name))->text(), QString::number(digit));
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("Text10(5)")), w->figureBox(0, 5));
    EXPECT_EQ(w->figureBox(1, 5)->x(), w->figureBox(1, 0)->x());
    EXPECT_EQ(w->figureBox(1, 3)->x(), w->figureBox(1, 2)->x());
    EXPECT_EQ(w->figureBox(6, 0)->y(), w->figureBox(1, 0)->y() + tw(3120));
    EXPECT_EQ(backColor(w->figureBox(3, 4)), 0x00FFFFC0u);
    EXPECT_EQ(w->figureBox(3, 8)->toolTip(), QStringLiteral("Most games without a pick by ball position"));
    // The boxes are disabled, so the window shows their question-mark pointer while the mouse is over one.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(w->figureBox(2, 7), &enter);
    EXPECT_EQ(w->cursor().shape(), Qt::WhatsThisCursor);
    QApplication::sendEvent(w->figureBox(2, 7), &leave);
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);

    scan(w);
    expectFigures(w, {{1, "0 3 3 3 3 1 1 3 3"}});
    EXPECT_TRUE(w->Command1->isEnabled());
    // A changed history shows at the next press, counted from zero.
    writeHistory(quoted({"555"}));
    scan(w);
    expectFigures(w, {{1, "1 1 1 1 1 1 1 1 1"}, {5, "0 0 0 0 0 0 0 0 0"}});
    EXPECT_EQ(w->Text11->text(), QStringLiteral("1"));
    EXPECT_EQ(Module1.GameRunsTotal, 1);
    EXPECT_EQ(Module1.YearSince[5], 0); // the doubles pass's figures
}

// In a long history where 9 never stands first, its figures at the first position take four or
// five digits, more than the narrow box holds in the window's face: they are shown whole, in a
// narrower face, where every other figure starts.
TEST_F(FrequencyWindow, WideFiguresAreShownWhole)
{
    for (const int games : {1200, 12000}) {
        SCOPED_TRACE(games);
        QList<QByteArray> draws;
        for (int i = 0; i < games; ++i)
            draws << QByteArray::number(i % 9) + QByteArray::number(i % 10) + QByteArray::number(i / 10 % 10);
        writeHistory(quoted(draws));
        Form6* w = open();
        scan(w);
        ASSERT_EQ(w->figureBox(9, 0)->text(), QString::number(games));
        ASSERT_EQ(w->figureBox(9, 5)->text(), QString::number(games));
        const int start = paintedTextStart(w->figureBox(0, 0)); // "0"
        for (int d = 0; d < 10; ++d)
            for (int i = 0; i < 9; ++i) {
                QLineEdit* box = w->figureBox(d, i);
                SCOPED_TRACE(box->objectName().toStdString() + " \"" + box->text().toStdString() + "\"");
                EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), box->contentsRect().width());
                EXPECT_EQ(paintedTextStart(box), start);
            }
        // A short history again: the box's own face comes back.
        writeHistory(quoted({"123"}));
        scan(w);
        EXPECT_EQ(w->figureBox(9, 0)->fontMetrics().horizontalAdvance(QStringLiteral("1111")),
                  w->figureBox(0, 0)->fontMetrics().horizontalAdvance(QStringLiteral("1111")));
        closeWindow(w);
    }
}

TEST_F(FrequencyWindow, UnreadableHistoryReportsAndKeepsTheFigures)
{
    std::vector<SpoiledHistory> cases = unreadableHistories();
    cases.push_back({"no permission", [] { QFile(history::historyPath()).setPermissions({}); }, "Permission denied", true});
    for (const SpoiledHistory& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.expected == std::string("Permission denied") && geteuid() == 0)
            continue; // permissions don't stop root
        QDir(history::historyPath()).removeRecursively();
        writeHistory(quoted({"123"}));
        Form6* w = open();
        scan(w);
        c.spoil();
        MessageBox::clearShown();
        scan(w);
        ASSERT_EQ(MessageBox::shown().size(), 1);
        EXPECT_TRUE(MessageBox::shown()[0].text.contains(history::historyPath()));
        EXPECT_TRUE(MessageBox::shown()[0].text.contains(QLatin1String(c.expected)));
        expectFigures(w, {{1, "0 1 1 1 1 0 0 1 1"}});
        EXPECT_TRUE(w->Command1->isEnabled());
        QFile(history::historyPath()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// 32,768 draws: every digit comes every tenth game, so the by-position passes end well; the
// any-position pass counts one game too many, and it and the doubles pass show nothing new.
TEST_F(FrequencyWindow, OverflowStopsAtThePassThatMeetsIt)
{
    QList<QByteArray> draws;
    for (int i = 0; i < 32768; ++i)
        draws << QByteArray(3, char('0' + i % 10));
    writeHistory(quoted(draws));
    Form6* w = open();
    scan(w);
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_EQ(MessageBox::shown()[0].text, QStringLiteral("Overflow"));
    EXPECT_EQ(figuresOf(w, 7).toStdString(), "0 0 0 9 9 9   ");
    EXPECT_TRUE(w->Text11->text().isEmpty());
}
