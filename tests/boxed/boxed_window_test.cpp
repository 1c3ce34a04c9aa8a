/*
 * Drives the two boxed-number tracker windows through a test history file and checks what each
 * count cell shows. Form4 is the mixed tracker with 120 cells, and Form5 is the doubles tracker
 * with 90 cells, reached only through the mixed window's Command2. The fixture reads every Text(n)
 * box's figure and background into a Shown record. It builds the expected record from one default
 * figure plus the cells that stay white, so each check compares both lists at once. Module1's
 * shared counters are preset in one test to show that every opening starts its scan afresh.
 */
#include "support.h"

#include "app/main_window.h"
#include "app/ui.h"
#include "boxed/boxed_catalogue.h"
#include "boxed/boxed_trackers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

namespace {

class BoxedWindows : public HomeFixture {
protected:
    // Looks the button up by object name anywhere below the window, so a name such as Command1
    // must be unique within that window.
    static void click(QWidget* w, const char* name)
    {
        QTest::mouseClick(w->findChild<QAbstractButton*>(QLatin1String(name)), Qt::LeftButton);
    }
    // Command1 is the scan button. Tests read its enabled state to tell whether the current
    // opening has already scanned.
    static bool scanEnabled(QWidget* w) { return w->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled(); }

    // What a tracker shows: each count's text, and the cells in black.
    struct Shown {
        QStringList texts;
        QList<int> black;
    };
    // Cells are read from 1 to `cells`, so `black` holds 1-based numbers in ascending order, the
    // same order `expected` builds. Passing 90 for the mixed window checks only its first 90
    // cells.
    static Shown shown(BoxedWindow* w, int cells)
    {
        Shown s;
        for (int n = 1; n <= cells; ++n) {
            s.texts << w->Text(n)->text();
            if (backColor(w->Text(n)) == colours::Black)
                s.black << n;
        }
        return s;
    }
    // Used for the check that every box is still empty, as in all(90, QString()).
    static QStringList all(int cells, const QString& text) { return QStringList(cells, text); }
    // Every cell shows `others` and is black, except the cells given, which stay white.
    static Shown expected(int cells, const QString& others, const std::map<int, QString>& white)
    {
        Shown s;
        for (int n = 1; n <= cells; ++n) {
            s.texts << (white.contains(n) ? white.at(n) : others);
            if (!white.contains(n))
                s.black << n;
        }
        return s;
    }
    static void expectShown(BoxedWindow* w, int cells, const Shown& e)
    {
        // Texts and colours are compared separately, so a failure shows which of the two went
        // wrong.
        const Shown s = shown(w, cells);
        EXPECT_EQ(s.texts, e.texts);
        EXPECT_EQ(s.black, e.black);
    }

    Form4* openMixed() { return WindowRegistry::show<Form4>(); }
    // Opening the doubles tracker also opens the mixed one, which later tests find again through
    // WindowRegistry::find<Form4>.
    Form5* openDoubles()
    {
        click(openMixed(), "Command2");
        return WindowRegistry::find<Form5>();
    }
};

// A figure on black stays readable, and the key's sample looks like such a cell.
TEST_F(BoxedWindows, NeverDrawnCellsAreBlackWithALightFigure)
{
    // A single draw "123": every mixed cell has gone one line without a hit and shows 1 on black.
    // Cell 37, the drawn combination, shows 0 and stays white.
    writeHistory(quoted({"123"}));
    Form4* w = openMixed();
    ASSERT_TRUE(w);
    for (int n : {1, 37})
        EXPECT_EQ(w->Text(n)->text(), QString()) << "before the scan";
    click(w, "Command1");
    expectShown(w, 120, expected(120, QStringLiteral("1"), {{37, QStringLiteral("0")}}));
    // The figures are checked in the palette's Disabled group, the group these tests read for the
    // count boxes' text colour.
    const QPalette black = w->Text(1)->palette();
    EXPECT_EQ(bgrOf(black.color(QPalette::Disabled, QPalette::Text)), colours::White);
    const auto* sample = w->findChild<QLabel*>(QStringLiteral("KeyNotPicked"));
    EXPECT_EQ(sample->text(), QStringLiteral("Not Picked Yet"));
    EXPECT_EQ(backColor(sample), colours::Black);
    EXPECT_EQ(bgrOf(sample->palette().color(QPalette::WindowText)), colours::White);
    // A white (hit) cell keeps a black figure, the opposite of a black cell.
    EXPECT_EQ(bgrOf(w->Text(37)->palette().color(QPalette::Disabled, QPalette::Text)), colours::Black);
}

// Each count box stands just right of the label of its own combination.
TEST_F(BoxedWindows, CountBoxesStandBesideTheirLabels)
{
    // An empty history is enough here, because only the layout is checked and no scan runs.
    writeHistory(quoted({}));
    Form4* mixed = openMixed();
    Form5* doubles = openDoubles();
    // Pairs each window with its catalogue, so the number of cells checked comes from the
    // catalogue's size rather than a fixed count.
    const std::pair<BoxedWindow*, const BoxedCatalogue*> trackers[] = {{mixed, &MixedCombinationTable()},
                                                                       {doubles, &DoubleCombinationTable()}};
    for (const auto& [w, catalogue] : trackers)
        for (int n = 1; n <= catalogue->size(); ++n) {
            const QRect box = w->Text(n)->geometry();
            // Probes a point 8 pixels left of the box and 4 pixels below its top. The widget there
            // must be a QLabel whose Latin-1 text equals the catalogue's label for that cell.
            const QWidget* beside = w->childAt(box.left() - 8, box.top() + 4);
            const auto* label = qobject_cast<const QLabel*>(beside);
            ASSERT_TRUE(label) << w->formName().toStdString() << " cell " << n;
            EXPECT_EQ(label->text().toLatin1(), catalogue->cell(n).label) << w->formName().toStdString() << " cell " << n;
        }
    EXPECT_EQ(doubles->Text(73)->height(), tw(270)); // columns 9 and 10 are a little taller
    EXPECT_EQ(doubles->Text(72)->height(), tw(255));
}

struct EmptyCase {
    const char* name;
    // Written to the history file byte for byte.
    QByteArray bytes;
};
// Test names carry the case name; gtest prints it for the parameter too.
inline void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.name; }

