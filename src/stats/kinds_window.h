#pragma once
#include "app/window_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

class GapListBox;

// "Odd Even High and Low Games Tracking": gaps, counts, average spacing, repeats and runs of
// all-even, all-odd, all-high and all-low games.
class Form8 : public AppWindow {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("Form8");
    static constexpr int FiguresPerKind = 7; // in the order of the boxes: gap list first

    Form8();

    void load() override;

    // TextN, N = 1..28: box `figure` (0-6) of kind `kind` (0-3) is Text(7 * kind + figure + 1).
    QWidget* Text(int n) const;
    GapListBox* gapList(int kind) const { return gapLists_[kind]; }
    QLineEdit* figureBox(int kind, int figure) const { return figures_[kind][figure - 1]; }

    QPushButton* Command1 = nullptr;
    QLabel* Label4 = nullptr;

private:
    void buildTop();
    void buildBlock(int kind);

    void onScanHistoryClick();
    void WriteKind(std::size_t kind);

    std::array<GapListBox*, 4> gapLists_{};
    std::array<std::array<QLineEdit*, FiguresPerKind - 1>, 4> figures_{};
};
