#include "scripted_balls.h"
#include "support.h"

#include "app/main_window.h"
#include "app/ui.h"
#include "simulator/simulator_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace {

class SimulatorWindow : public HomeFixture {
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        setSimulatorBallsForTests(&balls);
    }
    void TearDown() override
    {
        setSimulatorBallsForTests(nullptr);
        HomeFixture::TearDown();
    }

    static Form10* open() { return WindowRegistry::show<Form10>(); }
    template <typename T = QWidget>
    static T* control(Form10* w, const QString& name)
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // A click on the right end of a box's band, away from its indicator.
    static void click(QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() / 2)); }
    static void clickBox(Form10* w, const QString& name) { click(control(w, name)); }
    static QString text(Form10* w, const QString& name)
    {
        QWidget* c = control(w, name);
        if (auto* l = qobject_cast<QLabel*>(c))
            return l->text();
        if (auto* e = qobject_cast<QLineEdit*>(c))
            return e->text();
        return qobject_cast<QPlainTextEdit*>(c)->toPlainText();
    }
    static QStringList captions(Form10* w)
    {
        return {text(w, "Label37(0)"), text(w, "Label37(1)"), text(w, "Label37(2)")};
    }
    static std::vector<int> ticked(Form10* w, int row)
    {
        std::vector<int> digits;
        for (int d = 0; d < 10; ++d)
            if (w->picker(row, d)->isChecked())
                digits.push_back(d);
        return digits;
    }
    static bool thirdRowEnabled(Form10* w)
    {
        for (int d = 0; d < 10; ++d)
            EXPECT_EQ(w->picker(2, d)->isEnabled(), w->picker(2, 0)->isEnabled());
        return w->picker(2, 0)->isEnabled();
    }

    ScriptedBalls balls;
};

TEST_F(SimulatorWindow, OpensFromTheMainWindowWithItsLayout)
{
    writeHistory(quoted({"123"}));
    ASSERT_NE(WindowRegistry::show<Form1>(), nullptr);
    QTest::mouseClick(WindowRegistry::find<Form1>()->findChild<QPushButton*>(QStringLiteral("Command9")), Qt::LeftButton);
    Form10* w = WindowRegistry::find<Form10>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pick 3 Lottery Simulator"));
    EXPECT_EQ(backColor(w), colours::Grey);
    EXPECT_EQ(captions(w), QStringList({"1st Digit Ball 1 ", "2nd Digit Ball 2", "3rd Digit Ball 3"}));
    // The digit-0 boxes are Check10, Check20, Check30; digit k is Check k, 10 + k, 20 + k.
    EXPECT_EQ(w->picker(0, 0)->objectName(), "Check10");
    EXPECT_EQ(w->picker(1, 0)->objectName(), "Check20");
    EXPECT_EQ(w->picker(2, 7)->objectName(), "Check27");
    EXPECT_EQ(backColor(w->picker(1, 4)), 0x00FFFF00u);
    EXPECT_EQ(text(w, "Label7"), "");
    EXPECT_EQ(text(w, "Text2"), "");
}

// Every digit is drawn whole inside its box, the narrower boxes of the second row included.
TEST_F(SimulatorWindow, PickerDigitsFitTheirBoxes)
{
    Form10* w = open();
    for (int row = 0; row < 3; ++row)
        for (int d = 0; d < 10; ++d) {
            QCheckBox* box = w->picker(row, d);
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            EXPECT_LE(contents.left() + box->fontMetrics().horizontalAdvance(box->text()), box->width())
                << box->objectName().toStdString();
        }
}

TEST_F(SimulatorWindow, PickerRuleKeepsOneBoxPerRow)
{
    Form10* w = open();
    click(w->picker(1, 5));
    click(w->picker(0, 3));
    click(w->picker(0, 7));
    EXPECT_EQ(ticked(w, 0), std::vector<int>{7});
    EXPECT_EQ(ticked(w, 1), std::vector<int>{5});
    EXPECT_TRUE(ticked(w, 2).empty());
    click(w->picker(0, 7));
    EXPECT_TRUE(ticked(w, 0).empty());
    EXPECT_EQ(ticked(w, 1), std::vector<int>{5});
}

TEST_F(SimulatorWindow, ModeRuleCaptionsAndTheThirdRow)
{
    Form10* w = open();
    click(w->picker(2, 4));
    clickBox(w, "Check32");
    EXPECT_EQ(captions(w), QStringList({"1st Digit  (Ball 1 / Pair)", "2nd Digit (Pair)", "3rd Digit (Not Used)"}));
    clickBox(w, "Check35");
    EXPECT_FALSE(control<QCheckBox>(w, "Check32")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(w, "Check35")->isChecked());
    EXPECT_EQ(captions(w), QStringList({"Doubled Digit / 1st Ball", "Single Digit Pick", ""}));
    EXPECT_FALSE(thirdRowEnabled(w));
    EXPECT_EQ(ticked(w, 2), std::vector<int>{4}); // disabled, still ticked

    clickBox(w, "Check34");
    EXPECT_FALSE(control<QCheckBox>(w, "Check35")->isChecked());
    EXPECT_EQ(captions(w), QStringList({"1st Digit  (Ball 1 / Boxed)", "2nd Digit (Boxed)", "3rd Digit (Boxed)"}));
    EXPECT_TRUE(thirdRowEnabled(w));

    clickBox(w, "Check33");
    EXPECT_EQ(captions(w), QStringList({"1st Digit  (Ball 1)", "2nd Digit (Pair)", "3rd Digit (Pair)"}));
    clickBox(w, "Check33"); // unticked: no mode, the captions stay
    for (const char* box : {"Check32", "Check33", "Check34", "Check35"})
        EXPECT_FALSE(control<QCheckBox>(w, box)->isChecked()) << box;
    EXPECT_EQ(captions(w), QStringList({"1st Digit  (Ball 1)", "2nd Digit (Pair)", "3rd Digit (Pair)"}));

    clickBox(w, "Check35");
    clickBox(w, "Check35");
    EXPECT_TRUE(thirdRowEnabled(w));
}

