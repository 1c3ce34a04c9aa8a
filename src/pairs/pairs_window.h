#pragma once
#include "app/window_registry.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>

class ClickablePicture;
struct PairOption;

// "Front And Back Pairs Tracking": totals or games since for the 100 front or back pairs,
// in a 10 by 10 grid.
class Form3 : public AppWindow {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("Form3");
    Form3();

    void load() override;

    // Cell TextN (1-100) shows the pair numbered N - 1.
    QLineEdit* Text(int n) const { return cells_[std::size_t(n - 1)]; }

private:
    void buildHeader();
    void buildOptions();
    void buildGrid();

    void onLogoClick();
    void onOptionClick(const PairOption& option);
    void PaintStripes();
    void ShowFigures();
    void MarkZeros();

    QLabel* Label21 = nullptr;
    ClickablePicture* Picture1 = nullptr;
    QButtonGroup* options_ = nullptr;          // Option1..Option4
    std::array<QLabel*, 10> headings_{};       // Label11..Label20, "00-09".."90-99"
    std::array<QLabel*, 10> rowLabels_{};      // Label1..Label10, "0".."9"
    std::array<QLineEdit*, 100> cells_{};      // Text1..Text100
};
