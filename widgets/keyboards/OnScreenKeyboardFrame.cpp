/*
 * Carries a text entry from the attached form to its end, where Done or Cancel reports by signal
 * and hides the frame. attachForm has to run first, because the setters, typeDefaultText and both
 * button slots use m_title or m_field directly. Hover events go on to KeyboardNavigation, language
 * changes to the subclass's retranslateForm and new sizes to m_fitting.
 */
#include "widgets/keyboards/OnScreenKeyboardFrame.h"

#include "widgets/focus/FocusContainment.h"
#include "widgets/keyboards/KeyboardNavigation.h"

#include <QEvent>
#include <QLabel>

OnScreenKeyboardFrame::OnScreenKeyboardFrame(QWidget* parent, Qt::WindowFlags f, const char* unitName,
                                             KeyboardFitting::LogStyle logStyle)
    : QFrame(parent, f), m_fitting(unitName, logStyle)
{
}

void OnScreenKeyboardFrame::attachForm(QLabel* title, QLineEdit* field, QWidget* panel)
{
    m_title = title;
    m_field = field;
    // Whoever gives the keyboard the focus gives it to the field, where
    // typed characters go; the frame itself handles no key.
    setFocusProxy(field);
    m_fitting.setPanel(panel);
}

void OnScreenKeyboardFrame::setPageTitle(const QString& title) { m_title->setText(title); }

void OnScreenKeyboardFrame::setMaxWordCounts(int n) { m_field->setMaxLength(n); }

void OnScreenKeyboardFrame::setEchoType(QLineEdit::EchoMode mode) { m_field->setEchoMode(mode); }

void OnScreenKeyboardFrame::typeDefaultText(const QString& text)
{
    // insert respects the validator, which setText would bypass; the field is cleared first
    // because insert adds at the cursor.
    m_field->clear();
    m_field->insert(text);
}

void OnScreenKeyboardFrame::pushBtn_done_clicked()
{
    // The field keeps its text here, unlike in Cancel, and a directly connected receiver runs
    // before the frame hides.
    emit InputEditDone(m_field->text());
    setVisible(false);
}

void OnScreenKeyboardFrame::pushBtn_cancel_clicked()
{
    m_field->clear();
    emit InputEditCancel();
    setVisible(false);
}

bool OnScreenKeyboardFrame::eventFilter(QObject* obj, QEvent* event)
{
    KeyboardNavigation::followHover(obj, event);
    return QFrame::eventFilter(obj, event);
}

void OnScreenKeyboardFrame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateForm();
}

bool OnScreenKeyboardFrame::focusNextPrevChild(bool next) { return FocusContainment::focusNextPrevWithin(this, next); }

void OnScreenKeyboardFrame::adjustSize(int w, int h) { slotChgResolution(w, h); }

void OnScreenKeyboardFrame::slotChgResolution(int w, int h) { m_fitting.fit(this, w, h); }