TEST_F(SimulatorWindow, RefusedRunStillCountsAndRunNumbersSurviveClosing)
{
    Form10* w = open();
    clickBox(w, "Command1");
    ASSERT_EQ(MessageBox::shown().size(), 1);
    const ShownMessage& m = MessageBox::shown().front();
    EXPECT_EQ(m.text, "Select Front Or Back Pair Mixed Or Doubles");
    EXPECT_EQ(m.title, MessageBox::ProgramTitle);
    EXPECT_EQ(m.icon, MsgIcon::None);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_EQ(text(w, "Label7"), "Run # 1");
    EXPECT_EQ(text(w, "Label18"), "2 in a row never happen");
    EXPECT_EQ(text(w, "Label26"), "10 or more in a row never happen");
    EXPECT_EQ(text(w, "Label27"), "Most games between doubles");
    EXPECT_EQ(text(w, "Text3"), "0");

    clickBox(w, "Command2");
    QApplication::processEvents();
    EXPECT_EQ(WindowRegistry::find<Form10>(), nullptr);
    Module1.reset(); // a refresh of the main window meanwhile
    w = open();
    EXPECT_EQ(text(w, "Label7"), "");
    EXPECT_EQ(captions(w)[0], "1st Digit Ball 1 ");
    EXPECT_TRUE(ticked(w, 0).empty());
    clickBox(w, "Command1");
    EXPECT_EQ(text(w, "Label7"), "Run # 2");
}

TEST_F(SimulatorWindow, StartSimulationFillsEveryBox)
{
    balls.restart({{3, {9, 8, 1}}, {50, {9, 8, 0}}, {51, {1, 1, 2}}, {52, {3, 3, 4}}});
    Form10* w = open();
    click(w->picker(0, 9));
    click(w->picker(1, 8));
    clickBox(w, "Check32");
    clickBox(w, "Command1");
    EXPECT_TRUE(MessageBox::shown().isEmpty());
    EXPECT_EQ(text(w, "Label7"), "Run # 1");
    EXPECT_EQ(text(w, "Label1"), "10 years simulated 7300 games.");
    EXPECT_EQ(text(w, "Text4"), "2");
    EXPECT_EQ(text(w, "Text6"), "47");
    EXPECT_EQ(text(w, "Text18"), "47");
    EXPECT_EQ(text(w, "Label10"), "happened 1 times");
    EXPECT_EQ(text(w, "Label19"), "3 doubles in a row drawn 0 times");
    EXPECT_EQ(text(w, "Label18"), "2 doubles in a row drawn 1 times");
    EXPECT_EQ(text(w, "Text25"), "981\n980\n");
    EXPECT_EQ(text(w, "Text26"), "2\n46\n");
    EXPECT_EQ(text(w, "Text20"), "46");
    EXPECT_EQ(text(w, "Label5"), "45 or more games before 1st Digit selected picked in 1st ball postion");
}

// The 32,768th start overflows the run counter, after the run-start captions are written: the
// window shows none of the last run's doubles-run figures beside the emptied lists.
TEST_F(SimulatorWindow, StartPastTheLastRunNumberShowsTheStartTextsThenOverflow)
{
    balls.restart({{3, {9, 8, 1}}, {50, {9, 8, 0}}, {51, {1, 1, 2}}, {52, {3, 3, 4}}});
    Module1.Simulator.RunNumber = 32766;
    Form10* w = open();
    click(w->picker(0, 9));
    click(w->picker(1, 8));
    clickBox(w, "Check32");
    clickBox(w, "Command1");
    ASSERT_EQ(text(w, "Label7"), "Run # 32767");
    ASSERT_EQ(text(w, "Label18"), "2 doubles in a row drawn 1 times");
    ASSERT_NE(text(w, "Text23"), "0");

    clickBox(w, "Command1");
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_EQ(MessageBox::shown()[0].text, "Overflow");
    EXPECT_EQ(text(w, "Text23"), "0");
    EXPECT_EQ(text(w, "Label27"), "Most games between doubles");
    EXPECT_EQ(text(w, "Label18"), "2 in a row never happen");
    EXPECT_EQ(text(w, "Label26"), "10 or more in a row never happen");
    EXPECT_EQ(Module1.Simulator.NumbersPickedList, "");
    EXPECT_EQ(Module1.Simulator.RunNumber, 32767);
    EXPECT_EQ(text(w, "Label7"), "Run # 32767");
}

TEST_F(SimulatorWindow, GuideOpensTheHomePageAndLeavesTheWindowAsItIs)
{
    Form10* w = open();
    clickBox(w, "Command5");
    EXPECT_EQ(Shell::lastUrl(), HomePageUrl);
    EXPECT_FALSE(w->isMinimized());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
