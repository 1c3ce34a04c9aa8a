#pragma once
#include "app/history_file.h"
#include "app/ui.h"
#include "app/window_registry.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// A home folder holding a history of `draws` pseudo-random draws in the program's layout.
inline void writeBenchHistory(int draws)
{
    QDir().mkpath(history::folderPath());
    QByteArray text;
    text.reserve(draws * 5);
    unsigned x = 12345;
    for (int i = 0; i < draws; ++i) {
        // Every digit comes now and then, so no gap nears the counters' limit.
        x = x * 1103515245u + 12345u;
        const unsigned v = (x >> 8) % 1000;
        text += char('0' + v / 100);
        text += char('0' + v / 10 % 10);
        text += char('0' + v % 10);
        text += "\r\n";
    }
    history::writeMarker();
    history::writeQuotedForm(text);
}

// One plain read of the history file: the yardstick of the passes over it.
inline void PlainRead(benchmark::State& state)
{
    writeBenchHistory(32767);
    for (auto _ : state)
        benchmark::DoNotOptimize(history::readHistoryBytes());
}

// main() for benchmarks that need widgets: offscreen, in a throw-away home folder, with the
// program's own set-up (style, fonts, windows).
#define QUORVANE_BENCHMARK_MAIN()                                                                                      \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                                       \
        QTemporaryDir home;                                                                                            \
        qputenv("HOME", home.path().toLocal8Bit());                                                                    \
        QApplication app(argc, argv);                                                                                  \
        setupApplication();                                                                                            \
        registerAllWindows();                                                                                          \
        benchmark::Initialize(&argc, argv);                                                                            \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
