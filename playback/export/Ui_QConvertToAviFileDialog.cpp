/*
 * Builds the export dialog's form from one table of rows and gives the dialog getters and setters
 * over it. setupUi makes and places the widgets, looks them up by name, applies the first
 * settings, sets the texts and last makes the key filters, which need the finished buttons as
 * their Tab targets. What the user picks is kept in the widgets themselves, including the export
 * path, which is the text of a label. For the camera, a map filled by updateCameraList turns the
 * current row of the list into a channel index.
 */
#include "playback/export/Ui_QConvertToAviFileDialog.h"

#include "core/DebugLog.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/panel/PanelCursors.h"
#include "widgets/panel/QPanelComboBox.h"
#include "widgets/style/FocusMarkPainter.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimeEdit>

#include <new>

namespace {

using DialogForm::Kind;
using DialogForm::Row;

// OK starts at x 280 and is 140 wide, so it ends at 420; Cancel at 280 + 160 = 440 leaves a gap of
// 20.
constexpr int kExportCancelOffsetX = 160;

// The names are keys: takeMadeWidgets looks each widget up by the same string and by its type. A
// row renamed or given another kind here alone leaves its member null, and applyFirstSettings and
// makeFilters use theirs unchecked. The texts are only marked for translation here; retranslateUi
// translates them.
constexpr Row kExportFormRows[] = {
    {"channelLabel",
     Kind::Label,
     nullptr,
     {30, 30, 280, 32},
     QT_TRANSLATE_NOOP("QConvertToAviFileDialogClass", "Camera:")},
    {"fromLabel", Kind::Label, nullptr, {30, 80, 280, 32}, QT_TRANSLATE_NOOP("QConvertToAviFileDialogClass", "From:")},
    {"toLabel", Kind::Label, nullptr, {30, 130, 280, 32}, QT_TRANSLATE_NOOP("QConvertToAviFileDialogClass", "To:")},
    {"freeTitleLabel",
     Kind::Label,
     nullptr,
     {30, 180, 280, 32},
     QT_TRANSLATE_NOOP("QConvertToAviFileDialogClass", "File Name:")},
    {"Channel_Name", Kind::ComboBox, nullptr, {330, 30, 500, 38}, nullptr},
    {"StartDate", Kind::DateEdit, nullptr, {330, 80, 240, 38}, nullptr, true},
    {"StartTime", Kind::TimeEdit, nullptr, {590, 80, 240, 38}, nullptr, true},
    {"EndDate", Kind::DateEdit, nullptr, {330, 130, 240, 38}, nullptr, true},
    {"EndTime", Kind::TimeEdit, nullptr, {590, 130, 240, 38}, nullptr, true},
    {"freeDataLabel", Kind::Label, nullptr, {330, 180, 330, 38}, nullptr},
    {"saveAsButton",
     Kind::PushButton,
     nullptr,
     {670, 180, 160, 30},
     QT_TRANSLATE_NOOP("QConvertToAviFileDialogClass", "Save As...")},
    {"okButton",
     Kind::PushButton,
     nullptr,
     {280, 250, 140, 40},
     QT_TRANSLATE_NOOP("QConvertToAviFileDialogClass", "OK")},
    {"cancelButton",
     Kind::PushButton,
     nullptr,
     {280 + kExportCancelOffsetX, 250, 140, 40},
     QT_TRANSLATE_NOOP("QConvertToAviFileDialogClass", "Cancel")},
};

constexpr const char* kExportFormTitle = QT_TRANSLATE_NOOP("QConvertToAviFileDialogClass", "Export to");

constexpr int kExportKeyTableSize = 104;
constexpr int kExportFocusGroup = 2;
constexpr int kExportListRowsBeforeLoad = 10;
const QDate kExportFirstDate(1980, 1, 1);
const QDate kExportLastDate(2099, 12, 31);

// Gives null both for a name that is not in the map and for a widget of another type than T.
template <typename T>
T* exportFormWidget(const DialogForm::Widgets& made, const char* name)
{
    return qobject_cast<T*>(made.value(QString::fromLatin1(name)));
}

// The dates and times carry the program's focus mark, where their style
// only tints the border.
void setUpDateEdit(QDateEdit* edit)
{
    FocusMarkPainter::install(edit);
    edit->setCalendarPopup(false);
    edit->setWrapping(true);
    edit->setDateRange(kExportFirstDate, kExportLastDate);
    edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    edit->setDate(QDate::currentDate());
}

void setUpTimeEdit(QTimeEdit* edit)
{
    FocusMarkPainter::install(edit);
    edit->setWrapping(true);
    edit->setDisplayFormat(QStringLiteral("hh:mm"));
    // With setUpDateEdit this starts From and To alike at today 00:00, a range of no length until
    // other values are set.
    edit->setTime(QTime(0, 0));
}

// Arrows registered without a target are blocked.
void blockArrows(CKbMsFilter* filter, QWidget* left, QWidget* right)
{
    filter->RegisterKbAction(Qt::Key_Up, nullptr);
    filter->RegisterKbAction(Qt::Key_Down, nullptr);
    filter->RegisterKbAction(Qt::Key_Left, left);
    filter->RegisterKbAction(Qt::Key_Right, right);
}

}  // namespace

