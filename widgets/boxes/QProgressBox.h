#pragma once
#include "widgets/boxes/QFramedBox.h"

#include <QPointer>

#include "widgets/boxes/QMyMessageBox.h"
class Ui_QProgressBox;

// Framed progress box shown while a long operation (an export) runs: a
// running animation, a progress bar and a Cancel button. Made with type 1
// it asks through a two-button confirmation box before a cancel takes
// effect. dialogClosed(false) tells the owner to cancel; the box neither
// hides nor releases the grab itself.
class QProgressBox : public QFramedBox {
    Q_OBJECT
public:
    QProgressBox(QWidget* parent, Qt::WindowFlags flags, int type);
    ~QProgressBox() override;

    // Lays out the box (380 x 160, centred) and the confirmation box (380
    // wide, hidden); the Cancel button becomes the focus proxy. Returns 0,
    // or -1 when a widget could not be made.
    int adjustSize(int screenWidth, int screenHeight);
    // The confirmation box's question; nothing without one.
    void setMsgText(QString text);
    void setButtonEnable(bool enable);
    // Shows the confirmation box and hands it the focus and the grab.
    void showMyMessageBoxDialog();

    Ui_QProgressBox* form() const { return m_ui; }
    QMyMessageBox* confirmationBox() const { return m_confirm; }

private slots:
    void reject();
    void msgDialogClosed(bool ok);

protected:
    QList<QWidget*> pointerZoneControls() const override;
    void retranslate() override;
    void escapePressed() override;

private:
    void startCancel();

    Ui_QProgressBox* m_ui;
    QPointer<QMyMessageBox> m_confirm;
    int m_type;
};
