/*
 * Drives the Pick 3 wheels window through its radio buttons, drop-downs and command buttons as a
 * user would, and checks its boxes, captions and printed output. Before each test the fixture
 * points the printer at a PDF file in the test home, so a print lands there; pdfLines reads that
 * file back and Printer::lastDocument gives the recorded operations. Controls are found by object
 * name, so the tests depend on names such as Option1 to Option5, Command1, Command2, Command3,
 * Command5 and Label5, Label13, Label14.
 */
#include "support.h"

#include "app/main_window.h"
#include "app/printer.h"
#include "app/ui.h"
#include "pdf_text.h"
#include "wheels/wheels_window.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class WheelsWindow : public HomeFixture {
protected:
    // The PDF path lies in the home, so it is set only after the home is ready; TearDown clears it
    // before the home's own teardown, the reverse order.
    void SetUp() override
    {
        HomeFixture::SetUp();
        pdf_ = home_.filePath(QStringLiteral("bets.pdf"));
        Printer::setTestPdfFile(pdf_);
    }
    void TearDown() override
    {
        Printer::setTestPdfFile(std::nullopt);
        HomeFixture::TearDown();
    }

    static Form9* open() { return WindowRegistry::show<Form9>(); }

    // Clicks 6 pixels in from the left at mid-height rather than at the widget's centre, where
    // QTest clicks by default.
    static void choose(Form9* w, int option)
    {
        auto* button = w->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(option));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    static void press(Form9* w, const char* command)
    {
        QTest::mouseClick(w->findChild<QPushButton*>(QString::fromLatin1(command)), Qt::LeftButton);
    }
    // Sets drop-down k to the k-th value, starting at Combo 1; the value is an item index, which
    // in these ten-item drop-downs matches the digit shown (index 6 reads "6").
    static void pick(Form9* w, std::initializer_list<int> digits)
    {
        int k = 1;
        for (int digit : digits)
            w->Combo(k++)->setCurrentIndex(digit);
    }
    static QString label(Form9* w, const char* name) { return w->findChild<QLabel*>(QString::fromLatin1(name))->text(); }

    // The window as it loads: nothing chosen, no cost, empty and visible boxes and drop-downs.
    static void expectLoaded(Form9* w)
    {
        for (QRadioButton* option : w->findChildren<QRadioButton*>())
            EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
        EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("Label5"))->isHidden());
        EXPECT_EQ(label(w, "Label13"), QString());
        EXPECT_EQ(label(w, "Label14"), QString());
        // All fifty boxes show at load though no wheel is chosen; choosing one hides those past
        // its size.
        for (int n = 1; n <= 50; ++n) {
            EXPECT_TRUE(w->Text(n)->text().isEmpty()) << "Text" << n;
            EXPECT_TRUE(w->Text(n)->isVisible()) << "Text" << n;
        }
        for (int k = 1; k <= 7; ++k) {
            EXPECT_TRUE(w->Combo(k)->isVisible()) << "Combo" << k;
            EXPECT_EQ(w->Combo(k)->currentText(), QString()) << "Combo" << k;
            EXPECT_EQ(w->Combo(k)->count(), 10) << "Combo" << k;
            EXPECT_EQ(w->Combo(k)->itemText(9), QStringLiteral("9"));
        }
    }

    QString pdf_;
};

} // namespace