// The array has no initial values of its own; -1 means that a row has no channel.
Ui_QConvertToAviFileDialog::Ui_QConvertToAviFileDialog() { m_cameraMap.fill(-1); }

Ui_QConvertToAviFileDialog::~Ui_QConvertToAviFileDialog()
{
    // The filters go before the widgets they are installed on. Deleting null does nothing, so a
    // form whose setup never ran or stopped halfway can be destroyed too.
    delete endTimeFilter;
    delete saveAsFilter;
    delete okFilter;
    delete cancelFilter;
    for (QWidget* widget : std::as_const(m_made))
        delete widget;
}

int Ui_QConvertToAviFileDialog::setupUi(QFrame* dialog, int screenWidth, int screenHeight,
                                        const std::function<void()>& connectWidgets)
{
    // On a 1920 x 1080 screen the corner is at (1920 - 860) / 2 = 530 and (1080 - 320) / 2 = 380.
    dialog->setGeometry((screenWidth - kWidth) / 2, (screenHeight - kHeight) / 2, kWidth, kHeight);
    // Has to be read before buildDialogForm fills m_made; afterwards the form would look as if it
    // had been set up before, and its settings and connections would be skipped.
    const bool firstTime = m_made.isEmpty();
    if (DialogForm::buildDialogForm(dialog, kExportFormRows, m_made) != 0)
        return -1;
    takeMadeWidgets();
    if (firstTime) {
        // Runs before connectWidgets, so the first dates and times are set before the caller's
        // connections exist.
        applyFirstSettings(dialog);
        if (connectWidgets)
            connectWidgets();
    }
    retranslateUi(dialog);
    // Later calls keep the filters, as the widgets they are tied to are kept as well.
    if (!endTimeFilter && !makeFilters())
        return -1;
    return 0;
}

void Ui_QConvertToAviFileDialog::takeMadeWidgets()
{
    channelLabel = exportFormWidget<QLabel>(m_made, "channelLabel");
    fromLabel = exportFormWidget<QLabel>(m_made, "fromLabel");
    toLabel = exportFormWidget<QLabel>(m_made, "toLabel");
    freeTitleLabel = exportFormWidget<QLabel>(m_made, "freeTitleLabel");
    Channel_Name = exportFormWidget<QPanelComboBox>(m_made, "Channel_Name");
    StartDate = exportFormWidget<QDateEdit>(m_made, "StartDate");
    StartTime = exportFormWidget<QTimeEdit>(m_made, "StartTime");
    EndDate = exportFormWidget<QDateEdit>(m_made, "EndDate");
    EndTime = exportFormWidget<QTimeEdit>(m_made, "EndTime");
    freeDataLabel = exportFormWidget<QLabel>(m_made, "freeDataLabel");
    saveAsButton = exportFormWidget<QPushButton>(m_made, "saveAsButton");
    okButton = exportFormWidget<QPushButton>(m_made, "okButton");
    cancelButton = exportFormWidget<QPushButton>(m_made, "cancelButton");
}

