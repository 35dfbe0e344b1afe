#pragma once
// The sequential-interval dialog of the control bar: the number of seconds
// sequential mode shows each page, 3 to 3600. It stores nothing: the bar
// fills the spin box when it opens the dialog and reads it back when the
// dialog closes with OK. While the value is out of range OK is disabled
// and Tab goes from the spin box to Cancel. Escape reports Cancel.

#include "widgets/boxes/QFramedBox.h"

class Ui_QSequentialSettingDialog;

class QMonitorSequentialSettingDialog : public QFramedBox {
    Q_OBJECT
public:
    QMonitorSequentialSettingDialog(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QMonitorSequentialSettingDialog() override;

    // Centred on a screen of that size, widgets made the first time; the
    // spin box becomes the focus proxy. 0, or -1 when a widget could not be
    // made.
    int adjustSize(int screenWidth, int screenHeight);
    Ui_QSequentialSettingDialog* form() const { return m_pUi; }

    // The spin box's range and value; nothing (0) before the first adjustSize.
    void setRange(int minimum, int maximum);
    void setValue(int seconds);
    int value() const;

public slots:
    void accept();
    void reject();
    // Keeps OK and the key routes in step with the spin box's value.
    void valueChanged(int seconds);

protected:
    QList<QWidget*> pointerZoneControls() const override;
    void retranslate() override;
    void escapePressed() override;

private:
    void finish(bool ok);

    Ui_QSequentialSettingDialog* m_pUi;
};