TEST_F(WheelsWindow, OpensFromTheMainWindowAndComesBackFreshAfterExit)
{
    writeHistory(quoted({"123"}));
    ASSERT_NE(WindowRegistry::show<Form1>(), nullptr);
    // Command8 on the main window opens this window.
    QTest::mouseClick(WindowRegistry::find<Form1>()->findChild<QPushButton*>(QStringLiteral("Command8")),
                      Qt::LeftButton);
    Form9* w = WindowRegistry::find<Form9>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pick 3 Wheels"));
    EXPECT_FALSE(w->Text(1)->isEnabled());
    EXPECT_TRUE(w->Text(1)->isReadOnly());
    EXPECT_FALSE(w->Combo(1)->isEditable());
    // Box n is in row (n - 1) div 5 and column (n - 1) mod 5.
    EXPECT_EQ(w->Text(7)->pos(), QPoint(tw(720), tw(1200)));
    // Box 50 is row 9, column 4; with box 7 at row 1, column 1 this makes 600 tw units a column
    // and 360 a row, which puts box 1 at (120, 840).
    EXPECT_EQ(w->Text(50)->pos(), QPoint(tw(2520), tw(4080)));
    EXPECT_EQ(w->findChild<QRadioButton*>(QStringLiteral("Option4"))->text(), QStringLiteral("7  Unmatched Numbers"));
    EXPECT_EQ(w->findChild<QRadioButton*>(QStringLiteral("Option5"))->text(), QStringLiteral("7 Double Numbers"));
    expectLoaded(w);

    // Nothing chosen: neither button does anything.
    pick(w, {1, 2, 3, 4});
    press(w, "Command1");
    press(w, "Command2");
    EXPECT_TRUE(w->Text(1)->text().isEmpty());
    EXPECT_FALSE(QFile::exists(pdf_));
    EXPECT_TRUE(MessageBox::shown().isEmpty());

    // The guide button opens the home page and leaves the window and the pointer alone.
    press(w, "Command5");
    EXPECT_EQ(Shell::lastUrl(), HomePageUrl);
    EXPECT_FALSE(w->isMinimized());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    choose(w, 3);
    press(w, "Command1");
    press(w, "Command3");
    // Events are processed so that the close finishes before the registry is asked; open() then
    // gives a window with nothing kept from the wheel built before.
    QApplication::processEvents();
    EXPECT_EQ(WindowRegistry::find<Form9>(), nullptr);
    expectLoaded(open());
}

TEST_F(WheelsWindow, ChoosingAWheelSetsItsCaptionsEmptiesEveryBoxAndKeepsTheDigits)
{
    struct Case {
        int option;
        const char *cost, *unmatched, *doubles;
        int bets, digits;
    };
    // Options map to four, five, six, seven unmatched and seven double numbers. The cost is bets
    // times .50: 16 give $8.00, 35 give $17.50. The totals 120 and 90 stay the same for every
    // wheel.
    const Case cases[] = {{3, "50 Picks .50 Box $25.00", "20 out of 120", "30 out of 90", 50, 6},
                          {1, "16 Picks .50 Box $8.00", "4 out of 120", "12 out of 90", 16, 4},
                          {4, "35 Picks .50 Box $17.50", "35 out of 120", "0 out of 90", 35, 7},
                          {2, "30 Picks .50 Box $15.00", "10 out of 120", "20 out of 90", 30, 5},
                          {5, "42 Picks .50 Box $21.00", "0 out of 120", "42 out of 90", 42, 7}};
    Form9* w = open();
    pick(w, {0, 1, 2, 3, 4, 5, 6});
    for (const Case& c : cases) {
        SCOPED_TRACE("Option" + std::to_string(c.option));
        press(w, "Command1"); // bets of the wheel chosen before, if any
        choose(w, c.option);
        EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("Label5"))->isVisible());
        EXPECT_EQ(label(w, "Label5"), QString::fromLatin1(c.cost));
        EXPECT_EQ(label(w, "Label13"), QString::fromLatin1(c.unmatched));
        EXPECT_EQ(label(w, "Label14"), QString::fromLatin1(c.doubles));
        for (int n = 1; n <= 50; ++n) {
            EXPECT_TRUE(w->Text(n)->text().isEmpty()) << "Text" << n;
            EXPECT_EQ(w->Text(n)->isVisible(), n <= c.bets) << "Text" << n;
        }
        for (int k = 1; k <= 7; ++k) {
            EXPECT_EQ(w->Combo(k)->isVisible(), k <= c.digits) << "Combo" << k;
            // Choosing a wheel never resets a drop-down, hidden ones included.
            EXPECT_EQ(w->Combo(k)->currentText(), QString::number(k - 1)) << "Combo" << k;
        }
    }
    // The digits kept in the hidden drop-downs come back and are used.
    choose(w, 1);
    // Option1 hides Combo5 to Combo7 and Option4 shows them again with 4, 5, 6 still set, so the
    // last bet, positions 567, reads "456".
    choose(w, 4);
    press(w, "Command1");
    EXPECT_EQ(w->Text(35)->text(), QStringLiteral("456"));
    // A changed digit shows only after the next build.
    w->Combo(7)->setCurrentIndex(9);
    EXPECT_EQ(w->Text(35)->text(), QStringLiteral("456"));
    press(w, "Command1");
    EXPECT_EQ(w->Text(35)->text(), QStringLiteral("459"));
}

