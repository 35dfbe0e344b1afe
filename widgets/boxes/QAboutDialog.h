#pragma once
#include "widgets/boxes/QFramedBox.h"

class Ui_QAboutDialog;

// Framed about box: "Version:", the client's version and a Close button.
// Close reports dialogClosed(true), Escape dialogClosed(false).
class QAboutDialog : public QFramedBox {
    Q_OBJECT
public:
    QAboutDialog(QWidget* parent, Qt::WindowFlags flags);
    ~QAboutDialog() override;

    // 500 x 130, centred; Close becomes the focus proxy. Returns 0 or -1.
    int adjustSize(int screenWidth, int screenHeight);
    // The version text; nothing before adjustSize.
    void setAppVersion(QString version);
    Ui_QAboutDialog* form() const { return m_ui; }

private slots:
    void accept();

protected:
    QList<QWidget*> pointerZoneControls() const override;
    void retranslate() override;

private:
    Ui_QAboutDialog* m_ui;
};
