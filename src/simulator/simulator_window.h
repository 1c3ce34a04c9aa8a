#pragma once
#include "app/window_registry.h"
#include "simulator/simulation.h"

#include <QHash>
#include <array>

class QCheckBox;
class QLabel;

// "Pick 3 Lottery Simulator": picks a first digit and a play mode, simulates ten years of
// games and shows how long the picks stayed away.
class Form10 : public AppWindow {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("Form10");
    Form10();

    void load() override;

    // The box of digit d (0-9) in picker row r (0-2).
    QCheckBox* picker(int row, int digit) const { return pickers_[std::size_t(row)][std::size_t(digit)]; }

private:
    void buildPickers();
    void buildModes();
    void buildButtons();
    void buildResults();
    void buildOtherLabels();

    void onPickerClick(int row, int digit);
    void onModeClick(SimMode mode);
    void onStartClick();

    RunSettings readBoxes() const;
    void display(const ControlWrites& writes);

    std::array<std::array<QCheckBox*, 10>, 3> pickers_{}; // [row][digit]
    struct ModeBox {
        SimMode mode;
        QCheckBox* box;
    };
    std::vector<ModeBox> modes_;                 // Check32..Check35
    std::array<QLabel*, 3> rowCaptions_{};       // Label37(0)..Label37(2)
    QHash<QString, QWidget*> outputs_;           // the controls the engine writes, by name
};
