#pragma once
#include <QHash>
#include <QPoint>
#include <QTranslator>
#include <QWidget>

class QFramedBox;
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
