#pragma once
#include "app/history_file.h"
#include "app/recent_draws.h"
#include "app/window_registry.h"
#include "entry/board_figures.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>

class PictureBox;

// "Last 25 Games": entering, saving and deleting draws, and the board of the 25 newest draws
// with its digit counts, bar charts, totals and highlight options.
class Form2 : public AppWindow {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("Form2");
    Form2();

    void load() override;

    void RefreshBoard();
    history::Written UpDate10d();
    history::Written DeleteLast();

private:
    void buildBoard();
    void buildTotals();
    void buildCharts();
    void buildLabels();
    void buildEntryArea();
    void buildButtons();
    void buildOptions();
    void buildTabOrder();

    // Handlers, in the order the user meets them.
    void onScanHistoryClick();
    void onEntryChange(QLineEdit* box);
    void onSaveNumbersClick();
    void onDeleteLastClick();
    void onDeleteAllClick();
    void onOptionClick(int option);
    void onGuideClick();

    // Steps the handlers share.
    void readHistoryText();
    void changeHistory(const std::function<history::Written()>& change, const QString& done);
    void tellUnconfirmed(const QString& done, const history::Written& written);
    void showBoardFigures();
    void clearEveryBox();
    void clearBoxes(int first, int last); // Text(first)..Text(last)
    void clearEntryBoxes();
    void clearCharts();
    void whitenEveryBox();
    void unselectOptions();
    BoardTexts boardTexts() const;

    std::array<QLineEdit*, 89> Text{};        // Text1..Text88: board 1-75, totals 76-85, entry 86-88
    QLineEdit* Text86 = nullptr;
    QLineEdit* Text87 = nullptr;
    QLineEdit* Text88 = nullptr;
    std::array<PictureBox*, 3> Picture{};     // Picture1..Picture3, one per ball
    std::array<QRadioButton*, 16> Option{};   // Option1..Option15
    QButtonGroup* options_ = nullptr;
    QPushButton* Command1 = nullptr;          // "Scan History"
    QPushButton* Command2 = nullptr;          // the guide
    QPushButton* Command3 = nullptr;          // "Save Numbers"
    QPushButton* Command4 = nullptr;          // "Delete All Saved Numbers"
    QPushButton* Command5 = nullptr;          // "Delete Last Number Saved"
    RecentDrawsDisplay board_{{}};
};
