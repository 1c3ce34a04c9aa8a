#include "support.h"

#include "app/main_window.h"
#include "app/ui.h"
#include "pairs/pairs_window.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <map>

namespace {

constexpr uint32_t PaleYellow = 0x00C0FFFF;

class PairsWindow : public HomeFixture {
protected:
    static Form3* open() { return WindowRegistry::show<Form3>(); }

    static void choose(Form3* w, int option)
    {
        auto* button = w->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(option));
        // The click lands 6 pixels in from the button's left edge, at mid-height.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    // Every cell against its expected figure (`figures` by cell number, `others` elsewhere):
    // a cell showing 0 is cyan, any other keeps its stripe, yellow on even-numbered cells.
    static void expectGrid(Form3* w, const std::map<int, QString>& figures, const QString& others)
    {
        for (int n = 1; n <= 100; ++n) {
            const auto it = figures.find(n);
            const QString figure = it == figures.end() ? others : it->second;
            // For example, cell 13 showing "1" is white and cell 24 showing "1" is yellow, while
            // any cell showing "0" is cyan.
            const uint32_t colour = figure == QLatin1String("0") ? colours::Cyan : n % 2 == 0 ? colours::Yellow : colours::White;
            EXPECT_EQ(w->Text(n)->text().toStdString(), figure.toStdString()) << "Text" << n;
            EXPECT_EQ(backColor(w->Text(n)), colour) << "Text" << n;
        }
    }

    static void expectDesign(Form3* w)
    {
        // The untouched colour is the palette's base colour, put in the same byte order that
        // backColor gives.
        const uint32_t plain = bgrOf(QApplication::palette().color(QPalette::Active, QPalette::Base));
        for (int n = 1; n <= 100; ++n) {
            EXPECT_TRUE(w->Text(n)->text().isEmpty()) << "Text" << n;
            EXPECT_EQ(backColor(w->Text(n)), n % 2 == 0 ? PaleYellow : plain) << "Text" << n;
        }
        for (QRadioButton* option : w->findChildren<QRadioButton*>())
            EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
    }
};

} // namespace

TEST_F(PairsWindow, OpensFromTheMainWindowEmptyWithItsLabelsAndGrid)
{
    writeHistory(quoted({"123"}));
    ASSERT_NE(WindowRegistry::show<Form1>(), nullptr);
    // Command3 on the main window is the way in that a player would use.
    QTest::mouseClick(WindowRegistry::find<Form1>()->findChild<QPushButton*>(QStringLiteral("Command3")),
                      Qt::LeftButton);
    Form3* w = WindowRegistry::find<Form3>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Front And Back Pairs Tracking"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label21"))->text(),
              QStringLiteral("Select An Option Below / Totals are for all saved games"));

    // Element k holds the label of pair 99 − k in two digits: element 87 is "12" and element 90 is
    // "09".
    const std::map<int, const char*> labels = {{0, "99"}, {9, "90"}, {87, "12"}, {90, "09"}, {99, "00"}};
    for (const auto& [k, text] : labels)
        EXPECT_EQ(Module1.PairLabels[k], Variant(QString::fromLatin1(text))) << "element " << k;

    // The pair tu sits in column t, under its heading, and in row u, beside its label.
    const QStringList headings = {"00-09", "10-19", "20-29", "30-39", "40-49",
                                  "50-59", "60-69", "70-79", "80-89", "90-99"};
    for (int t = 0; t < 10; ++t) {
        auto* heading = w->findChild<QLabel*>(QStringLiteral("Label%1").arg(11 + t));
        EXPECT_EQ(heading->text(), headings[t]);
        for (int u = 0; u < 10; ++u) {
            // Pair tu lives in cell 10t + u + 1, so pair 12 is Text13 and pair 00 is Text1.
            QLineEdit* cell = w->Text(10 * t + u + 1);
            auto* rowLabel = w->findChild<QLabel*>(QStringLiteral("Label%1").arg(1 + u));
            EXPECT_EQ(rowLabel->text(), QString::number(u));
            EXPECT_EQ(cell->x(), heading->x());
            EXPECT_EQ(cell->y(), rowLabel->y());
            EXPECT_FALSE(cell->isEnabled());
        }
    }
    expectDesign(w);

    // Each option is painted in its colour, beside its caption.
    const std::map<QString, uint32_t> optionColours = {
        {"Option1", 0x000080FF}, {"Option2", colours::White}, {"Option3", colours::Cyan}, {"Option4", colours::Yellow}};
    for (const auto& [name, colour] : optionColours) {
        auto* option = w->findChild<QRadioButton*>(name);
        const QImage painted = option->grab().toImage();
        // The sample is taken two pixels in from the button's right edge, at mid-height.
        EXPECT_EQ(bgrOf(painted.pixelColor(painted.width() - 2, painted.height() / 2)), colour) << name.toStdString();
    }

    // Closing forgets the figures: the next opening shows the design again.
    choose(w, 1);
    w->close();
    QApplication::processEvents();
    // Reopening after choosing an option and closing shows empty cells, stripes and no checked
    // option.
    expectDesign(open());
}