class EmptyHistories : public BoxedWindows, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyHistories, EveryCountIsZeroAndBlack)
{
    // Three empty forms (a blank line, an empty quoted pair, zero bytes) must scan without any
    // error box. Every cell shows 0 on black.
    writeHistory(GetParam().bytes);
    Form4* mixed = openMixed();
    click(mixed, "Command1");
    expectShown(mixed, 120, expected(120, QStringLiteral("0"), {}));
    Form5* doubles = openDoubles();
    click(doubles, "Command1");
    expectShown(doubles, 90, expected(90, QStringLiteral("0"), {}));
    EXPECT_TRUE(MessageBox::shown().isEmpty());
}
// The name generator returns the case name, so case names must be unique and usable as
// identifiers.
INSTANTIATE_TEST_SUITE_P(Files, EmptyHistories,
                         ::testing::Values(EmptyCase{"BlankLine", "\r\n"}, EmptyCase{"TwoQuotes", "\"\"\r\n"},
                                           EmptyCase{"ZeroBytes", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Cell 37 of the mixed tracker is "123", cell 11 of the doubles tracker "112".
TEST_F(BoxedWindows, SingleDrawsInEitherOrder)
{
    struct Case {
        QByteArray draw;
        int mixedHit, doubleHit; // 0: none
    };
    // Digit order does not matter: "123" and "321" both hit cell 37, and each ordering of "112"
    // hits cell 11. "777" is in neither table, so every cell of both trackers shows 1 on black.
    const Case cases[] = {{"123", 37, 0}, {"321", 37, 0}, {"112", 0, 11}, {"121", 0, 11}, {"211", 0, 11},
                          {"777", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw.constData());
        writeHistory(quoted({c.draw}));
        Form5* doubles = openDoubles();
        Form4* mixed = WindowRegistry::find<Form4>();
        click(mixed, "Command1");
        click(doubles, "Command1");
        std::map<int, QString> mixedHit, doubleHit;
        if (c.mixedHit)
            mixedHit[c.mixedHit] = QStringLiteral("0");
        if (c.doubleHit)
            doubleHit[c.doubleHit] = QStringLiteral("0");
        expectShown(mixed, 120, expected(120, QStringLiteral("1"), mixedHit));
        expectShown(doubles, 90, expected(90, QStringLiteral("1"), doubleHit));
        // Closing both windows makes the next case open fresh windows whose scan buttons are
        // enabled again.
        WindowRegistry::closeAll();
    }
}

// Only doubles and triples: no mixed combination was drawn, and the reverse.
TEST_F(BoxedWindows, DrawsOfTheOtherKindLeaveEveryCellBlack)
{
    // None of these three draws is a mixed combination, so no mixed cell is ever hit and each
    // shows 3, the number of lines scanned.
    writeHistory(quoted({"112", "777", "455"}));
    Form4* mixed = openMixed();
    click(mixed, "Command1");
    expectShown(mixed, 120, expected(120, QStringLiteral("3"), {}));
    WindowRegistry::closeAll();

    // Likewise, no draw here has exactly two equal digits, so every doubles cell shows 3.
    writeHistory(quoted({"123", "777", "456"}));
    Form5* doubles = openDoubles();
    click(doubles, "Command1");
    expectShown(doubles, 90, expected(90, QStringLiteral("3"), {}));
}

// A line without a draw ends the pass: the figures and the black marks cover the lines above.
TEST_F(BoxedWindows, AMidHistoryLineWithoutADrawEndsThePass)
{
    writeHistory("\"123\r\n456\r\nnone\r\n789\r\n123\r\n\"\r\n");
    Form4* mixed = openMixed();
    click(mixed, "Command1");
    // Only "123" and "456" are scanned before the "none" line. Cell 37 ("123") is one line old and
    // shows 1, and cell 101, the last scanned draw's combination, shows 0. The later "123" would
    // have turned cell 37 to 0 had the pass gone on.
    expectShown(mixed, 120, expected(120, QStringLiteral("2"), {{37, QStringLiteral("1")}, {101, QStringLiteral("0")}}));
    EXPECT_EQ(Module1.BoxedGamesScanned, Variant(2));
}

// Once per opening; a new opening scans the file as it then stands. The doubles tracker lives
// on when the mixed one closes, and its scan is not changed by the other's.
TEST_F(BoxedWindows, OneScanPerOpeningAndTheDoublesWindowOutlivesTheMixed)
{
    writeHistory(quoted({"123", "112"}));
    // What an earlier scan left in the shared counts never reaches a new one.
    Module1.BoxedGamesSince.fill(500);
    // Preset to 500 and 7 so that any leftover value would show up in the figures or in the
    // scanned count.
    Module1.BoxedGamesScanned = 7;
    Module1.DoubGamesSince.fill(500);
    Module1.DoubGamesScanned = 7;
    Form4* mixed = openMixed();
    click(mixed, "Command1");
    EXPECT_FALSE(scanEnabled(mixed));
    const Shown first = shown(mixed, 120);
    // Index 36 is cell 37: "123" is the first of two lines, so one line has passed since it was
    // drawn.
    EXPECT_EQ(first.texts[36], QStringLiteral("1"));

    Form5* doubles = openDoubles();
    EXPECT_EQ(WindowRegistry::find<Form4>(), mixed);
    // Opening the doubles tracker neither replaces the mixed window nor repaints its cells.
    EXPECT_EQ(shown(mixed, 120).black, first.black);
    mixed->close();
    // Runs pending events so that the closed window is gone from the registry before find is
    // asked.
    QApplication::processEvents();
    EXPECT_EQ(WindowRegistry::find<Form4>(), nullptr);
    ASSERT_EQ(WindowRegistry::find<Form5>(), doubles);
    click(doubles, "Command1");
    // Two lines are scanned, and "112" (cell 11) is the last, so cell 11 shows 0 and every other
    // cell shows 2.
    expectShown(doubles, 90, expected(90, QStringLiteral("2"), {{11, QStringLiteral("0")}}));
    EXPECT_FALSE(scanEnabled(doubles));

    // The file grows by one draw. A new mixed opening starts with empty boxes and an enabled
    // button, and its scan sees three lines, so cell 37 shows 2.
    writeHistory(quoted({"123", "112", "555"}));
    mixed = openMixed();
    EXPECT_EQ(shown(mixed, 120).texts, all(120, QString()));
    EXPECT_TRUE(scanEnabled(mixed));
    click(mixed, "Command1");
    EXPECT_EQ(mixed->Text(37)->text(), QStringLiteral("2"));
    // show on an open doubles window returns the same instance. Cell 11 still shows its earlier 0
    // rather than 1 from the longer file.
    EXPECT_EQ(WindowRegistry::show<Form5>(), doubles); // only raised: its figures stay
    EXPECT_EQ(doubles->Text(11)->text(), QStringLiteral("0"));
}

struct FailureCase {
    const char* name;
    // Runs after both windows are open, so the failure is met when the scan runs, not at opening.
    void (*breakHistory)();
    const char* reason; // in the text of the error box
};
// Test names carry the case name; gtest prints it for the parameter too.
inline void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class HistoryFailures : public BoxedWindows, public ::testing::WithParamInterface<FailureCase> {};

// One box naming the file and the reason; the button stays disabled and the boxes empty until
// the window is opened again.
TEST_P(HistoryFailures, OneErrorBoxThenANewOpeningScansAgain)
{
    writeHistory(quoted({"123"}));
    Form4* mixed = openMixed();
    Form5* doubles = openDoubles();
    GetParam().breakHistory();
    // If the broken history is still a readable file, as when the user ignores permission bits,
    // the case cannot fail and is skipped.
    if (QFileInfo(history::historyPath()).isFile() && QFile(history::historyPath()).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user reads any file";
    click(mixed, "Command1");
    click(doubles, "Command1");
    // One error box per window: two scans give two boxes.
    ASSERT_EQ(MessageBox::shown().size(), 2);
    for (const ShownMessage& m : MessageBox::shown()) {
        EXPECT_TRUE(m.text.contains(history::historyPath())) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(QLatin1String(GetParam().reason))) << m.text.toStdString();
        EXPECT_EQ(m.icon, MsgIcon::Critical);
    }
    for (BoxedWindow* w : std::initializer_list<BoxedWindow*>{mixed, doubles}) {
        EXPECT_FALSE(scanEnabled(w));
        // 90 cells are read for both windows, the size of the smaller one.
        EXPECT_EQ(shown(w, 90).texts, all(90, QString()));
    }

    WindowRegistry::closeAll();
    // Cleanup order matters: a folder left at the path must go, and the owner's read and write
    // bits must come back, before writeHistory can create the file there again.
    QDir(history::historyPath()).removeRecursively();
    QFile::setPermissions(history::historyPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    writeHistory(quoted({"123"}));
    mixed = openMixed();
    click(mixed, "Command1");
    // The new opening scans normally: the only draw, "123", makes cell 37 show 0.
    EXPECT_EQ(mixed->Text(37)->text(), QStringLiteral("0"));
}
INSTANTIATE_TEST_SUITE_P(
    Files, HistoryFailures,
    ::testing::Values(FailureCase{"Missing", [] { QFile::remove(history::historyPath()); }, "not found"},
                      FailureCase{"AFolderInItsPlace",
                                  [] {
                                      QFile::remove(history::historyPath());
                                      // Replaces the file with a directory of the same name.
                                      QDir().mkpath(history::historyPath());
                                  },
                                  "folder"},
                      FailureCase{"NoPermission",
                                  [] { QFile::setPermissions(history::historyPath(), QFileDevice::WriteOwner); },
                                  "ermission"}),
    [](const auto& info) { return std::string(info.param.name); });

// 32,768 draws of "123": every double's gap passes the 16-bit limit.
TEST_F(BoxedWindows, AGapPastTheLimitIsTheOverflowError)
{
    // For every double, 32768 lines pass without a hit, one more than a signed 16-bit count can
    // hold (32767). The scan ends with a single box reading "Overflow", the boxes stay empty and
    // the button is disabled.
    writeHistory(quoted(QList<QByteArray>(32768, "123")));
    Form5* doubles = openDoubles();
    click(doubles, "Command1");
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Overflow")});
    EXPECT_EQ(shown(doubles, 90).texts, all(90, QString()));
    EXPECT_FALSE(scanEnabled(doubles));
}

// The launcher opens the mixed tracker only while the marker is there.
TEST_F(BoxedWindows, TheLauncherAndTheMissingMarker)
{
    writeHistory(quoted({"123"}));
    Form1* main = WindowRegistry::show<Form1>();
    ASSERT_TRUE(main);
    // Command4 on the main window launches the mixed tracker.
    click(main, "Command4");
    ASSERT_TRUE(WindowRegistry::find<Form4>());
    EXPECT_EQ(WindowRegistry::find<Form4>()->windowTitle(), QStringLiteral("Mixed Boxed Number Tracking"));
    WindowRegistry::close(Form4::FormName);
    // Lets the close finish before the second launch is tried.
    QApplication::processEvents();

    QFile::remove(history::markerPath());
    // Clears earlier boxes so the count below sees only the launcher's message.
    MessageBox::clearShown();
    click(main, "Command4");
    EXPECT_EQ(WindowRegistry::find<Form4>(), nullptr);
    ASSERT_EQ(MessageBox::shown().size(), 1);
    const ShownMessage& m = MessageBox::shown().first();
    EXPECT_EQ(m.text, QStringLiteral("Tallisk must be installed to use this App."));
    EXPECT_EQ(m.title, MessageBox::ProgramTitle);
    // A plain message: no icon, an OK button only and the program title.
    EXPECT_EQ(m.icon, MsgIcon::None);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
}

TEST_F(BoxedWindows, LogoOpensTheHomePageAndLeavesTheWindowAsItIs)
{
    writeHistory(quoted({}));
    Form4* mixed = openMixed();
    // Clicking the logo picture sends the home page URL to Shell. The window is not minimized, no
    // busy cursor is left behind and no box is shown.
    QTest::mouseClick(mixed->findChild<QLabel*>(QStringLiteral("Picture1")), Qt::LeftButton);
    EXPECT_EQ(Shell::lastUrl(), HomePageUrl);
    EXPECT_FALSE(mixed->isMinimized());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(MessageBox::shown().isEmpty());
}

} // namespace
