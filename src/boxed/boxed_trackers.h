#pragma once
#include "boxed/boxed_window.h"

class ClickablePicture;

// "Mixed Boxed Number Tracking": games since each of the 120 combinations of three different
// digits was drawn.
class Form4 : public BoxedWindow {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("Form4");
    Form4();

    void load() override;

private:
    bool RequireHistoryFolder();
    void onScanClick();
    void onDoublesClick();
    void onLogoClick();

    QPushButton* Command2 = nullptr; // "Open Boxed Doubles Window"
    ClickablePicture* Picture1 = nullptr;
};

// "Boxed Doubles Tracking": games since each of the 90 doubles was drawn. Opened from Form4,
// it lives on by itself.
class Form5 : public BoxedWindow {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("Form5");
    Form5();

    void load() override;

private:
    void onScanClick();
};
