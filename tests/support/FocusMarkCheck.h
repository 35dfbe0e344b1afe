#pragma once
// Whether a widget shows the focus mark as the screen draws it: the widget
// grabbed with the focus on another widget, then on itself. The mark must
// change the picture, take its top-left pixel and the middle of its right
// edge, and be absent without the focus. Empty when it does; else what is
// wrong. drawnOn: the part of the widget that carries the mark (a table's
// viewport), the widget itself when null.

#include "widgets/style/FocusMark.h"

#include <QImage>
#include <QString>
#include <QTest>
#include <QWidget>

inline QString focusMarkFault(QWidget* widget, QWidget* elsewhere, QWidget* drawnOn = nullptr)
{
    QWidget* canvas = drawnOn ? drawnOn : widget;
    elsewhere->setFocus(Qt::TabFocusReason);
    const QImage unfocused = canvas->grab().toImage();
    widget->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([widget] { return widget->hasFocus(); }))
        return widget->objectName() + QStringLiteral(": never took the focus");
    const QImage focused = canvas->grab().toImage();
    const QColor mark = FocusMark::colour();
    if (focused == unfocused)
        return widget->objectName() + QStringLiteral(": the focus changed nothing drawn");
    if (focused.pixelColor(0, 0) != mark || focused.pixelColor(canvas->width() - 1, canvas->height() / 2) != mark)
        return widget->objectName() + QStringLiteral(": no focus mark at the edges");
    if (unfocused.pixelColor(0, 0) == mark)
        return widget->objectName() + QStringLiteral(": the focus mark is drawn without the focus");
    return {};
}