TEST_F(PairsWindow, EmptyHistoryShowsZeroInCyanEverywhere)
{
    // Both the blank form and the quoted empty form count as a history with no draws.
    for (const QByteArray& empty : {QByteArray("\r\n"), QByteArray("\"\"\r\n")}) {
        writeHistory(empty);
        Form3* w = open();
        for (int option = 1; option <= 4; ++option) {
            SCOPED_TRACE(empty.toHex().toStdString() + " Option" + std::to_string(option));
            choose(w, option);
            expectGrid(w, {}, QStringLiteral("0"));
        }
    }
}

TEST_F(PairsWindow, SingleDrawUnderEveryOption)
{
    struct Case {
        QByteArray draw;
        int option;
        int cell;
    };
    // Totals show 1 in the pair's cell and 0 elsewhere; games since 0 there and 1 elsewhere.
    const Case cases[] = {{"123", 1, 13}, {"123", 2, 24}, {"123", 3, 13}, {"123", 4, 24},
                          {"001", 1, 1},  {"001", 2, 2},  {"001", 3, 1},  {"001", 4, 2},
                          {"121", 1, 13}, {"121", 2, 22}, {"121", 3, 13}, {"121", 4, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 Option%2").arg(QString::fromLatin1(c.draw)).arg(c.option).toStdString());
        writeHistory(quoted({c.draw}));
        Form3* w = open();
        choose(w, c.option);
        const bool totals = c.option <= 2;
        expectGrid(w, {{c.cell, totals ? QStringLiteral("1") : QStringLiteral("0")}},
                   totals ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

TEST_F(PairsWindow, GamesSinceMarksOnlyTheNewestPairAndTotalsRepaintTheStripes)
{
    writeHistory(quoted({"123", "456", "123", "789"}));
    Form3* w = open();
    choose(w, 3);
    // With draws 123, 456, 123, 789, the newest pair 78 shows 0, pair 12 (last in the third draw)
    // 1, and pair 45 2. A pair never drawn shows all 4 games.
    expectGrid(w, {{13, "1"}, {46, "2"}, {79, "0"}}, QStringLiteral("4"));
    choose(w, 4);
    expectGrid(w, {{24, "1"}, {57, "2"}, {90, "0"}}, QStringLiteral("4"));
    choose(w, 1);
    // Front totals: 12 appears twice, 45 and 78 once each.
    expectGrid(w, {{13, "2"}, {46, "1"}, {79, "1"}}, QStringLiteral("0"));
    // After the grid is painted, every entry of Module1.PairCounts reads 0 again.
    for (const Variant& count : Module1.PairCounts)
        EXPECT_EQ(count, Variant(0));
}

TEST_F(PairsWindow, PassAfterAMainWindowRefreshStillFindsEveryLabel)
{
    writeHistory(quoted({"123"}));
    Form1* main = WindowRegistry::show<Form1>();
    Form3* w = open();
    // Command10 refreshes the main window; the pass that follows must still match the front pair
    // 12 against its label.
    QTest::mouseClick(main->findChild<QPushButton*>(QStringLiteral("Command10")), Qt::LeftButton);
    choose(w, 1);
    expectGrid(w, {{13, "1"}}, QStringLiteral("0"));
}

TEST_F(PairsWindow, CountsPast32767AreShownInFull)
{
    // With 40000 draws, a count exceeds 32767. The figure must be shown whole, with no message
    // box.
    writeHistory(quoted(QList<QByteArray>(40000, "123")));
    Form3* w = open();
    choose(w, 1);
    EXPECT_EQ(w->Text(13)->text(), QStringLiteral("40000"));
    choose(w, 3);
    // Pair 00 is never drawn, so its games-since figure is every one of the 40000 games.
    EXPECT_EQ(w->Text(1)->text(), QStringLiteral("40000"));
    EXPECT_TRUE(MessageBox::shown().isEmpty());
}

TEST_F(PairsWindow, UnreadableHistoryKeepsTheFiguresAndTheNextPassStartsClean)
{
    // There are two ways to make the history unreadable: delete it, or put a directory at its
    // path.
    const std::function<void()> spoilers[] = {
        [] { QFile::remove(history::historyPath()); },
        [] {
            QFile::remove(history::historyPath());
            QDir().mkpath(history::historyPath());
        },
    };
    for (const auto& spoil : spoilers) {
        writeHistory(quoted({"123"}));
        Form3* w = open();
        choose(w, 1);
        spoil();
        MessageBox::clearShown();

        choose(w, 3);
        ASSERT_EQ(MessageBox::shown().size(), 1);
        EXPECT_EQ(MessageBox::shown()[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(MessageBox::shown()[0].text.contains(history::historyPath()));
        // The stripes are painted again, the figures of the last pass stay.
        EXPECT_EQ(w->Text(13)->text(), QStringLiteral("1"));
        EXPECT_EQ(w->Text(1)->text(), QStringLiteral("0"));
        EXPECT_EQ(backColor(w->Text(1)), colours::White);

        // This removes the directory that the second spoiler left; after the first spoiler there
        // is nothing to remove.
        QDir(history::historyPath()).removeRecursively();
        writeHistory(quoted({"123"}));
        // Element 87 belongs to pair 12. Cell 13 must still show 1, so the next pass must start
        // its counts from zero.
        Module1.PairCounts[87] = 5; // as an abandoned pass might leave them
        choose(w, 1);
        expectGrid(w, {{13, "1"}}, QStringLiteral("0"));
        // Closing makes the next round's open() start from a fresh window.
        w->close();
        QApplication::processEvents();
    }
}

TEST_F(PairsWindow, LogoOpensTheHomePageOrReportsTheFailure)
{
    writeHistory(quoted({"123"}));
    Form3* w = open();
    auto* logo = w->findChild<QLabel*>(QStringLiteral("Picture1"));

    QTest::mouseClick(logo, Qt::LeftButton);
    EXPECT_EQ(Shell::lastUrl(), HomePageUrl);
    EXPECT_TRUE(MessageBox::shown().isEmpty());

    Shell::setTestResult(2);
    QTest::mouseClick(logo, Qt::LeftButton);
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_EQ(MessageBox::shown()[0].text, QStringLiteral("There was an error when trying to open a default browser"));
    EXPECT_EQ(MessageBox::shown()[0].title, QStringLiteral("Error"));
    EXPECT_EQ(MessageBox::shown()[0].icon, MsgIcon::Critical);
    // The window stays unminimized, and the failed click leaves the grid in its design state.
    EXPECT_FALSE(w->isMinimized());
    expectDesign(w);
}
