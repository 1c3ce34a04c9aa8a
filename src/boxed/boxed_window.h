#pragma once
#include "app/int16.h"
#include "app/module1.h"
#include "app/window_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <span>
#include <vector>

class BoxedCatalogue;

// Where the two trackers differ in their look; places in twips.
struct BoxedLayout {
    const char* caption;
    int width, height;
    const BoxedCatalogue& (*catalogue)();
    const char* title;
    int titleLeft, titleWidth;
    int firstTallBoxColumn, firstTallLabelColumn; // columns from these on are 270 high (11: none)
    int ninePointGamesColumn;                     // the "Games" header in Arial 9 (0: none)
    int ruleTop, ruleWidth;
    int keyTop; // the key's headers; the rest of the key stands below them
    const char* keyText;
    const char* keySample;
    int notPickedLeft, notPickedWidth;
};

// A boxed tracker: a grid of labels and games-since counts, one cell for each combination of
// its catalogue, column by column; the chart key below; "Scan History" at the top.
class BoxedWindow : public AppWindow {
    Q_OBJECT
public:
    // Count box TextN, N from 1.
    QLineEdit* Text(int n) const { return counts_[std::size_t(n - 1)]; }

protected:
    BoxedWindow(const QString& formName, const BoxedLayout& layout);

    // Every count box empty.
    void MainFmReady();
    // Each count box shows its cell's count.
    void showCounts(std::span<const Int16> counts);
    // Counts equal to the number of draws read, the combinations never drawn, turn black.
    void Highlight500(const Variant& gamesScanned);

    QPushButton* Command1 = nullptr; // "Scan History"

private:
    void buildGrid(const BoxedLayout& layout);
    void buildKey(const BoxedLayout& layout);

    std::vector<QLineEdit*> counts_;
};
