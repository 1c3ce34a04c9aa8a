// Saving a draw into a 32,767-draw history: the reread of the first field, the rewrite of the
// file and the refresh of the board, its counts, charts and totals. Target: under 5 ms.
#include "bench_support.h"

#include "app/module1.h"
#include "entry/entry_window.h"

#include <QLineEdit>

namespace {

void SaveDrawIntoFullHistory(benchmark::State& state)
{
    writeBenchHistory(32767);
    const QByteArray before = history::readHistoryBytes();
    Form2 window;
    window.load();
    const std::array<QLineEdit*, 3> entry{window.findChild<QLineEdit*>(QStringLiteral("Text86")),
                                          window.findChild<QLineEdit*>(QStringLiteral("Text87")),
                                          window.findChild<QLineEdit*>(QStringLiteral("Text88"))};
    for (auto _ : state) {
        state.PauseTiming();
        for (int ball = 0; ball < 3; ++ball)
            entry[ball]->setText(QString::number(ball + 4));
        QApplication::processEvents(); // the entry boxes' focus moves
        state.ResumeTiming();

        Module1.HistoryText = QString::fromLatin1(history::readWholeField());
        window.UpDate10d();

        state.PauseTiming();
        QFile file(history::historyPath()); // back to 32,767 draws
        file.open(QIODevice::WriteOnly);
        file.write(before);
        file.close();
        state.ResumeTiming();
    }
}
BENCHMARK(SaveDrawIntoFullHistory)->Unit(benchmark::kMillisecond);

} // namespace

QUORVANE_BENCHMARK_MAIN()
