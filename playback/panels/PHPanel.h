#pragma once
// The playback screen's control bar along the bottom, a child of the root
// window made and owned by the playback window: the time slider (seconds
// from the start of the play range) across its top, the play buttons, the
// speed slider with its caption and the zoom and sound buttons. It turns
// presses, releases and slider actions into its signals and, on request,
// brings its controls in line with the play state its host reports.

#include "playback/panels/PlaybackBarHost.h"
#include "playback/panels/Ui_QPlaybackHPanelClass.h"

#include <QWidget>
#include <memory>

class QSlider;

class PHPanel : public QWidget {
    Q_OBJECT
public:
    PHPanel(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PHPanel() override;

    void setHost(PlaybackBarHost* host) { m_host = host; }
    // Lays the bar out for a window of that size; 0, or -1 when a widget
    // could not be made.
    int adjustSize(int width, int height);
    void adjustWithVPanel();
    void adjustWithoutVPanel();
    // Brings the controls in line with the host's play state; nothing while
    // the bar is hidden.
    void updatePlaybackPanel();
    void saveAndHide() { hide(); }
    void restoreAndShow() { show(); }
    // Forgets a reported press.
    void reset();
    bool canBeClosed() const { return true; }

    Ui_QPlaybackHPanelClass& form() const { return *m_ui; }
    QSlider* timeSlider() const { return m_ui->timeSlider(); }
    QSlider* speedSlider() const { return m_ui->speedSlider(); }

signals:
    void controlPHPanelButtonReleased(int index, bool clicked, bool checked);
    void controlPHPanelButtonClicked(int index, bool clicked, bool checked);
    void controlPHPanelTimeSliderPressed();
    void controlPHPanelTimeSliderReleased();
    void controlPHPanelTimeSliderMoved(int pos);
    void controlPHPanelTimeSliderActionTriggered(int action);
    void controlPHPanelSpeedSliderPressed();
    void controlPHPanelSpeedSliderReleased();
    void controlPHPanelSpeedSliderActionTriggered(int action);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onButtonToggled(bool checked);
    void onButtonReleased();
    void onButtonClicked();

private:
    int indexOfSender() const;
    bool isButtonChecked(int index) const;
    void applyPlayState(const PlaybackBarState& state);

    std::unique_ptr<Ui_QPlaybackHPanelClass> m_ui;
    PlaybackBarHost* m_host = nullptr;
    int m_nPressedButton = -1;
    bool m_bPressArmed = true;
};