void Ui_QConvertToAviFileDialog::applyFirstSettings(QFrame* dialog)
{
    // The old "macintosh" look where the toolkit offers it.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("macintosh"))) {
        // setStyle does not take ownership; as a child of the list the style is freed along with
        // it.
        style->setParent(Channel_Name);
        Channel_Name->setStyle(style);
    }
    Channel_Name->setCursor(PanelCursors::hand());
    Channel_Name->setMaxVisibleItems(kExportListRowsBeforeLoad);
    setUpDateEdit(StartDate);
    setUpDateEdit(EndDate);
    setUpTimeEdit(StartTime);
    setUpTimeEdit(EndTime);
    // The chosen path is shown as it is, never read as markup.
    freeDataLabel->setTextFormat(Qt::PlainText);
    // Focus given to the dialog as a whole lands on the camera list, where the Tab route also
    // returns after Cancel.
    dialog->setFocusProxy(Channel_Name);
}

// EndTime -> Save As -> OK (Cancel while OK is disabled) -> Cancel -> the
// camera list; OK and Cancel reach each other by Right and Left. Shift+Tab
// is left to the dialog's focus chain.
bool Ui_QConvertToAviFileDialog::makeFilters()
{
    // These allocations give null instead of throwing, so that a failure reaches the caller of
    // setupUi as -1.
    endTimeFilter = new (std::nothrow) CKbMsFilter(kExportKeyTableSize, false, kExportFocusGroup, EndTime, false);
    saveAsFilter = new (std::nothrow) CKbMsFilter(kExportKeyTableSize, true, kExportFocusGroup, saveAsButton, true);
    okFilter = new (std::nothrow) CKbMsFilter(kExportKeyTableSize, true, kExportFocusGroup, okButton, true);
    cancelFilter = new (std::nothrow) CKbMsFilter(kExportKeyTableSize, true, kExportFocusGroup, cancelButton, true);
    if (!endTimeFilter || !saveAsFilter || !okFilter || !cancelFilter)
        return false;
    blockArrows(endTimeFilter, nullptr, nullptr);
    endTimeFilter->RegisterKbAction(Qt::Key_Tab, saveAsButton);
    blockArrows(saveAsFilter, nullptr, nullptr);
    // Reads the state OK has now, which covers a setOKButtonEnable call made before this filter
    // existed; later changes are routed by that method.
    saveAsFilter->RegisterKbAction(Qt::Key_Tab, okButton->isEnabled() ? okButton : cancelButton);
    blockArrows(okFilter, nullptr, cancelButton);
    okFilter->RegisterKbAction(Qt::Key_Tab, cancelButton);
    blockArrows(cancelFilter, okButton, nullptr);
    cancelFilter->RegisterKbAction(Qt::Key_Tab, Channel_Name);
    EndTime->installEventFilter(endTimeFilter);
    saveAsButton->installEventFilter(saveAsFilter);
    okButton->installEventFilter(okFilter);
    cancelButton->installEventFilter(cancelFilter);
    return true;
}

void Ui_QConvertToAviFileDialog::retranslateUi(QFrame* dialog)
{
    dialog->setStyleSheet(QStringLiteral("background-color: rgb(214,214,214);"));
    // The context must be the one named in the QT_TRANSLATE_NOOP marks above, or the lookup finds
    // no translation and the English text stays.
    dialog->setWindowTitle(QCoreApplication::translate(kTextContext, kExportFormTitle));
    DialogForm::retranslateDialogForm(kExportFormRows, m_made, kTextContext);
    setFreeDataText(QString());
}

void Ui_QConvertToAviFileDialog::updateCameraList(const std::vector<CameraTreeNVRData>& records)
{
    if (!Channel_Name)
        return;
    Channel_Name->clear();
    // The map keeps its old entries here; getCameraIDNow reads it only through a current row, and
    // the list is now empty.
    if (records.empty())
        return;
    int cameras = 0;
    for (const CameraTreeNVRData& record : records)
        cameras += int(record.cameras.size());
    // The sum counts cameras without permission too, so it can exceed the number of rows added but
    // never falls short of it.
    Channel_Name->setMaxVisibleItems(cameras);
    m_cameraMap.fill(-1);
    for (const CameraTreeNVRData& record : records) {
        // Rows are added without gaps while k keeps counting. With four cameras of which the
        // second is not enabled, rows 0, 1 and 2 map to channels 0, 2 and 3.
        for (size_t k = 0; k < record.cameras.size(); ++k) {
            const CameraTreeCameraData& camera = record.cameras[k];
            if (!camera.enabled) {
                DebugOutput("updateCameraList - have no permission for channel %d\n", int(k));
                continue;
            }
            const int row = Channel_Name->count();
            // The row is taken before addItem, so it is the index the new item will get. Row 255
            // is the last one the map can hold; the cameras after it are left out.
            if (row >= kCameraMapSize)
                return;
            DebugOutput("updateCameraList - have permission for channel %d\n", int(k));
            Channel_Name->addItem(camera.text);
            m_cameraMap[size_t(row)] = int(k);
        }
    }
}

