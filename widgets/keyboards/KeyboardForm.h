#pragma once
#include <QFont>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Builders of the widgets the on-screen keyboards' forms share, in the looks
// of KeyboardLooks.
namespace KeyboardForm {

QFont arial(int pointSize, bool bold = false);

// The frame that covers and dims the caller: its object name (defaultName
// when it has none), the 1920x1080 design size, Arial 12, no focus, and the
// look of the edit fields inside it.
void setUpFrame(QFrame* frame, const char* defaultName);

// The dark panel in the middle of the design (takes the focus strongly).
QWidget* makePanel(QWidget* parent, const char* objectName, const QRect& geometry);
// The grey block that holds the keys.
QWidget* makeKeyBlock(QWidget* parent, const char* objectName, const QRect& geometry);
// A white, word-wrapped title in Arial of the given size.
QLabel* makeTitle(QWidget* parent, const char* objectName, const QRect& geometry, int pointSize);
// A framed edit field with the arrow pointer in Arial of the given size
// (its look comes from the frame, see setUpFrame).
QLineEdit* makeEditField(QWidget* parent, const char* objectName, const QRect& geometry, int pointSize);
// A key with its style sheet and text; it receives hover events.
QPushButton* makeKey(QWidget* parent, const char* objectName, const QRect& geometry, const QFont& font,
                     const QString& styleSheet, const QString& text = QString());
// Cancel or Done of a keypad: Arial 18 bold, the pad-button look.
QPushButton* makePadButton(QWidget* parent, const char* objectName, const QRect& geometry,
                           bool hoverShowsFocus = false);

}  // namespace KeyboardForm
