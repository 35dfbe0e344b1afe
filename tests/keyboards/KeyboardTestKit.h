#pragma once
#include "tests/widgets/DebugLogCapture.h"
#include "tests/widgets/WidgetTestRoot.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QtTest>

class QPushButton;
class QWidget;
class WidgetTestRoot;

// Small helpers shared by the keyboard tests.
namespace KeyboardTestKit {

// The push button named name among the children of keyboard.
QPushButton* button(QWidget* keyboard, const QString& name);
// Clicks the buttons named prefix + each blank-separated word of names.
void clickAll(QWidget* keyboard, const QString& names, const QString& prefix = QStringLiteral("pushBtn_"));
// Object name of the application's focus widget, "(none)" when nothing
// has the focus.
QString focusName();
// Gives the focus to the keyboard as a whole, as its owner does, from its
// Done button, then types "12" and Tab: empty when the edit field took the
// focus and the characters and Tab led on to firstKey; else what went wrong.
QString focusToTheKeyboardFault(QWidget* keyboard, const QString& firstKey);
// Every child widget's object name with its geometry and point size, for
// comparing two layouts.
QStringList layoutOf(QWidget* keyboard);

// Puts the pointer on the widget (where key navigation would) and waits
// until hovering has given it the focus.
bool pointAt(WidgetTestRoot& root, QWidget* widget);

// A table of fittings: parent size, object name, geometry, point size.
void addFittingColumns();
void addFittingRow(QSize parent, const char* name, const QRect& geometry, int pointSize);

// Checks the current row of a fitting table on a fresh keyboard whose
// parent has the row's size.
template <class Keyboard>
void verifyFittingRow()
{
    QFETCH(QSize, parent);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, pointSize);
    QWidget host;
    host.resize(parent);
    Keyboard keyboard(&host);
    QCOMPARE(keyboard.size(), parent);
    QWidget* widget = keyboard.template findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->font().pointSize(), pointSize);
}

// Fitting to 1280x720 and back to 1920x1080 gives the design again, and
// each fitting writes its debug-log line (loggedLine: the one for 1280x720).
template <class Keyboard>
void verifyRefitAndLog(QWidget* parent, const char* loggedLine)
{
    DebugLogCapture log;
    Keyboard design(parent);
    Keyboard keyboard(parent);
    keyboard.adjustSize(1280, 720);
    QVERIFY(layoutOf(&keyboard) != layoutOf(&design));
    keyboard.adjustSize(2560, 1440);
    keyboard.adjustSize(1920, 1080);
    QCOMPARE(layoutOf(&keyboard), layoutOf(&design));
    const QByteArray text = log.text();
    QVERIFY2(text.contains(loggedLine), text.constData());
}

}  // namespace KeyboardTestKit
