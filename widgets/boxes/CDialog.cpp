/*
 * Shows a modal message with OK, Cancel or both, laid out for the size of the primary screen. The
 * constructor records the design geometry, and rescaleForScreen works from that record each time,
 * so rounding does not add up. InfoMessage fills in the text and chooses the buttons, then
 * runWithOkFocused shows the box and blocks until a button's slot hides it. While it is open,
 * eventFilter moves focus and pointer between the buttons.
 */
#include "widgets/boxes/CDialog.h"

#include "core/DebugLog.h"
#include "widgets/boxes/FramedBoxLook.h"
#include "widgets/focus/PointerLanding.h"
#include "widgets/focus/TabKeys.h"
#include "widgets/style/CDialogStyle.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

CDialog::CDialog(QWidget* parent) : QDialog(parent)
{
    m_ui.setupUi(this);
    // Read before the first rescale below, while the dialog still has its design size.
    m_designWidth = width();
    m_designHeight = height();
    m_ui.pushButton_Ok->setStyle(CDialogStyle::instance());
    m_ui.pushButton_Cancel->setStyle(CDialogStyle::instance());
    m_ui.pushButton_Ok->hide();
    m_ui.pushButton_Cancel->hide();
    // Both places are kept for a box with Cancel alone, in which Cancel moves to where OK was.
    m_cancelHome = m_ui.pushButton_Cancel->geometry();
    m_okHome = m_ui.pushButton_Ok->geometry();
    m_scaler.record(m_ui.label);
    m_scaler.record(m_ui.label_PageTitle);
    m_scaler.record(m_ui.pushButton_Cancel);
    m_scaler.record(m_ui.pushButton_Ok);
    setCursor(FramedBoxLook::arrowCursor());
    m_ui.pushButton_Cancel->installEventFilter(this);
    m_ui.pushButton_Ok->installEventFilter(this);
    // Comes last, because it needs the design size and the widgets recorded above.
    slotChgResolution(width(), height());
}

CDialog::~CDialog() = default;

// The arguments are ignored: the primary screen decides, or the size stored last when there is no
// screen.
void CDialog::slotChgResolution(int, int)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    rescaleForScreen(screen ? screen->geometry().size() : QSize(m_screenWidth, m_screenHeight));
}

void CDialog::rescaleForScreen(QSize screen)
{
    m_screenWidth = screen.width();
    m_screenHeight = screen.height();
    const QSize size = DesignScaler::scaleSizeTruncated(QSize(m_designWidth, m_designHeight), screen);
    // resizeEvent leads back into this method; on that second pass the size already matches, which
    // ends the recursion.
    if (this->size() != size)
        resize(size);
    // Half of what the dialog gained on its design size: a width grown from 400 to 600 gives a
    // shift of 100.
    const QPoint shift = DesignScaler::isLargerThanDesign(screen)
        ? QPoint((size.width() - m_designWidth) / 2, (size.height() - m_designHeight) / 2)
        : QPoint();
    m_scaler.apply(screen, shift);
}

void CDialog::setTitleForType(int type)
{
    if (type == TypeWarning) {
        m_ui.label_PageTitle->setText(tr("Warning"));
        return;
    }
    // An unknown type is logged and then treated as a notice, so the title of an earlier message
    // does not remain.
    if (type != TypeNotice)
        DebugOutput("Unknown type, assume its type is NOTICE");
    m_ui.label_PageTitle->setText(tr("Notice"));
}

// Restores the dialog's cursor shape after the move, whatever moveOnto did to it.
void CDialog::placePointerOn(QWidget* button)
{
    const QCursor current = cursor();
    PointerLanding::moveOnto(button);
    setCursor(current);
}

