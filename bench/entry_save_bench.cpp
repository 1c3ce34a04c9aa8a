// A save as the player makes it: a draw typed in the draw-entry window and "Save Numbers"
// pressed, through the write, the board's refresh and the main window's rebuild, until both
// windows have been painted. The process's CPU time on a 32,767-draw history against the same
// save on a 3-draw one: the history's length should add little to the constant part (goal: at
// most 1.2x). The two saves are taken in turn, so that the machine's drift falls on both alike.
#include "bench_support.h"

#include "app/main_window.h"
#include "entry/entry_window.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <ctime>

namespace {

double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Both windows opened afresh on this history, a draw typed; then the save, timed.
double timedSave(const QByteArray& history)
{
    WindowRegistry::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile file(history::historyPath());
    file.open(QIODevice::WriteOnly);
    file.write(history);
    file.close();
    WindowRegistry::show(Form1::FormName);
    Form2* window = WindowRegistry::show<Form2>();
    for (const char* box : {"Text86", "Text87", "Text88"})
        window->findChild<QLineEdit*>(QLatin1String(box))->setText(QStringLiteral("4"));
    QApplication::processEvents(); // painted, the entry boxes' focus moved
    QPushButton* save = window->findChild<QPushButton*>(QStringLiteral("Command3"));

    const double start = processSeconds();
    save->click();
    QApplication::processEvents(); // the old main window goes, both windows paint
    return processSeconds() - start;
}

void SaveFullHistoryAgainstShort(benchmark::State& state)
{
    writeBenchHistory(3);
    const QByteArray shortHistory = history::readHistoryBytes();
    writeBenchHistory(32767);
    const QByteArray fullHistory = history::readHistoryBytes();
    double shortSeconds = 0, fullSeconds = 0;
    for (auto _ : state) {
        const double s = timedSave(shortHistory);
        const double f = timedSave(fullHistory);
        state.SetIterationTime(s + f);
        shortSeconds += s;
        fullSeconds += f;
    }
    WindowRegistry::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const double n = double(state.iterations());
    state.counters["3_draws_ms"] = shortSeconds / n * 1e3;
    state.counters["32767_draws_ms"] = fullSeconds / n * 1e3;
    state.counters["ratio"] = fullSeconds / shortSeconds;
    state.SetLabel(fullSeconds / shortSeconds <= 1.2 ? "goal of at most 1.2x met" : "goal of at most 1.2x NOT met");
}
BENCHMARK(SaveFullHistoryAgainstShort)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

QUORVANE_BENCHMARK_MAIN()
