#pragma once
// The monitor options dialog of the control bar: a General tab (alerts for
// events and for disk errors, the Reset button of the channel display
// order) and a Video tab (highlighting, unauthorized and unconfigured
// channels, digital zoom on one channel only). It stores nothing: the bar
// fills the check boxes when it opens the dialog and reads them back when
// it closes with OK. Five F5 presses within 2 s switch the tiles' profile
// display (showProfileSignal). Escape reports Cancel.

#include "widgets/boxes/QFramedBox.h"
#include "widgets/boxes/QMyMessageBox.h"

#include <QPointer>

class QTimer;
class Ui_QMonitorSettingsDialog;

class QMonitorSettingsDialog : public QFramedBox {
    Q_OBJECT
public:
    static constexpr int kProfileKeyPresses = 5;
    static constexpr int kMessageBoxWidth = 380;

    QMonitorSettingsDialog(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QMonitorSettingsDialog() override;

    // Centred on a screen of that size, widgets made the first time, the
    // message box laid out and hidden; OK becomes the focus proxy. 0, or -1
    // when a widget could not be made.
    int adjustSize(int screenWidth, int screenHeight);
    Ui_QMonitorSettingsDialog* form() const { return m_pUi; }
    QMyMessageBox* messageBox() const { return m_pMsgBox; }

    // The check boxes (false, and nothing set, before the first adjustSize).
    bool isEventNotificationEnabled() const;
    void setEventNotificationEnabled(bool on);
    bool isPopoutDialogEnabled() const;
    void setPopoutDialogEnabled(bool on);
    bool isHighlightEnabled() const;
    void setHighlightEnabled(bool on);
    bool isUnauthorizedEnabled() const;
    void setUnauthorizedEnabled(bool on);
    bool isUnconfiguredEnabled() const;
    void setUnconfiguredEnabled(bool on);
    bool isOneDigitalZoomEnabled() const;
    void setOneDigitalZoomEnabled(bool on);
    void setResetDisplayButtonEnable(bool enable);
    bool isResetDisplayButtonEnabled() const;

    // "The display order has been reset." in the message box, which takes
    // the focus and the pointer.
    void showResetDisplayOrderSuccessDialog();
    // "The options could not be saved." in the message box, shown after OK
    // closed the dialog when the settings file did not take the options.
    void showOptionsNotSavedDialog();

signals:
    void resetDisplayChannels();
    void showProfileSignal();

public slots:
    void accept();
    void reject();
    void resetDisplay();
    void msgDialogClosed(bool ok);
    void showProfileTimeout();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QList<QWidget*> pointerZoneControls() const override;
    void retranslate() override;

private:
    void finish(bool ok);
    void countProfileKey();
    void showMessage(const QString& text);

    Ui_QMonitorSettingsDialog* m_pUi;
    // A child of the root window, which may delete it first.
    QPointer<QMyMessageBox> m_pMsgBox;
    QTimer* m_pProfileTimer;
    int m_nF5Count = 0;
};
