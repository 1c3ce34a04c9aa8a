// A save as the player meets it: "Save Numbers" pressed with a draw typed, through the write,
// the board's refresh and the main window's rebuild, until both windows have been painted.
// The process's CPU time on a 32,767-draw history against the same save on a 3-draw one:
// the history's length should add little to the constant part (goal: at most 1.2x).
#include "bench_support.h"

#include "app/main_window.h"
#include "entry/entry_window.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

void SaveClick(benchmark::State& state)
{
    writeBenchHistory(int(state.range(0)));
    const QByteArray before = history::readHistoryBytes();
    WindowRegistry::show(Form1::FormName);
    Form2* window = WindowRegistry::show<Form2>();
    QPushButton* save = window->findChild<QPushButton*>(QStringLiteral("Command3"));
    const std::array<QLineEdit*, 3> entry{window->findChild<QLineEdit*>(QStringLiteral("Text86")),
                                          window->findChild<QLineEdit*>(QStringLiteral("Text87")),
                                          window->findChild<QLineEdit*>(QStringLiteral("Text88"))};
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        writeBytes(history::historyPath(), before); // the same history before every save
        for (int ball = 0; ball < 3; ++ball)
            entry[ball]->setText(QString::number(ball + 4));
        QApplication::processEvents(); // the entry boxes' focus moves
        state.ResumeTiming();

        save->click();
        QApplication::processEvents(); // the old main window goes, both windows paint
    }
    WindowRegistry::closeAll();
    QApplication::processEvents();
}
BENCHMARK(SaveClick)->Arg(3)->Arg(32767)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace

QUORVANE_BENCHMARK_MAIN({"save: CPU time, 32,767 draws against 3 draws", "SaveClick/32767/process_time",
                         "SaveClick/3/process_time", 1.2})
