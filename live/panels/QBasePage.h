#pragma once
// A page of a side panel's stacked pages. The owner makes the page, calls
// init with itself (the page builds its content and connects its signals to
// the owner; 0 on success, -1 on failure, after which the owner deletes the
// page) and calls retranslateUi whenever it retranslates itself.

#include <QWidget>

class QBasePage : public QWidget {
public:
    explicit QBasePage(QWidget* parent = nullptr) : QWidget(parent, Qt::WindowFlags()) {}

    virtual int init(QWidget* owner) = 0;
    virtual void retranslateUi() = 0;
};
