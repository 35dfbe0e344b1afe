#pragma once
#include "widgets/boxes/CDialogUi.h"
#include "widgets/style/DesignScaler.h"

#include <QDialog>
#include <QRect>

// The login page's modal notice dialog: a title, a framed text and OK (and
// Cancel). Laid out for a 1920x1080 screen and rescaled to the real one.
// InfoMessage shows a text and runs the dialog's own event loop until a
// button closes it. Tab and Shift+Tab move between the shown buttons and
// take the pointer along.
class CDialog : public QDialog {
    Q_OBJECT
public:
    // Button bits of the general InfoMessage.
    enum Buttons : unsigned int { ButtonOk = 1, ButtonCancel = 2 };
    enum Type { TypeNotice = 0, TypeWarning = 1 };

    explicit CDialog(QWidget* parent = nullptr);
    ~CDialog() override;

    // Shows text with OK only; returns when the dialog is closed.
    void InfoMessage(QString text);
    // Shows text with the buttons named by the bits (bit 1 alone puts
    // Cancel where OK stands) under the title for type (0 "Notice",
    // 1 "Warning"); returns when the dialog is closed.
    void InfoMessage(QString text, unsigned int buttons, int type);

    // Rescales the dialog and its widgets to a screen of the given size.
    void rescaleForScreen(QSize screen);
    QSize screenSize() const { return QSize(m_screenWidth, m_screenHeight); }
    const Ui_CDialog& form() const { return m_ui; }

public slots:
    // Rescales to the desktop's default screen; the arguments are not used.
    void slotChgResolution(int w, int h);

private slots:
    void on_pushButton_Cancel_clicked();
    void on_pushButton_Ok_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setTitleForType(int type);
    void runWithOkFocused();
    void placePointerOn(QWidget* button);

    Ui_CDialog m_ui;
    QRect m_cancelHome;
    QRect m_okHome;
    DesignScaler m_scaler;
    int m_screenWidth = DesignScaler::kDesignWidth;
    int m_screenHeight = DesignScaler::kDesignHeight;
    int m_designWidth = 0;
    int m_designHeight = 0;
};
