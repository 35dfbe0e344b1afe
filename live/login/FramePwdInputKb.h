#pragma once
#include <QFrame>

// The login page: the first screen and the one shown again after a logout.
// This minimal frame holds the page's place on the root window (echo type and
// sizing) until the page's form and login logic are built.
class FramePwdInputKb : public QFrame {
    Q_OBJECT
public:
    explicit FramePwdInputKb(QWidget* parent = nullptr);
    ~FramePwdInputKb() override;

    // 0 plain, otherwise masked; applies to the user-name field.
    void setEchoType(int type);
    int echoType() const { return m_nEchoType; }

    // Lays the page out for a root window of the given size.
    void adjustSize(int width, int height);

private:
    int m_nEchoType = 0;
};
