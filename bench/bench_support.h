#pragma once
#include "app/history_file.h"
#include "app/ui.h"
#include "app/window_registry.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <iomanip>
#include <map>
#include <string>
#include <vector>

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

// The console report, closed by the CPU time of every benchmark as a multiple of PlainRead's
// when the run has PlainRead; medians where there are repetitions.
class RatioToPlainReadReporter : public benchmark::ConsoleReporter {
public:
    RatioToPlainReadReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0 || run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.run_name.str();
            if (!seconds_.count(name))
                order_.push_back(name);
            seconds_[name].push_back(run.cpu_accumulated_time / double(run.iterations));
            if (run.run_name.function_name == "PlainRead")
                plainRead_ = name;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (plainRead_.empty())
            return;
        std::ostream& out = GetOutputStream();
        const double yardstick = median(plainRead_);
        out << std::fixed << "Times one plain read (" << std::setprecision(1) << yardstick * 1e6 << " us):\n";
        for (const std::string& name : order_)
            if (name != plainRead_)
                out << "  " << std::left << std::setw(40) << name << std::right << std::setw(8) << std::setprecision(1)
                    << median(name) / yardstick << "x\n";
    }

private:
    double median(const std::string& name)
    {
        std::vector<double>& times = seconds_[name];
        if (times.empty())
            return 0;
        std::sort(times.begin(), times.end());
        const std::size_t n = times.size();
        return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    }

    std::vector<std::string> order_;
    std::map<std::string, std::vector<double>> seconds_;
    std::string plainRead_;
};

// main() for benchmarks that need widgets: the program's own start-up, offscreen unless a
// window server is asked for, in a throw-away home folder.
#define QUORVANE_BENCHMARK_MAIN()                                                                                      \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        setupProcess();                                                                                                \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) /* a window server when asked for, else offscreen */      \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        qputenv("QT_LOGGING_RULES", "default.warning=false"); /* the offscreen platform can't raise windows */         \
        QTemporaryDir home;                                                                                            \
        qputenv("HOME", home.path().toLocal8Bit());                                                                    \
        QApplication app(argc, argv);                                                                                  \
        setupApplication();                                                                                            \
        registerAllWindows();                                                                                          \
        benchmark::Initialize(&argc, argv);                                                                            \
        RatioToPlainReadReporter reporter;                                                                             \
        benchmark::RunSpecifiedBenchmarks(&reporter);                                                                  \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
