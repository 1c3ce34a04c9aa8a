#pragma once
#include "app/window_registry.h"

#include <QLineEdit>
#include <QPushButton>
#include <array>

// "Number frequency": for every digit, games since and longest gap by ball position, in any
// position and as a double, over the whole history.
class Form6 : public AppWindow {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("Form6");
    Form6();

    // The figure box `index` (0-8) of a digit: Text10 for 0, Text1..Text9 for 1..9.
    QLineEdit* figureBox(int digit, int index) const { return figures_[digit][index]; }

    QPushButton* Command1 = nullptr;
    QLineEdit* Text11 = nullptr;

private:
    void buildTop();
    void buildDigitColumns();
    void buildHeadings();

    void onScanHistoryClick();
    void WritePassBoxes(std::size_t pass);

    std::array<std::array<QLineEdit*, 9>, 10> figures_{};
};
