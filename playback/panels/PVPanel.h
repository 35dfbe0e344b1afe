#pragma once
// The playback screen's search panel, a child of the root window made and
// owned by the playback window: a camera tree in which one camera is
// checked, a calendar marking the days with recordings of that camera, the
// From and To dates and times, and the Search button, whose press and
// release it reports as signals. It keeps From and To consistent with each
// other and with the calendar, and enables Search only for a range the
// recording search serves (SearchRangeRule.h). GUI thread only.
//
// Split by concern:
//   PVPanel.cpp          construction, showing, the button, painting, events
//   PVPanelFields.cpp    keeping the date and time fields together
//   PVPanelCalendar.cpp  the calendar's recording-day marks

#include "core/BesideGuiJob.h"
#include "playback/panels/Ui_QPlaybackPanelClass.h"
#include "widgets/focus/BusyPointer.h"

#include <QDate>
#include <QWidget>

class PVPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFromField = 0;
    static constexpr int kToField = 1;

    PVPanel(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PVPanel() override;

    // Lays the panel out for a playback window of that size; 0, or -1 when
    // the form cannot be built.
    int adjustSize(int width, int height);
    // The checked camera's channel index (from 0), or -1.
    int getCurrentChannelIndex() const;
    // Re-evaluates Search, the calendar marks and the camera list; nothing
    // while hidden.
    void updatePlaybackPanel();
    // Asks for the recording days of the checked camera and shown month
    // when they differ from the last query; the marks follow its answer.
    void updateRecordingFileToCalendar();
    // Test hook: a recording-day request is under way.
    bool calendarQueryUnderWay() const { return m_calendarQuery.underWay(); }
    // Test hook: the last recording-day request got no whole answer.
    bool calendarQueryFailed() const { return m_calendarQueryFailed; }
    void doSearchConditionChanged();
    void setDateTimeText(const QString& date, const QString& time);

    void saveAndHide();
    void restoreAndShow();
    void reset();
    bool canBeClosed() const { return true; }

    Ui_QPlaybackPanelClass& form() { return *m_ui; }
    const Ui_QPlaybackPanelClass& form() const { return *m_ui; }
    int activeDateField() const { return m_activeField; }

signals:
    void controlPanelButtonReleased(int index, bool clicked, bool checked);
    void controlPanelButtonClicked(int index, bool clicked, bool checked);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Tab and Shift+Tab go round the panel's controls (Escape leaves it).
    bool focusNextPrevChild(bool next) override;

private slots:
    void onButtonReleased();
    void onButtonClicked();
    void startDateChanged(QDate date);
    void startTimeChanged(QTime time);
    void endDateChanged(QDate date);
    void endTimeChanged(QTime time);
    void cameraTreeItemChecked();
    void calendarSelectionChanged();
    void calendarCurrentPageChanged(int year, int month);
    void startDateEditingFinished();
    void endDateEditingFinished();
    void calendarclicked(QDate date);

private:
    void connectForm();
    void resetFields();
    // Forgets the last calendar query, so the next refresh asks again.
    void forgetCalendarQuery();
    // Drops the calendar query under way, if any (its answer never marks).
    void abandonCalendarQuery();
    // The user chose a camera or a day: a failed last query is asked again.
    void askCalendarOnUserChoice();

    Ui_QPlaybackPanelClass* m_ui;
    int m_pressedIndex = -1;
    bool m_pressArmed = true;
    int m_activeField = kFromField;
    int m_queryChannel = -1;
    int m_queryYear = 0;
    int m_queryMonth = 0;
    QDate m_rememberedSelection;
    bool m_updateGuard = false;
    bool m_formConnected = false;
    // The recording-day request, beside the GUI thread; the busy pointer
    // is shown while it runs.
    BesideGuiJob m_calendarQuery;
    BusyPointer m_calendarPointer;
    bool m_calendarQueryFailed = false;
};
