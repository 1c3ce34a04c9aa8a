#pragma once
#include "app/window_registry.h"
#include "wheels/wheel_bets.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

class QRadioButton;
struct WheelOption;

// "Pick 3 Wheels": up to seven picked digits turned into a wheel of boxed bets, with its
// number of bets, cost and coverage, printed on the default printer.
class Form9 : public AppWindow {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("Form9");
    Form9();

    void load() override;

    // Bet box TextN (1-50) and drop-down ComboK (1-7).
    QLineEdit* Text(int n) const { return Text_[std::size_t(n - 1)]; }
    QComboBox* Combo(int k) const { return Combo_[std::size_t(k - 1)]; }

private:
    void buildBetGrid();
    void buildOptions();
    void buildButtons();
    void buildLabels();
    void buildLines();

    void onOptionClick(const WheelOption& option);
    void onWheelBetsClick();
    void onPrintBetsClick();

    QRadioButton* optionButton(const WheelOption& option) const;
    void BuildWheel(WheelKind kind);
    void PrintWheel(WheelKind kind);
    void EmptyBetBoxes();

    std::array<QLineEdit*, 50> Text_{};
    std::array<QComboBox*, 7> Combo_{};
    QButtonGroup* options_ = nullptr; // Option1..Option5
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command5 = nullptr;
    QLabel* Label5 = nullptr;  // the cost
    QLabel* Label13 = nullptr; // unmatched coverage
    QLabel* Label14 = nullptr; // doubles coverage
};