int Ui_QConvertToAviFileDialog::getCameraIDNow() const
{
    // The result is -1 without a list, without a current row, or for a row the map has no channel
    // for.
    const int row = Channel_Name ? Channel_Name->currentIndex() : -1;
    return row >= 0 && row < kCameraMapSize ? m_cameraMap[size_t(row)] : -1;
}

void Ui_QConvertToAviFileDialog::setCameraIndex(int row)
{
    // Takes a row of the list, not a channel index; the two differ as soon as a camera before it
    // was left out.
    if (!Channel_Name)
        return;
    DebugOutput("setCameraIndex--index=%d,  maxVisibleItems=%d\n", row, Channel_Name->maxVisibleItems());
    Channel_Name->setCurrentIndex(row);
}

// Before setupUi has made the widgets these return invalid dates and times, and the setters below
// do nothing.
QDate Ui_QConvertToAviFileDialog::getStartDate() const { return StartDate ? StartDate->date() : QDate(); }
QDate Ui_QConvertToAviFileDialog::getEndDate() const { return EndDate ? EndDate->date() : QDate(); }
QTime Ui_QConvertToAviFileDialog::getStartTime() const { return StartTime ? StartTime->time() : QTime(); }
QTime Ui_QConvertToAviFileDialog::getEndTime() const { return EndTime ? EndTime->time() : QTime(); }

void Ui_QConvertToAviFileDialog::setStartDate(QDate date)
{
    if (StartDate)
        StartDate->setDate(date);
}

void Ui_QConvertToAviFileDialog::setEndDate(QDate date)
{
    if (EndDate)
        EndDate->setDate(date);
}

void Ui_QConvertToAviFileDialog::setStartTime(QTime time)
{
    if (StartTime)
        StartTime->setTime(time);
}

void Ui_QConvertToAviFileDialog::setEndTime(QTime time)
{
    if (EndTime)
        EndTime->setTime(time);
}

QString Ui_QConvertToAviFileDialog::getFreeDataText() const
{
    // The label is the only place the path is kept, and accept() exports to exactly this text.
    // Shortening it for display would change the file name.
    return freeDataLabel ? freeDataLabel->text() : QString();
}

void Ui_QConvertToAviFileDialog::setFreeDataText(const QString& text)
{
    if (!freeDataLabel)
        return;
    freeDataLabel->setText(text);
    // A path wider than the label's 330 pixels can still be read in full here.
    freeDataLabel->setToolTip(text);
}

void Ui_QConvertToAviFileDialog::setOKButtonEnable(bool enable)
{
    // Without a change of state the Tab route already fits and is left alone.
    if (!okButton || okButton->isEnabled() == enable)
        return;
    okButton->setEnabled(enable);
    // Shown as part of the dialog, whether the dialog itself is shown yet:
    // the bar evaluates the rule before it shows the dialog.
    if (saveAsFilter && saveAsButton && saveAsButton->isVisibleTo(saveAsButton->parentWidget())
        && saveAsButton->isEnabled()) {
        // The old Tab target is removed before the new one is registered. When OK is disabled, Tab
        // from Save As skips it and goes to Cancel.
        saveAsFilter->UnRegisterKbAction(Qt::Key_Tab, nullptr);
        saveAsFilter->RegisterKbAction(Qt::Key_Tab, enable ? okButton : cancelButton);
    }
}

void Ui_QConvertToAviFileDialog::setCancelButtonEnable(bool enable)
{
    if (cancelButton && cancelButton->isEnabled() != enable)
        cancelButton->setEnabled(enable);
}