TEST_F(WheelsWindow, PrintsTheBetsFourToALineUnderTheHeading)
{
    struct Case {
        int option;
        bool built; // "Wheel Bets" pressed before "Print bets"
        QStringList lines; // after the heading
    };
    const QString none = QStringLiteral("         "); // four empty bets and their spacing
    // Option2 unbuilt prints 30 empty bets: seven lines of four, each nine blanks, then a last
    // line of two empty bets joined by three blanks. Option4 built from digits 1 to 7 gives 35
    // bets, eight full lines and one of three.
    const Case cases[] = {
        {2, false, {none, none, none, none, none, none, none, "   "}},
        {1, true, {"123   124   134   234", "122   133   144   223", "224   334   211   311", "411   332   442   443"}},
        {4, true, {"123   124   125   126", "127   134   135   136", "137   145   146   147", "156   157   167   234",
             "235   236   237   245", "246   247   256   257", "267   345   346   347", "356   357   367   456",
             "457   467   567"}},
    };
    Form9* w = open();
    pick(w, {1, 2, 3, 4, 5, 6, 7});
    for (const Case& c : cases) {
        SCOPED_TRACE("Option" + std::to_string(c.option));
        choose(w, c.option);
        if (c.built)
            press(w, "Command1");
        press(w, "Command2");
        EXPECT_TRUE(MessageBox::shown().isEmpty());
        // The empty line in the printer's own font, then everything in Arial 14.
        QStringList operations = {QStringLiteral("line %1 12|").arg(Printer::startFont().family()),
                                  "font Arial", "size 14", "line Arial 14|Box picks"};
        for (const QString& line : c.lines)
            operations << "line Arial 14|" + line;
        operations << "end";
        EXPECT_EQ(Printer::lastDocument().join('\n').toStdString(), operations.join('\n').toStdString());
        // On paper the same lines, in that order.
        QStringList words = {"Box picks"};
        // The paper text is compared with each line simplified and lines of only blanks left out,
        // so an unbuilt wheel leaves only the heading.
        for (const QString& line : c.lines)
            if (!line.simplified().isEmpty())
                words << line.simplified();
        EXPECT_EQ(pdfLines(pdf_).join('\n').toStdString(), words.join('\n').toStdString());
        // Removing the file makes the next case read only its own print.
        QFile::remove(pdf_);
    }
}

TEST_F(WheelsWindow, APrinterThatCannotStartTheDocumentIsOneErrorBox)
{
    // The directory is never made in the home, so the document cannot start; one critical box
    // names the path.
    const QString nowhere = home_.filePath(QStringLiteral("missing/bets.pdf"));
    Printer::setTestPdfFile(nowhere);
    Form9* w = open();
    choose(w, 1);
    press(w, "Command2");
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_EQ(MessageBox::shown()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(MessageBox::shown()[0].text,
              QStringLiteral("Cannot print on the printer \"%1\".\nThe document could not be started.").arg(nowhere));
}
