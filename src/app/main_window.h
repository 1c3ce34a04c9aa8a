/*
 * Declares Form1, the start-up window, whose widgets are child pointers filled in by its build
 * methods and owned by Qt parenting.
 */
#pragma once
#include "app/recent_draws.h"
#include "app/window_registry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

class ClickablePicture;

// The start-up window: the overdue board, the last five draws and the launchers.
class Form1 : public AppWindow {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("Form1");
    Form1();

    void load() override;

    void ClearAll();
    void RefreshFigures();
    void PastDueByPosition();

    // The arguments come as (digit, ball) and are swapped into board_'s [ball][digit] order.
    QLabel* boardLabel(int digit, int ball) const { return board_[ball][digit]; } // ball 0-2
    const RecentDrawsDisplay& strip() const { return strip_; }

private:
    void buildLaunchers();
    void buildBoard();
    void buildStrip();
    void buildPictures();
    void ShiftHotNums(int ball);
    void onLogoClick();

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QPushButton* Command10 = nullptr;
    ClickablePicture* Picture1 = nullptr;
    std::array<QLabel*, 3> headers_{};                 // Label37..Label39
    std::array<std::array<QLabel*, 10>, 3> board_{};   // [ball][digit], Label7..Label36
    // Starts with no rows; buildStrip replaces it with the five built rows.
    RecentDrawsDisplay strip_{{}};
};
