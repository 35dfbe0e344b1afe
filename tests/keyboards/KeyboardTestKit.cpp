/*
 * Finds keyboard keys by object name, drives them by click, pointer or typed keys, and gives focus
 * and layout back as text a test can compare. The clicking and focus helpers look their keys up
 * through button, and focusName words the focus faults.
 */
#include "KeyboardTestKit.h"

#include "tests/widgets/WidgetTestRoot.h"
#include "widgets/focus/PointerLanding.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace KeyboardTestKit {

QPushButton* button(QWidget* keyboard, const QString& name) { return keyboard->findChild<QPushButton*>(name); }

void clickAll(QWidget* keyboard, const QString& names, const QString& prefix)
{
    for (const QString& name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QPushButton* key = button(keyboard, prefix + name);
        if (key)
            key->click();
        else
            qWarning("no button %s", qPrintable(prefix + name));
    }
}

bool pointAt(WidgetTestRoot& root, QWidget* widget)
{
    // The move alone is not enough: hovering sets the focus through events, which qWaitFor keeps
    // running until the widget has it or the time is up, and then the result is false.
    root.moveTo(PointerLanding::landingPoint(widget));
    return QTest::qWaitFor([&] { return QApplication::focusWidget() == widget; });
}

void addFittingColumns()
{
    QTest::addColumn<QSize>("parent");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pointSize");
}

void addFittingRow(QSize parent, const char* name, const QRect& geometry, int pointSize)
{
    // For example "1280x720 pushBtn_done".
    const QByteArray tag = QByteArray::number(parent.width()) + "x" + QByteArray::number(parent.height()) + " " + name;
    QTest::newRow(tag.constData()) << parent << QString::fromLatin1(name) << geometry << pointSize;
}

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

QString focusToTheKeyboardFault(QWidget* keyboard, const QString& firstKey)
{
    auto* edit = keyboard->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    // Done holds the focus first, so the field cannot pass by having had it already.
    button(keyboard, QStringLiteral("pushBtn_done"))->setFocus();
    keyboard->setFocus();
    if (!QTest::qWaitFor([edit] { return edit->hasFocus(); }))
        return QStringLiteral("the focus went to ") + focusName();
    // Sent to whatever has the focus, not to the field, so that the keys take the way of real
    // typing.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    // The field may have held text before, so the end is compared.
    if (!edit->text().endsWith(QStringLiteral("12")))
        return QStringLiteral("typed characters are not in the field: ") + edit->text();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (focusName() != firstKey)
        return QStringLiteral("Tab from the field went to ") + focusName();
    return {};
}

QStringList layoutOf(QWidget* keyboard)
{
    QStringList out;
    // The search goes through all levels, and each geometry is relative to the child's own parent.
    for (QWidget* child : keyboard->findChildren<QWidget*>()) {
        const QRect g = child->geometry();
        out << QStringLiteral("%1 %2,%3 %4x%5 %6pt")
                   .arg(child->objectName())
                   .arg(g.x())
                   .arg(g.y())
                   .arg(g.width())
                   .arg(g.height())
                   .arg(child->font().pointSize());
    }
    return out;
}

}  // namespace KeyboardTestKit
