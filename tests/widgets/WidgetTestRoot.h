#pragma once
#include <QHash>
#include <QPoint>
#include <QStringList>
#include <QTranslator>
#include <QWidget>
#include <memory>

class CKbMsFilter;
class QFramedBox;
class QPushButton;
class QWindow;

// A shown, active, full-screen (1920x1080 at 0,0) root window for widget
// tests. Mouse helpers go through its window, so pointer grabs apply, and
// keep QCursor::pos() in step.
class WidgetTestRoot {
public:
    WidgetTestRoot();
    ~WidgetTestRoot();
    WidgetTestRoot(const WidgetTestRoot&) = delete;
    WidgetTestRoot& operator=(const WidgetTestRoot&) = delete;

    QWidget* widget() { return &m_root; }
    QWindow* window() const;
    // Activates the root window and waits for it; false on time-out.
    bool activate();

    // Global positions (the window lies at 0,0).
    void moveTo(const QPoint& global);
    void clickAt(const QPoint& global, Qt::MouseButton button = Qt::LeftButton);

private:
    QWidget m_root;
};

// Sends a key press and release to the widget through the application (so
// event filters apply and unhandled keys travel to the parents).
void sendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A translator from a fixed table of (context, source) -> text, for tests of
// re-translation on a language change.
class TableTranslator : public QTranslator {
public:
    void add(const char* context, const char* source, const QString& text);
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_table;
};

// The owner's steps around a framed box: show it with focus group 2, focus
// and the pointer grab; and close it again.
void showLikeOwner(QFramedBox* box);
void closeLikeOwner(QFramedBox* box);

// A focusable button of the page under a box or keyboard, with the page's
// navigation filter (focus group 0), which eats every key while a box or
// keyboard has the input. Made before the box or keyboard, it comes before
// them in the window's focus chain, where the toolkit's Shift+Tab from their
// first widget would put the focus.
class PageBeneath {
public:
    explicit PageBeneath(QWidget* root);
    ~PageBeneath();
    PageBeneath(const PageBeneath&) = delete;
    PageBeneath& operator=(const PageBeneath&) = delete;

    QPushButton* button() const { return m_button; }

private:
    QPushButton* m_button;
    std::unique_ptr<CKbMsFilter> m_filter;
};

// Gives each shown, enabled widget inside container that takes the focus by
// Tab the focus and presses Shift+Tab on it, in both forms it arrives in
// (Backtab, and Tab with Shift). Lists "widget -> focus widget" for each
// press that took the focus out of container; empty when none did.
QStringList shiftTabEscapes(QWidget* container);

// Picture paths named by url(...) in a style sheet that do not exist.
QStringList missingPictures(const QString& styleSheet);
// Whether the widget's style draws a focus rectangle over it.
bool drawsFocusRect(QWidget* widget);
