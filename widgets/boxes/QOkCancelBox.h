#pragma once
#include "widgets/boxes/QFramedBox.h"

#include <QPointer>
#include <QPushButton>

// Common ground of the message and warning boxes: an OK button, or OK and
// Cancel (type 1). OK reports dialogClosed(true); Cancel and Escape
// dialogClosed(false). A two-button box opens on Cancel.
class QOkCancelBox : public QFramedBox {
    Q_OBJECT
public:
    int type() const { return m_type; }

protected:
    QOkCancelBox(QWidget* parent, Qt::WindowFlags flags, const QString& objectName, int lineWidth, int type);

    // Run after each layout: connects the buttons the first time and makes
    // Cancel (type 1) or OK the focus proxy.
    void attachButtons(QPushButton* ok, QPushButton* cancel);
    // OK, and Cancel for type 1.
    QList<QWidget*> buttonZoneControls() const;

private slots:
    void accept();
    void reject();

private:
    int m_type;
    QPointer<QPushButton> m_ok;
    QPointer<QPushButton> m_cancel;
};
