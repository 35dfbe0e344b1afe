#pragma once
// Shuts the login page's own input (its buttons, fields and keys, by the
// pointer or the keyboard) while a login runs: its status request, and the
// session being built, whose steps wait for the recorder inside nested
// event loops. Without it a second Login or Return delivered inside one of
// those waits would start a second build over the first.
//
// The gate filters the application's events, so it also holds inside
// nested event loops; widgets other than the page's are not touched.

#include <QObject>
#include <QPointer>

class QWidget;

class LoginInputGate : public QObject {
    Q_OBJECT
public:
    explicit LoginInputGate(QWidget* page);
    ~LoginInputGate() override;
    LoginInputGate(const LoginInputGate&) = delete;
    LoginInputGate& operator=(const LoginInputGate&) = delete;

    void close();
    void open();
    bool isClosed() const { return m_closed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_page;
    bool m_closed = false;
};