void CDialog::runWithOkFocused()
{
    // The dialog is shown first so that its buttons have their place on the
    // screen when the pointer is put on OK.
    show();
    // isVisible is true only while the dialog itself is shown, so this test has to follow show().
    // OK wins when both buttons are there.
    QWidget* focusButton = m_ui.pushButton_Ok->isVisible() ? m_ui.pushButton_Ok : m_ui.pushButton_Cancel;
    focusButton->setFocus(Qt::OtherFocusReason);
    placePointerOn(focusButton);
    // Repeated so that the button holds the focus whatever the pointer's move did to it.
    focusButton->setFocus(Qt::OtherFocusReason);
    // Runs a nested event loop that ends when the dialog is hidden.
    exec();
}

// Leaves the title alone, unlike the overload with a type.
void CDialog::InfoMessage(QString text)
{
    m_ui.label->setText(text);
    m_ui.pushButton_Ok->show();
    m_ui.pushButton_Cancel->hide();
    runWithOkFocused();
}

void CDialog::InfoMessage(QString text, unsigned int buttons, int type)
{
    m_ui.label->setText(text);
    setTitleForType(type);
    const bool ok = buttons & ButtonOk;
    const bool cancel = buttons & ButtonCancel;
    if (ok && cancel) {
        m_ui.pushButton_Ok->show();
        m_ui.pushButton_Cancel->show();
    } else if (ok) {
        m_ui.pushButton_Ok->show();
        m_ui.pushButton_Cancel->hide();
    } else if (cancel) {
        // The swap goes into the design so that rescaling keeps it.
        m_scaler.setDesignGeometry(m_ui.pushButton_Cancel->objectName(), m_okHome);
        m_scaler.setDesignGeometry(m_ui.pushButton_Ok->objectName(), m_cancelHome);
        // Moves the buttons to their swapped places now, before the box is shown.
        rescaleForScreen(screenSize());
        m_ui.pushButton_Ok->hide();
        m_ui.pushButton_Cancel->show();
    }
    runWithOkFocused();
}

// Connected by name in setupUi: the slot must keep the button's object name in its own, or clicks
// no longer arrive here.
void CDialog::on_pushButton_Ok_clicked()
{
    // Emitted directly instead of through accept(), so the choice is told by the signal and not by
    // the dialog's result code. Receivers called directly run while the box is still visible.
    emit accepted();
    hide();
}

void CDialog::on_pushButton_Cancel_clicked()
{
    emit rejected();
    hide();
}

static bool isTabOrBacktab(const QKeyEvent* key) { return key->key() == Qt::Key_Tab || TabKeys::isBacktab(key); }

bool CDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Tab and Shift+Tab both go to the other button: with two buttons,
    // backwards and forwards lead to the same place.
    if (event->type() == QEvent::KeyPress && isTabOrBacktab(static_cast<QKeyEvent*>(event))) {
        QPushButton* from = nullptr;
        QPushButton* to = nullptr;
        if (watched == m_ui.pushButton_Ok) {
            from = m_ui.pushButton_Ok;
            to = m_ui.pushButton_Cancel;
        } else if (watched == m_ui.pushButton_Cancel) {
            from = m_ui.pushButton_Cancel;
            to = m_ui.pushButton_Ok;
        }
        if (from) {
            // A hidden button cannot take the focus: Tab then stays put.
            if (to->isVisible()) {
                placePointerOn(to);
                from->clearFocus();
                to->setFocus(Qt::OtherFocusReason);
            }
            // Swallowed even when the focus stays put, so that Qt's own focus chain does not act
            // on the key.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Draws nothing for the dialog itself; its child widgets still paint themselves.
void CDialog::paintEvent(QPaintEvent*) {}

void CDialog::resizeEvent(QResizeEvent* event)
{
    // Pulls any other size given to the dialog back to the design size scaled for the screen.
    slotChgResolution(width(), height());
    QDialog::resizeEvent(event);
}

void CDialog::changeEvent(QEvent* event)
{
    // The base class handles the change first, then the form's texts are set again in the new
    // language without rebuilding the dialog.
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui.retranslateUi(this);
}
