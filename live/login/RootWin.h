#pragma once
#include <QWidget>

// The desktop-filling top-level window. Every screen, panel and dialog of the
// client is one of its children; screens are switched by showing and hiding
// them. It draws nothing itself.
class RootWin : public QWidget {
    Q_OBJECT
public:
    explicit RootWin(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~RootWin() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
