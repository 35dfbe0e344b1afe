#include "WidgetTestRoot.h"

#include "widgets/focus/CKbMsFilter.h"
#include "widgets/boxes/QFramedBox.h"

#include <QCursor>
#include <QtTest>

WidgetTestRoot::WidgetTestRoot()
{
    CKbMsFilter::m_nCurrentGroupID = -1;
    m_root.setGeometry(0, 0, 1920, 1080);
    m_root.show();
}

WidgetTestRoot::~WidgetTestRoot()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    CKbMsFilter::m_nCurrentGroupID = -1;
}

QWindow* WidgetTestRoot::window() const
{
    return m_root.windowHandle();
}

bool WidgetTestRoot::activate()
{
    m_root.activateWindow();
    return QTest::qWaitForWindowActive(&m_root);
}

void WidgetTestRoot::moveTo(const QPoint& global)
{
    QCursor::setPos(global);
    QTest::mouseMove(window(), global);
    QCoreApplication::processEvents();
}

void WidgetTestRoot::clickAt(const QPoint& global, Qt::MouseButton button)
{
    moveTo(global);
    QTest::mouseClick(window(), button, Qt::NoModifier, global);
    QCoreApplication::processEvents();
}

void sendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(widget, Qt::Key(key), modifiers);
}

void TableTranslator::add(const char* context, const char* source, const QString& text)
{
    m_table.insert(QString::fromLatin1(context) + QLatin1Char('\n') + QString::fromLatin1(source), text);
}

QString TableTranslator::translate(const char* context, const char* sourceText, const char*, int) const
{
    return m_table.value(QString::fromLatin1(context) + QLatin1Char('\n') + QString::fromLatin1(sourceText));
}

void showLikeOwner(QFramedBox* box)
{
    box->setVisible(true);
    CKbMsFilter::m_nCurrentGroupID = 2;
    box->setFocus(Qt::OtherFocusReason);
    box->myGrabMouse();
    box->raise();
}

void closeLikeOwner(QFramedBox* box)
{
    box->myReleaseMouse();
    CKbMsFilter::m_nCurrentGroupID = -1;
    box->setVisible(false);
    box->clearFocus();
}
