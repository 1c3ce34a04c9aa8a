#pragma once
#include "support.h"

#include <QTest>
#include <functional>
#include <vector>

// A history that a scan can't use, and what its error box must say.
struct SpoiledHistory {
    const char* name;
    std::function<void()> spoil;
    const char* expected;
    bool namesPath; // the box names the history file
};

class StatsFixture : public HomeFixture {
protected:
    // A missing history file, and a folder in its place.
    static std::vector<SpoiledHistory> unreadableHistories()
    {
        return {{"missing", [] { QFile::remove(history::historyPath()); }, "File not found", true},
                {"folder in its place",
                 [] {
                     QFile::remove(history::historyPath());
                     QDir().mkpath(history::historyPath());
                 },
                 "it is a folder", true}};
    }

    template <typename Window>
    static void scan(Window* w)
    {
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    }

    // Opens the window over a spoiled history and scans: exactly one error box, naming the fault.
    template <typename Window>
    static Window* scanSpoiled(const SpoiledHistory& s)
    {
        QDir(history::historyPath()).removeRecursively();
        writeHistory(quoted({"123"}));
        s.spoil();
        MessageBox::clearShown();
        Window* w = WindowRegistry::show<Window>();
        scan(w);
        EXPECT_EQ(MessageBox::shown().size(), 1);
        if (!MessageBox::shown().isEmpty()) {
            EXPECT_EQ(MessageBox::shown()[0].icon, MsgIcon::Critical);
            EXPECT_TRUE(MessageBox::shown()[0].text.contains(QLatin1String(s.expected)))
                << MessageBox::shown()[0].text.toStdString();
            EXPECT_EQ(MessageBox::shown()[0].text.contains(history::historyPath()), s.namesPath);
        }
        return w;
    }

    static void closeWindow(QWidget* w)
    {
        w->close();
        QApplication::processEvents();
    }
};
