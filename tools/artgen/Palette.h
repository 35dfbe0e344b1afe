#pragma once
#include <QColor>

// The colours of the program's pictures, taken from the colours its screens
// already use, so pictures and style-sheet texts match.
namespace palette {

// Tile title bars
inline QColor titleSelected() { return {229, 145, 72}; }
inline QColor titleOther() { return {98, 110, 123}; }

// Panels and bars
inline QColor panel() { return {190, 209, 231}; }
inline QColor panelLight() { return {226, 236, 248}; }
inline QColor panelShade() { return {160, 184, 212}; }
inline QColor panelBorder() { return {65, 115, 174}; }
inline QColor panelDeep() { return {37, 64, 97}; }
inline QColor checkedFill() { return {65, 115, 174}; }
inline QColor checkedDeep() { return {40, 80, 134}; }
inline QColor disabledFill() { return {206, 212, 220}; }
inline QColor disabledInk() { return {150, 158, 168}; }

// Accents
inline QColor orange() { return {255, 174, 33}; }
inline QColor hotOrange() { return {255, 128, 43}; }
inline QColor focusOrange() { return {255, 101, 0}; }
inline QColor red() { return {222, 45, 38}; }
inline QColor green() { return {64, 178, 72}; }
inline QColor white() { return {255, 255, 255}; }
inline QColor ink() { return {24, 32, 44}; }

// Login page and keyboards
inline QColor loginDeep() { return {0, 50, 125}; }
inline QColor loginNight() { return {4, 18, 46}; }
inline QColor keyboardPanel() { return {25, 25, 25}; }
inline QColor keyFace() { return {58, 58, 58}; }
inline QColor keyFaceLow() { return {36, 36, 36}; }
inline QColor keyDisabledInk() { return {67, 67, 67}; }
inline QColor keyPressed() { return {235, 64, 40}; }

}  // namespace palette
