#pragma once
// The search panel's form: the camera page, the calendar, the From and To
// date and time edits, the Search button and the painted captions and clock
// texts, built once by the first setupUi and placed again by every later
// one (PlaybackPanelLayout.h). Setters do nothing while their widget does
// not exist; getters answer today or 00:00 then. GUI thread.

#include "live/panels/CameraTreeData.h"
#include "widgets/panel/QBaseControlPanel.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <vector>

class CKbMsFilter;
class QCalendarWidget;
class QCameraPage;
class QDateEdit;
class QPanelButton_V2;
class QStackedWidget;
class QStyle;
class QTimeEdit;
class QWidget;

class Ui_QPlaybackPanelClass : public QBaseControlPanel {
public:
    static constexpr int kSearchButton = 0;

    Ui_QPlaybackPanelClass();
    ~Ui_QPlaybackPanelClass();

    // 0, or -1 when a part cannot be made. The width is not used.
    int setupUi(QWidget* panel, int width, int height);
    int createPages(QWidget* panel);
    void setTabOrder();
    void retranslateUi(QWidget* panel);
    void paint(QWidget* panel);

    QDate getStartDate() const;
    QDate getEndDate() const;
    QTime getStartTime() const;
    QTime getEndTime() const;
    QDate getCalendarDate() const;
    int getCameraTreeCheckedIndex() const;

    void setStartDate(const QDate& date);
    void setEndDate(const QDate& date);
    void setStartDateEditDate(const QDate& date) { setStartDate(date); }
    void setEndDateEditDate(const QDate& date) { setEndDate(date); }
    void setStartTime(const QTime& time);
    void setEndTime(const QTime& time);
    void setCalendarDate(const QDate& date);
    // mark 1: underline and a cyan background on that date; 0: every date's
    // own format removed (the date is not read).
    void setCalendarDateFormat(const QDate& date, int mark);
    void calendarCurrentPageChanged(int year, int month);
    void setCameraTreeNVRData(const std::vector<CameraTreeNVRData>& records);
    void resetCameraTree();
    void setDateTimeText(const QString& date, const QString& time);
    void setButtonEnable(int index, bool enabled);
    bool isButtonEnabled(int index) const;
    void setKeyboardControlOrder() {}

    QCalendarWidget* calendar() const { return m_calendar; }
    QDateEdit* startDateEdit() const { return m_startDate; }
    QDateEdit* endDateEdit() const { return m_endDate; }
    QTimeEdit* startTimeEdit() const { return m_startTime; }
    QTimeEdit* endTimeEdit() const { return m_endTime; }
    QPanelButton_V2* searchButton() const { return m_search; }
    QCameraPage* cameraPage() const { return m_cameraPage; }
    const QString& dateText() const { return m_dateText; }
    const QString& timeText() const { return m_timeText; }
    int windowHeight() const { return m_windowHeight; }

private:
    bool createDateEdits(QWidget* panel);
    bool createTimeEdits(QWidget* panel);
    bool createCalendar(QWidget* panel);
    bool createSearchButton(QWidget* panel);
    void placeWidgets();

    QPanelButton_V2* m_search = nullptr;
    QDateEdit* m_startDate = nullptr;
    QTimeEdit* m_startTime = nullptr;
    QDateEdit* m_endDate = nullptr;
    QTimeEdit* m_endTime = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    QCameraPage* m_cameraPage = nullptr;
    QStackedWidget* m_pages = nullptr;
    CKbMsFilter* m_filter = nullptr;
    int m_windowHeight = 0;
    QString m_searchImagePath;
    QString m_dateText;
    QString m_timeText;
};
