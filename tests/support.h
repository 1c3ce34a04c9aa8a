#pragma once
#include "app/history_file.h"
#include "app/message_box.h"
#include "app/module1.h"
#include "app/shell.h"
#include "app/window_registry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>

// A fresh home folder for each test, no windows open, message boxes recorded.
class HomeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        oldHome_ = qgetenv("HOME");
        qputenv("HOME", home_.path().toLocal8Bit());
        MessageBox::setTestMode(true);
        Shell::setTestResult(42);
        Module1 = Module1Record{};
    }
    void TearDown() override
    {
        WindowRegistry::closeAll();
        QApplication::processEvents(); // run pending deletions
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        qputenv("HOME", oldHome_);
    }

    // The folder with its marker and a history file of exactly these bytes.
    static void writeHistory(const QByteArray& bytes)
    {
        QDir().mkpath(history::folderPath());
        writeFile(history::markerPath(), "0\r\n");
        writeFile(history::historyPath(), bytes);
    }
    // A history of these draws, oldest first, in the layout the program writes.
    static QByteArray quoted(const QList<QByteArray>& draws)
    {
        if (draws.isEmpty())
            return "\r\n";
        QByteArray text;
        for (const QByteArray& d : draws)
            text += d + "\r\n";
        return '"' + text + "\"\r\n";
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static QByteArray historyBytes() { return readFile(history::historyPath()); }
    static QStringList shownTexts()
    {
        QStringList texts;
        for (const ShownMessage& m : MessageBox::shown())
            texts << m.text;
        return texts;
    }

    QTemporaryDir home_;
    QByteArray oldHome_;
};

// While alive, no file of this process may grow past `bytes`: a write beyond fails with
// "File too large", as on a full disk or past a quota (the program's start-up keeps the
// limit's signal from ending the process).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
};
