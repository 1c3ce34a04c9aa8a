#pragma once
#include "app/window_registry.h"

#include <QLineEdit>
#include <QPushButton>
#include <array>

// "Sums Tracking": total picks and games since for every digit sum 0-27.
class Form7 : public AppWindow {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("Form7");
    Form7();

    void load() override;

    QPushButton* Command1 = nullptr;
    std::array<QLineEdit*, 28> Text9{};  // games since, by sum
    std::array<QLineEdit*, 28> Text10{}; // total picks, by sum

private:
    void buildTop();
    void buildRows();
    void buildHeadings();

    void MainFmReady();
    void onScanHistoryClick();
    void WriteTotals();
};
