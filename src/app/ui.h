#pragma once
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <cstdint>

class QWidget;
class QLabel;
class QLineEdit;

// Places and sizes are given in twips: 15 twips make one pixel at 96 dpi.
constexpr int tw(int twips) { return (twips + 7) / 15; }
inline QRect twRect(int left, int top, int width, int height) { return {tw(left), tw(top), tw(width), tw(height)}; }

// Colours are given as 0x00BBGGRR.
namespace colours {
constexpr uint32_t Blue = 0x00FF0000;
constexpr uint32_t White = 0x00FFFFFF;
constexpr uint32_t Green = 0x0000FF00;
constexpr uint32_t Yellow = 0x0000FFFF;
constexpr uint32_t Cyan = 0x00FFFF00;
constexpr uint32_t Black = 0x00000000;
constexpr uint32_t Grey = 0x00C0C0C0;
constexpr uint32_t LightGrey = 0x00E0E0E0;
constexpr uint32_t LightBlue = 0x00FFC0C0;
constexpr uint32_t LightGreen = 0x0080FF80;
constexpr uint32_t PaleGreen = 0x00C0FFC0;
constexpr uint32_t PaleYellow = 0x00C0FFFF;
constexpr uint32_t PaleCyan = 0x00FFFFC0;
constexpr uint32_t Red = 0x000000FF;
constexpr uint32_t LightRed = 0x00C0C0FF;
constexpr uint32_t Orange = 0x000080FF;
} // namespace colours
QColor colourFromBgr(uint32_t bgr);
uint32_t bgrOf(const QColor& c);

// The background colour of a window, frame, label, text box or button, set and read back alike.
void setBackColor(QWidget* w, uint32_t bgr);
uint32_t backColor(const QWidget* w);
void setForeColor(QWidget* w, uint32_t bgr);

// The system's colour for a role: Base for text boxes, Button for the button face, WindowText.
uint32_t systemColour(QPalette::ColorRole role);

// A display box: a text box the user can neither focus nor edit, its figure in black.
QLineEdit* makeDisplayBox(QWidget* parent, const QString& name, const QRect& place,
                          Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// The same without a frame: a flat field of its colour that paints its whole place itself, so the
// window is not painted under it first.
QLineEdit* makeFlatDisplayBox(QWidget* parent, const QString& name, const QRect& place,
                              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// Condenses the face of a one-line caption or display box just enough for its whole text to fit
// the control; where the text fits, the face keeps its own width. Wrapping captions are left as
// they are.
void fitText(QLabel* label);
void fitText(QLineEdit* box);

// A font by its point size at 96 dpi ("Arial", 9.75, bold).
QFont designFont(const QString& family, double points, bool bold = false);

// What the process needs before anything else, in main() and the tests alike: a write past a
// file-size limit fails with an error the program reports, instead of ending the program.
void setupProcess();

// Fonts, style and name of the program: shared by main() and the tests.
void setupApplication();
