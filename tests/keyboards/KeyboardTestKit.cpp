#include "KeyboardTestKit.h"

#include "tests/widgets/WidgetTestRoot.h"
#include "widgets/focus/PointerLanding.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFocusRect>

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
    const QByteArray tag = QByteArray::number(parent.width()) + "x" + QByteArray::number(parent.height()) + " " + name;
    QTest::newRow(tag.constData()) << parent << QString::fromLatin1(name) << geometry << pointSize;
}

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

QStringList missingPictures(const QString& styleSheet)
{
    QStringList missing;
    static const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    for (auto it = url.globalMatch(styleSheet); it.hasNext();) {
        const QString path = it.next().captured(1);
        if (!QFile::exists(path))
            missing << path;
    }
    return missing;
}

bool drawsFocusRect(QWidget* widget)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const QImage blank = image;
    {
        QPainter painter(&image);
        QStyleOptionFocusRect option;
        option.initFrom(widget);
        option.rect = QRect(2, 2, 60, 60);
        option.backgroundColor = Qt::white;
        widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
    }
    return image != blank;
}

QStringList layoutOf(QWidget* keyboard)
{
    QStringList out;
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
