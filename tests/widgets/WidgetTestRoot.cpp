/*
 * Drives real widgets through a shown root window and plays the owner's part around a framed box.
 * The pointer helpers act on the root's window, while keys go straight to a given widget. The
 * current group number in CKbMsFilter is shared by the whole process, so the root resets it to -1
 * at both ends, and the box helpers set it to 2 and back to -1.
 */
#include "WidgetTestRoot.h"

#include "widgets/boxes/QFramedBox.h"
#include "widgets/focus/CKbMsFilter.h"

#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QtTest>

WidgetTestRoot::WidgetTestRoot()
{
    CKbMsFilter::m_nCurrentGroupID = -1;
    m_root.setGeometry(0, 0, 1920, 1080);
    m_root.show();
}

WidgetTestRoot::~WidgetTestRoot()
{
    // A test that stops early may leave a pointer grab, which would take the mouse events of the
    // next test.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    CKbMsFilter::m_nCurrentGroupID = -1;
}

QWindow* WidgetTestRoot::window() const { return m_root.windowHandle(); }

bool WidgetTestRoot::activate()
{
    m_root.activateWindow();
    return QTest::qWaitForWindowActive(&m_root);
}

void WidgetTestRoot::moveTo(const QPoint& global)
{
    QCursor::setPos(global);
    // The window lies at 0,0, so the global point also serves as the window position that QTest
    // expects.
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

// An unknown pair gives a null string, on which Qt falls back to other translators or the source
// text.
QString TableTranslator::translate(const char* context, const char* sourceText, const char*, int) const
{
    return m_table.value(QString::fromLatin1(context) + QLatin1Char('\n') + QString::fromLatin1(sourceText));
}

void showLikeOwner(QFramedBox* box)
{
    // Shown first, because Qt puts off the focus of a hidden widget until it is shown.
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

PageBeneath::PageBeneath(QWidget* root)
    : m_button(new QPushButton(QStringLiteral("page"), root)),
      m_filter(std::make_unique<CKbMsFilter>(104, false, 0, m_button, true))
{
    m_button->setObjectName(QStringLiteral("page"));
    m_button->setGeometry(20, 20, 100, 40);
    m_button->installEventFilter(m_filter.get());
    m_button->show();
}

// The root would delete its child button too, so this object must go before the root does.
PageBeneath::~PageBeneath() { delete m_button; }

QStringList shiftTabEscapes(QWidget* container)
{
    QStringList escapes;
    const QList<QWidget*> widgets = container->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->focusProxy()
            || (widget->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
            continue;
        for (const auto& [key, modifiers] :
             {std::pair(Qt::Key_Backtab, Qt::NoModifier), std::pair(Qt::Key_Tab, Qt::ShiftModifier)}) {
            // Set anew for each form, since the first press may have moved the focus.
            widget->setFocus(Qt::OtherFocusReason);
            sendKey(widget, key, modifiers);
            QCoreApplication::processEvents();
            QWidget* now = QApplication::focusWidget();
            // isAncestorOf() is false for the container itself, so focus landing on it is listed
            // as well.
            if (!now || !container->isAncestorOf(now))
                escapes << widget->objectName() + QStringLiteral(" -> ")
                        + (now ? now->objectName() : QStringLiteral("(none)"));
        }
    }
    return escapes;
}
